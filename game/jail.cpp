/*
 * Offers a jailed player the ways out and carries out the one pressed. OfferJailChoices shows the
 * choices and blocks the dice; each click handler then updates the jail fields, tells the event
 * and hides the choices again. Paying or using the card gives the dice back at once, while waiting
 * leads to BBNext even when it frees the player.
 */
#include "game/game.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {
void HideJailChoices(TGame& g) { g.BBPay.Visible = g.BBCard.Visible = g.BBWait.Visible = false; }
}  // namespace


void OfferJailChoices(TGame& g) {
  const TPlayer& pl = g.Current();
  if (pl.HasJailCard) g.BBCard.Visible = true;
  g.BBKocka.Enabled = false;
  g.BBBuyLand.Enabled = false;
  g.BBWait.Visible = true;
  if (pl.Money >= 100) g.BBPay.Visible = true;
}

void BBPayClick(TGame& g) {
  TPlayer& pl = g.Current();
  // Told before the fields change, so listeners still see the player in jail and the 100 unpaid.
  if (pl.InJail)
    g.Emit({.Kind = TEventKind::JailOut, .Player = g.CurrentPlayer, .Amount = 100, .Text = "pays 100"});
  AddMoney(pl.Money, -100);
  pl.JailTurns = 0;
  pl.InJail = false;
  HideJailChoices(g);
  g.BBKocka.Enabled = g.BBKocka.Visible = true;
  g.BBNext.Visible = g.BBNext.Enabled = false;
}

void BBCardClick(TGame& g) {
  TPlayer& pl = g.Current();
  g.BBKocka.Enabled = g.BBKocka.Visible = true;
  if (pl.InJail)
    g.Emit({.Kind = TEventKind::JailOut, .Player = g.CurrentPlayer, .Text = "uses the escape pod"});
  pl.JailTurns = 0;
  pl.InJail = false;
  pl.HasJailCard = false;
  HideJailChoices(g);
  g.BBNext.Visible = g.BBNext.Enabled = false;
}

void BBWaitClick(TGame& g) {
  TPlayer& pl = g.Current();
  // From the 3 set on arrival, two waits tell 2 and 1, and the third frees the player.
  pl.JailTurns -= 1;
  // A count already at 0 (a damaged saved game) frees rather than going negative for ever.
  if (pl.JailTurns <= 0) {
    pl.JailTurns = 0;
    pl.InJail = false;
    g.Emit({.Kind = TEventKind::JailOut, .Player = g.CurrentPlayer, .Text = "has waited out the time"});
  } else {
    g.Emit({.Kind = TEventKind::JailWait, .Player = g.CurrentPlayer, .Value = pl.JailTurns});
  }
  HideJailChoices(g);
  // Dice is hidden outright: after a turn passed without a throw it may still be showing.
  g.BBKocka.Enabled = true;
  g.BBKocka.Visible = false;
  g.BBNext.Visible = true;
}
