#include <span>

#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

// The current player pays `amount` rent for `square` to `owner` in one step, whatever the balance.
void PayOwner(int owner, int64_t amount, int square) {
  AddMoney(Current().Money, -amount);
  AddMoney(Players[owner].Money, amount);
  if (amount != 0)
    Emit({.Kind = TEventKind::Rent, .Player = CurrentPlayer, .Other = owner, .Square = square,
          .Amount = EventAmount(amount)});
  TellDebt(CurrentPlayer, owner);
}

bool OwnedByOther(const TSquare& sq) { return sq.Owner != 0 && sq.Owner != CurrentPlayer; }

// Told, so that nobody wonders where the rent went.
void TellNoRent(int square) {
  Emit({.Kind = TEventKind::NoRent, .Player = CurrentPlayer, .Other = Squares[square].Owner, .Square = square});
}

// A starport's or utility's rent; a mortgaged one counts none of its kind
// and takes nothing.
void PayOwnerOrTellNone(const TSquare& sq, int64_t amount, int square) {
  if (amount == 0 && sq.Mortgaged) TellNoRent(square);
  PayOwner(sq.Owner, amount, square);
}

int UnmortgagedOwnedBy(int owner, std::span<const int> squares) {
  int n = 0;
  for (int s : squares)
    if (Squares[s].Owner == owner && !Squares[s].Mortgaged) ++n;
  return n;
}

}  // namespace

void ResolveLanding() {
  BBPay.Visible = false;
  BBWait.Visible = false;
  BBCard.Visible = false;
  if (!Current().InJail) {
    PayStreetRent(Current().Position);
    PayStarportRent();
    PayUtilityRent();
    ApplySquareEffects();
    CheckChestSquare();
    CheckChanceSquare();
    UpdateBuyLand();
  }
  View().PaintBoard();
}

void PayStreetRent(int square) {
  if (square < 0 || square > 39) return;
  const TSquare& sq = Squares[square];
  if (!sq.Sold || !OwnedByOther(sq) || sq.IsStarport || sq.IsUtility) return;
  if (sq.Mortgaged) return TellNoRent(square);
  // A level outside 0..5 (only from a damaged saved game) is read as the nearest valid one.
  int level = sq.Houses < 0 ? 0 : sq.Houses > 5 ? 5 : sq.Houses;
  PayOwner(sq.Owner, sq.Rent[level], square);
}

void PayStarportRent() {
  const TSquare& sq = Squares[Current().Position];
  if (!sq.IsStarport || !OwnedByOther(sq)) return;
  int n = UnmortgagedOwnedBy(sq.Owner, Starports());
  PayOwnerOrTellNone(sq, sq.Rent[n], Current().Position);
}

void PayUtilityRent() {
  const TSquare& sq = Squares[Current().Position];
  if (!sq.IsUtility || !OwnedByOther(sq)) return;
  int n = UnmortgagedOwnedBy(sq.Owner, Utilities());
  PayOwnerOrTellNone(sq, int64_t(sq.Rent[n]) * DiceTotal, Current().Position);
}

void ApplySquareEffects() {
  TPlayer& pl = Current();
  switch (SquareKind(pl.Position)) {
    // The board's tax, whatever a loaded record holds in the square's Rent.
    case TSquareKind::IncomeTax:
    case TSquareKind::LuxuryTax: {
      const int32_t tax = BoardSquare(pl.Position).Rent[0];
      AddMoney(pl.Money, -tax);
      AddMoney(ParkingPot, tax);
      Emit({.Kind = TEventKind::Tax, .Player = CurrentPlayer, .Square = pl.Position, .Amount = tax});
      TellDebt(CurrentPlayer, -1);
      break;
    }
    case TSquareKind::Start:
      AddMoney(pl.Money, 200);
      Emit({.Kind = TEventKind::PassStart, .Player = CurrentPlayer, .Amount = 200, .Value = 1});
      break;
    case TSquareKind::Parking:
      Emit({.Kind = TEventKind::Parking, .Player = CurrentPlayer, .Square = pl.Position,
            .Amount = ParkingPot});
      AddMoney(pl.Money, ParkingPot);
      ParkingPot = 0;
      break;
    case TSquareKind::GoToJail:
      pl.InJail = true;
      pl.JailTurns = 3;
      Emit({.Kind = TEventKind::JailIn, .Player = CurrentPlayer, .Square = pl.Position});
      BBKocka.Enabled = false;
      BBNext.Visible = false;
      BBBuyLand.Enabled = false;
      MoveTarget = 10;
      Moving = true;
      break;
    default:
      break;
  }
}

void CheckChestSquare() {
  if (SquareKind(Current().Position) != TSquareKind::Chest) return;
  DrawChestCard();
  BBKocka.Visible = BBNext.Visible = BBBuyLand.Visible = BBTrade.Visible = false;
}

void CheckChanceSquare() {
  if (SquareKind(Current().Position) != TSquareKind::Chance) return;
  DrawChanceCard();
  BBKocka.Visible = BBNext.Visible = BBBuyLand.Visible = BBTrade.Visible = false;
}
