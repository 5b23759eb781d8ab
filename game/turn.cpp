/*
 * Takes a turn from the throw to the next player. BBKockaClick draws the dice and sets MoveTarget,
 * WalkStep moves the token one square a call until Position meets that target, and the landing
 * then goes to ArriveFromCard or ResolveLanding; PassTurn brings in the next seat. All of them
 * work on the shared TGame record, where Moving marks a walk under way and CardMove and
 * MoveBackwards say what kind it is.
 */
#include "game/game.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

// Arrival of a walk started by a card: the card already charged any rent.
void ArriveFromCard(TGame& g) {
  TPlayer& pl = g.Current();
  TSquare& sq = g.Squares[pl.Position];
  g.BBNext.Visible = true;
  g.BBTrade.Visible = true;
  // A forward walk ending on Start was already paid 200 by WalkStep for the step from 39 to 0, so
  // this makes it 400. Value 1 sets this event apart from that one.
  if (SquareKind(pl.Position) == TSquareKind::Start) {
    AddMoney(pl.Money, 200);
    g.Emit({.Kind = TEventKind::PassStart, .Player = g.CurrentPlayer, .Amount = 200, .Value = 1});
  }
  if (sq.Owner == 0 && !sq.NotForSale && sq.Price <= pl.Money) {
    g.BBBuyLand.Enabled = true;
    g.BBBuyLand.Visible = true;
  }
  // A backward walk is the exception to the rule above: its rent and square effects are settled
  // here, on arrival.
  if (g.MoveBackwards) {
    PayStreetRent(g, pl.Position);
    ApplySquareEffects(g);
    CheckChestSquare(g);
    UpdateBuyLand(g);
  }
}
}  // namespace

void BBKockaClick(TGame& g) {
  TPlayer& pl = g.Current();
  if (!pl.InJail) {
    g.Random().Reseed();
    g.Die1 = static_cast<uint8_t>(g.Random().Uniform(IRandom::Purpose::Dice, 1, 6));
    g.Die2 = static_cast<uint8_t>(g.Random().Uniform(IRandom::Purpose::Dice, 1, 6));
    g.DiceTotal = static_cast<int8_t>(g.Die1 + g.Die2);
    g.MoveTarget = pl.Position + g.DiceTotal;
    // From 35 a throw of 9 gives 44, which wraps to 4. One subtraction is enough, since 39 + 12 is
    // only 51.
    if (g.MoveTarget > 39) g.MoveTarget -= 40;
    g.BBKocka.Enabled = false;
    g.Moving = true;
    g.Emit({.Kind = TEventKind::Throw, .Player = g.CurrentPlayer, .Amount = g.Die1 == g.Die2 ? 1 : 0,
          .Value = g.DiceTotal});
  } else {
    OfferJailChoices(g);
  }
  g.BBKocka.Visible = false;
  g.BBNext.Visible = true;
  g.BBNext.Enabled = false;
}

void WalkStep(TGame& g) {
  if (!g.Moving) return;
  TPlayer& pl = g.Current();
  g.Timers().SetInterval(TimerId::DXTimer, 300);
  if (g.MoveBackwards) {
    pl.Position = pl.Position > 0 ? pl.Position - 1 : 39;
  } else if (pl.Position >= 39) {
    pl.Position = 0;
    // A walk to jail passes Start unpaid.
    if (!pl.InJail) {
      AddMoney(pl.Money, 200);
      g.Emit({.Kind = TEventKind::PassStart, .Player = g.CurrentPlayer, .Amount = 200});
    }
  } else {
    pl.Position += 1;
  }
  g.View().PlaceToken(g.CurrentPlayer);
  g.View().PaintBoard();
  if (pl.Position != g.MoveTarget) return;

  g.Timers().SetInterval(TimerId::DXTimer, 30);
  g.BBNext.Visible = true;
  g.Moving = false;
  // The walk to jail was told as going to jail.
  if (!pl.InJail) g.Emit({.Kind = TEventKind::Move, .Player = g.CurrentPlayer, .Square = pl.Position});
  if (g.CardMove)
    ArriveFromCard(g);
  else
    ResolveLanding(g);
  // Cleared only after the landing, because ArriveFromCard still reads MoveBackwards. BBKockaClick
  // sets neither flag, so a leftover would turn the next throw into a backward or card walk.
  g.CardMove = false;
  g.MoveBackwards = false;
  g.View().PaintBoard();
}

void PassTurn(TGame& g) {
  g.CurrentPlayer = g.CurrentPlayer >= g.PlayerCount ? 1 : g.CurrentPlayer + 1;
  TPlayer& pl = g.Current();
  g.Emit({.Kind = TEventKind::TurnStarts, .Player = g.CurrentPlayer});
  if (pl.InJail) {
    OfferJailChoices(g);
  } else {
    g.BBKocka.Enabled = true;
    g.BBKocka.Visible = true;
    g.BBWait.Visible = false;
    g.BBPay.Visible = false;
  }
  const TSquare& sq = g.Squares[pl.Position];
  g.BBBuyLand.Enabled = !sq.Sold && sq.Price <= pl.Money;
  g.BBNext.Visible = false;
}

void TimerDiceTimer(TGame& g) { DiceTick(g); }

// The blink touches nothing either flip reads, so the next tick flips as
// this one did: twice or not at all is no change.
bool DiceTick(TGame& g) {
  const bool over = g.View().PointerOverDiceButton();
  const bool pressing = g.Timers().Enabled(TimerId::TimerComputer) && g.ComputerAction == kActDice;
  if (over) g.DiceBlink = 1 - g.DiceBlink;
  if (pressing) g.DiceBlink = 1 - g.DiceBlink;
  return over == pressing;
}

