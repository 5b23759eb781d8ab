/*
 * Offers and carries out the purchase of the square under the current player, and works out which
 * street groups that player may build on before the build screen opens.
 */
#include "game/game.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"

void UpdateBuyLand(TGame& g) {
  const TPlayer& pl = g.Current();
  const TSquare& sq = g.Squares[pl.Position];
  g.BBBuyLand.Enabled = false;
  if (!sq.Sold && pl.Money >= sq.Price) {
    g.BBBuyLand.Enabled = true;
    g.BBBuyLand.Visible = true;
  }
}

// The button is enabled only when the purchase is affordable; a square that
// already has an owner (or can never have one) is never taken from it.
void BBBuyLandClick(TGame& g) {
  TPlayer& pl = g.Current();
  TSquare& sq = g.Squares[pl.Position];
  if (sq.Sold || sq.NotForSale) return;
  AddMoney(pl.Money, -int64_t(sq.Price));
  sq.OwnerName = pl.Name.Str();
  sq.Sold = true;
  sq.Owner = static_cast<int8_t>(g.CurrentPlayer);
  g.Emit({.Kind = TEventKind::Buy, .Player = g.CurrentPlayer, .Square = pl.Position, .Amount = sq.Price});
  g.BBBuyLand.Enabled = false;
  // BBNext is brought back only once BBKocka is hidden.
  if (!g.BBKocka.Visible) g.BBNext.Visible = true;
}

void UpdateGroupBuildable(TGame& g) {
  for (int grp = 1; grp <= 8; ++grp) {
    int squares[3];
    int n = GroupSquares(grp, squares);
    // A group with no squares must not count as wholly owned. GroupBuildable is indexed from 0, so
    // group 1 sits at entry 0.
    bool all = n > 0;
    for (int k = 0; k < n; ++k)
      all = all && g.Squares[squares[k]].Owner == g.CurrentPlayer && !g.Squares[squares[k]].Mortgaged;
    g.GroupBuildable[grp - 1] = all;
  }
}

void OpenBuildScreen(TGame& g, int square) {
  // The flags depend on the current player and on mortgages, so they are worked out afresh before
  // being read.
  UpdateGroupBuildable(g);
  const int grp = square >= 0 && square < 40 ? SquareGroup(square) : 0;
  if (grp < 1 || grp > 8 || !g.GroupBuildable[grp - 1]) return;
  g.BuildSquare = square;
  g.ScreenState = kBuildScreen;
}
