/*
 * Runs a jailed player's choice between paying 100, using the card and waiting. OfferJailChoices
 * shows the buttons that apply, ComputerJailChoice reads those same buttons and so has to run
 * after it, and each click handler carries out one choice and hides the three again. Paying or
 * using the card brings the dice back for this turn, while waiting leads to BBNext.
 */
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {
void HideJailChoices() { BBPay.Visible = BBCard.Visible = BBWait.Visible = false; }
bool Pressable(const TTurnButton& b) { return b.Visible && b.Enabled; }
TJailChooser g_chooser = nullptr;
}  // namespace

void SetComputerJailChooser(TJailChooser chooser) { g_chooser = chooser; }

void OfferJailChoices() {
  const TPlayer& pl = Current();
  if (pl.HasJailCard) BBCard.Visible = true;
  BBKocka.Enabled = false;
  BBBuyLand.Enabled = false;
  BBWait.Visible = true;
  // Exactly 100 is enough and leaves the player at 0.
  if (pl.Money >= 100) BBPay.Visible = true;
}

// The card is preferred, then paying, then waiting: each later match overwrites.
void ComputerJailChoice() {
  if (g_chooser && g_chooser()) {
    Timers().SetEnabled(TimerId::TimerComputer, true);
    return;
  }
  // With 250 in money and no card, BBWait and then BBPay match, so the result is kActPay.
  if (Pressable(BBWait)) ComputerAction = kActWait;
  if (Pressable(BBPay)) ComputerAction = kActPay;
  if (Pressable(BBCard)) ComputerAction = kActCard;
  Timers().SetEnabled(TimerId::TimerComputer, true);
  const char* why = ComputerAction == kActCard  ? "uses its escape pod: it holds one"
                    : ComputerAction == kActPay ? "pays 100 to leave jail: it has the money"
                    : ComputerAction == kActWait ? "waits in jail: it cannot pay 100"
                                                 : nullptr;
  if (why) Emit({.Kind = TEventKind::Reason, .Player = CurrentPlayer, .Text = why});
}

void BBPayClick() {
  TPlayer& pl = Current();
  if (pl.InJail)
    Emit({.Kind = TEventKind::JailOut, .Player = CurrentPlayer, .Amount = 100, .Text = "pays 100"});
  // The 100 leaves play: neither another player nor ParkingPot is credited.
  AddMoney(pl.Money, -100);
  pl.JailTurns = 0;
  pl.InJail = false;
  HideJailChoices();
  BBKocka.Enabled = BBKocka.Visible = true;
  BBNext.Visible = BBNext.Enabled = false;
}

void BBCardClick() {
  TPlayer& pl = Current();
  BBKocka.Enabled = BBKocka.Visible = true;
  if (pl.InJail)
    Emit({.Kind = TEventKind::JailOut, .Player = CurrentPlayer, .Text = "uses the escape pod"});
  pl.JailTurns = 0;
  pl.InJail = false;
  pl.HasJailCard = false;
  HideJailChoices();
  BBNext.Visible = BBNext.Enabled = false;
}

void BBWaitClick() {
  TPlayer& pl = Current();
  // Starting from the 3 set in ApplySquareEffects, the first two waits leave 2 and 1, and the
  // third reaches 0 and frees the player.
  pl.JailTurns -= 1;
  // A count already at 0 (a damaged saved game) frees rather than going negative for ever.
  if (pl.JailTurns <= 0) {
    pl.JailTurns = 0;
    pl.InJail = false;
    Emit({.Kind = TEventKind::JailOut, .Player = CurrentPlayer, .Text = "has waited out the time"});
  } else {
    Emit({.Kind = TEventKind::JailWait, .Player = CurrentPlayer, .Value = pl.JailTurns});
  }
  HideJailChoices();
  // Dice is hidden outright: after a turn passed without a throw it may still be showing.
  BBKocka.Enabled = true;
  // This holds for a player freed just now too: the turn ends without a throw.
  BBKocka.Visible = false;
  BBNext.Visible = true;
}
