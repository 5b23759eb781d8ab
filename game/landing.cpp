/*
 * Settles what the square reached costs or brings the current player: rent, tax, start money, the
 * parking pot, jail or a card. ResolveLanding runs the steps in a fixed order, and the rent,
 * effect and card steps test for themselves whether the square concerns them. Money moves through
 * AddMoney, and rent and tax are followed by TellDebt because they may leave the payer below zero.
 * A jailed player skips the steps, but the board is painted either way.
 */
#include "game/game.h"
#include <span>

#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

// The current player pays `amount` rent for `square` to `owner` in one step, whatever the balance.
void PayOwner(TGame& g, int owner, int64_t amount, int square) {
  // The owner receives the full amount even when the payer cannot cover it; the shortfall stays as
  // the payer's negative balance.
  AddMoney(g.Current().Money, -amount);
  AddMoney(g.Players[owner].Money, amount);
  if (amount != 0)
    g.Emit({.Kind = TEventKind::Rent, .Player = g.CurrentPlayer, .Other = owner, .Square = square,
          .Amount = EventAmount(amount)});
  TellDebt(g, g.CurrentPlayer, owner);
}

bool OwnedByOther(TGame& g, const TSquare& sq) { return sq.Owner != 0 && sq.Owner != g.CurrentPlayer; }

// Told, so that nobody wonders where the rent went.
void TellNoRent(TGame& g, int square) {
  g.Emit({.Kind = TEventKind::NoRent, .Player = g.CurrentPlayer, .Other = g.Squares[square].Owner, .Square = square});
}

// A starport's or utility's rent; a mortgaged one counts none of its kind
// and takes nothing.
void PayOwnerOrTellNone(TGame& g, const TSquare& sq, int64_t amount, int square) {
  if (amount == 0 && sq.Mortgaged) TellNoRent(g, square);
  PayOwner(g, sq.Owner, amount, square);
}

int UnmortgagedOwnedBy(TGame& g, int owner, std::span<const int> squares) {
  int n = 0;
  for (int s : squares)
    if (g.Squares[s].Owner == owner && !g.Squares[s].Mortgaged) ++n;
  return n;
}

}  // namespace

void ResolveLanding(TGame& g) {
  g.BBPay.Visible = false;
  g.BBWait.Visible = false;
  g.BBCard.Visible = false;
  // Tested once, on entry: when ApplySquareEffects jails the player, the steps after it still run,
  // UpdateBuyLand included.
  if (!g.Current().InJail) {
    PayStreetRent(g, g.Current().Position);
    PayStarportRent(g);
    PayUtilityRent(g);
    ApplySquareEffects(g);
    CheckChestSquare(g);
    CheckChanceSquare(g);
    UpdateBuyLand(g);
  }
  g.View().PaintBoard();
}

void PayStreetRent(TGame& g, int square) {
  if (square < 0 || square > 39) return;
  const TSquare& sq = g.Squares[square];
  // Starports and utilities are left to their own functions, so one landing is not charged twice.
  if (!sq.Sold || !OwnedByOther(g, sq) || sq.IsStarport || sq.IsUtility) return;
  if (sq.Mortgaged) return TellNoRent(g, square);
  // A level outside 0..5 (only from a damaged saved game) is read as the nearest valid one.
  int level = sq.Houses < 0 ? 0 : sq.Houses > 5 ? 5 : sq.Houses;
  PayOwner(g, sq.Owner, sq.Rent[level], square);
}

void PayStarportRent(TGame& g) {
  const TSquare& sq = g.Squares[g.Current().Position];
  if (!sq.IsStarport || !OwnedByOther(g, sq)) return;
  int n = UnmortgagedOwnedBy(g, sq.Owner, Starports());
  PayOwnerOrTellNone(g, sq, sq.Rent[n], g.Current().Position);
}

void PayUtilityRent(TGame& g) {
  const TSquare& sq = g.Squares[g.Current().Position];
  if (!sq.IsUtility || !OwnedByOther(g, sq)) return;
  int n = UnmortgagedOwnedBy(g, sq.Owner, Utilities());
  // Here Rent[n] is a factor on the throw: with n at 2 and a DiceTotal of 7 the amount is 7 times
  // Rent[2].
  PayOwnerOrTellNone(g, sq, int64_t(sq.Rent[n]) * g.DiceTotal, g.Current().Position);
}

void ApplySquareEffects(TGame& g) {
  TPlayer& pl = g.Current();
  switch (SquareKind(pl.Position)) {
    // The board's tax, whatever a loaded record holds in the square's Rent.
    case TSquareKind::IncomeTax:
    case TSquareKind::LuxuryTax: {
      const int32_t tax = BoardSquare(pl.Position).Rent[0];
      AddMoney(pl.Money, -tax);
      AddMoney(g.ParkingPot, tax);
      g.Emit({.Kind = TEventKind::Tax, .Player = g.CurrentPlayer, .Square = pl.Position, .Amount = tax});
      TellDebt(g, g.CurrentPlayer, -1);
      break;
    }
    case TSquareKind::Start:
      AddMoney(pl.Money, 200);
      // Value 1 marks a landing on Start; TGameStats::Note counts a lap only for Value 0.
      g.Emit({.Kind = TEventKind::PassStart, .Player = g.CurrentPlayer, .Amount = 200, .Value = 1});
      break;
    case TSquareKind::Parking:
      // Told before the pot is emptied, or Amount would read 0.
      g.Emit({.Kind = TEventKind::Parking, .Player = g.CurrentPlayer, .Square = pl.Position,
            .Amount = g.ParkingPot});
      AddMoney(pl.Money, g.ParkingPot);
      g.ParkingPot = 0;
      break;
    case TSquareKind::GoToJail:
      pl.InJail = true;
      pl.JailTurns = 3;
      g.Emit({.Kind = TEventKind::JailIn, .Player = g.CurrentPlayer, .Square = pl.Position});
      g.BBKocka.Enabled = false;
      g.BBNext.Visible = false;
      g.BBBuyLand.Enabled = false;
      // Position is not changed here; MoveTarget and Moving only record that the token is to go to
      // square 10.
      g.MoveTarget = 10;
      g.Moving = true;
      break;
    default:
      break;
  }
}

void CheckChestSquare(TGame& g) {
  if (SquareKind(g.Current().Position) != TSquareKind::Chest) return;
  DrawChestCard(g);
  // Set after the draw, so these four leave this step hidden whatever DrawChestCard does to them.
  g.BBKocka.Visible = g.BBNext.Visible = g.BBBuyLand.Visible = g.BBTrade.Visible = false;
}

void CheckChanceSquare(TGame& g) {
  if (SquareKind(g.Current().Position) != TSquareKind::Chance) return;
  DrawChanceCard(g);
  g.BBKocka.Visible = g.BBNext.Visible = g.BBBuyLand.Visible = g.BBTrade.Visible = false;
}
