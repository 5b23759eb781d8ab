#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"

void UpdateBuyLand() {
  const TPlayer& pl = Current();
  const TSquare& sq = Squares[pl.Position];
  BBBuyLand.Enabled = false;
  if (!sq.Sold && pl.Money >= sq.Price) {
    BBBuyLand.Enabled = true;
    BBBuyLand.Visible = true;
  }
}

// The button is enabled only when the purchase is affordable; a square that
// already has an owner (or can never have one) is never taken from it.
void BBBuyLandClick() {
  TPlayer& pl = Current();
  TSquare& sq = Squares[pl.Position];
  if (sq.Sold || sq.NotForSale) return;
  AddMoney(pl.Money, -int64_t(sq.Price));
  sq.OwnerName = pl.Name.Str();
  sq.Sold = true;
  sq.Owner = static_cast<int8_t>(CurrentPlayer);
  Emit({.Kind = TEventKind::Buy, .Player = CurrentPlayer, .Square = pl.Position, .Amount = sq.Price});
  BBBuyLand.Enabled = false;
  if (!BBKocka.Visible) BBNext.Visible = true;
}

void UpdateGroupBuildable() {
  for (int g = 1; g <= 8; ++g) {
    int squares[3];
    int n = GroupSquares(g, squares);
    bool all = n > 0;
    for (int k = 0; k < n; ++k)
      all = all && Squares[squares[k]].Owner == CurrentPlayer && !Squares[squares[k]].Mortgaged;
    GroupBuildable[g - 1] = all;
  }
}

void OpenBuildScreen(int square) {
  UpdateGroupBuildable();
  const int g = square >= 0 && square < 40 ? SquareGroup(square) : 0;
  if (g < 1 || g > 8 || !GroupBuildable[g - 1]) return;
  BuildSquare = square;
  ScreenState = kBuildScreen;
}
