/*
 * Carries a turn from the throw to the next player. BBKockaClick sets MoveTarget and Moving,
 * WalkStep then moves the token one square per call until it stands on the target and settles the
 * arrival, and BBNextClick hands the turn on. They share the current player's record, the walk
 * flags and the button states. DiceTick separately drives the blinking dice picture.
 */
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

// Arrival of a walk started by a card: the card already charged any rent.
void ArriveFromCard() {
  TPlayer& pl = Current();
  TSquare& sq = Squares[pl.Position];
  BBNext.Visible = true;
  BBTrade.Visible = true;
  if (SquareKind(pl.Position) == TSquareKind::Start) {
    // Comes on top of the 200 WalkStep pays for the step from 39 to 0, so a forward card walk
    // ending on Start brings 400.
    AddMoney(pl.Money, 200);
    Emit({.Kind = TEventKind::PassStart, .Player = CurrentPlayer, .Amount = 200, .Value = 1});
  }
  if (sq.Owner == 0 && !sq.NotForSale && sq.Price <= pl.Money) {
    BBBuyLand.Enabled = true;
    BBBuyLand.Visible = true;
  }
  // Only a backward walk settles rent and square effects here; a forward one ends with the
  // purchase offer.
  if (MoveBackwards) {
    PayStreetRent(pl.Position);
    ApplySquareEffects();
    CheckChestSquare();
    UpdateBuyLand();
  }
}
}  // namespace

void BBKockaClick() {
  TPlayer& pl = Current();
  if (!pl.InJail) {
    Random().Reseed();
    Die1 = static_cast<uint8_t>(Random().Uniform(IRandom::Purpose::Dice, 1, 6));
    Die2 = static_cast<uint8_t>(Random().Uniform(IRandom::Purpose::Dice, 1, 6));
    DiceTotal = static_cast<int8_t>(Die1 + Die2);
    MoveTarget = pl.Position + DiceTotal;
    // Wraps round the ring: from 35 a throw of 9 gives 44, so square 4.
    if (MoveTarget > 39) MoveTarget -= 40;
    BBKocka.Enabled = false;
    Moving = true;
    Emit({.Kind = TEventKind::Throw, .Player = CurrentPlayer, .Amount = Die1 == Die2 ? 1 : 0,
          .Value = DiceTotal});
  } else {
    OfferJailChoices();
  }
  BBKocka.Visible = false;
  BBNext.Visible = true;
  BBNext.Enabled = false;
}

void WalkStep() {
  if (!Moving) return;
  TPlayer& pl = Current();
  Timers().SetInterval(TimerId::DXTimer, 300);
  // One square per call, wrapping either way. Stepping back from 0 to 39 pays nothing.
  if (MoveBackwards) {
    pl.Position = pl.Position > 0 ? pl.Position - 1 : 39;
  } else if (pl.Position >= 39) {
    pl.Position = 0;
    // A player being walked to jail passes Start without the 200.
    if (!pl.InJail) {
      AddMoney(pl.Money, 200);
      Emit({.Kind = TEventKind::PassStart, .Player = CurrentPlayer, .Amount = 200});
    }
  } else {
    pl.Position += 1;
  }
  View().PlaceToken(CurrentPlayer);
  View().PaintBoard();
  // Compared after the step, so a walk whose target is its own starting square would go right
  // round the board.
  if (pl.Position != MoveTarget) return;

  Timers().SetInterval(TimerId::DXTimer, 30);
  BBNext.Visible = true;
  Moving = false;
  // The walk to jail was told as going to jail.
  if (!pl.InJail) Emit({.Kind = TEventKind::Move, .Player = CurrentPlayer, .Square = pl.Position});
  if (CardMove)
    ArriveFromCard();
  else
    ResolveLanding();
  // Cleared only after the arrival, because ArriveFromCard still reads MoveBackwards.
  CardMove = false;
  MoveBackwards = false;
  View().PaintBoard();
}

void BBNextClick() {
  // Seats run from 1 to PlayerCount: with three players, 3 is followed by 1.
  CurrentPlayer = CurrentPlayer >= PlayerCount ? 1 : CurrentPlayer + 1;
  TPlayer& pl = Current();
  Emit({.Kind = TEventKind::TurnStarts, .Player = CurrentPlayer});
  if (pl.InJail) {
    OfferJailChoices();
  } else {
    BBKocka.Enabled = true;
    BBKocka.Visible = true;
    BBWait.Visible = false;
    BBPay.Visible = false;
  }
  const TSquare& sq = Squares[pl.Position];
  BBBuyLand.Enabled = !sq.Sold && sq.Price <= pl.Money;
  BBNext.Visible = false;
  if (!pl.IsHuman && pl.InJail) ComputerJailChoice();
}

void TimerDiceTimer() { DiceTick(); }

// The blink touches nothing either flip reads, so the next tick flips as
// this one did: twice or not at all is no change.
bool DiceTick() {
  const bool over = View().PointerOverDiceButton();
  const bool pressing = Timers().Enabled(TimerId::TimerComputer) && ComputerAction == kActDice;
  if (over) DiceBlink = 1 - DiceBlink;
  if (pressing) DiceBlink = 1 - DiceBlink;
  return over == pressing;
}

