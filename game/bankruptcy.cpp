#include "game/rules.h"

// Squares that can never be owned are left alone, so a bad player number cannot make them buyable.
void ReleaseToBank(int player) {
  if (player < 1 || player > 4) return;
  for (int s = 1; s <= 39; ++s) {
    TSquare& sq = Squares[s];
    if (sq.Owner != player || sq.NotForSale) continue;
    sq.Owner = 0;
    sq.OwnerName = "";
    sq.Mortgaged = false;
    sq.Sold = false;
    sq.Houses = 0;
  }
}
