// Hands a square to a player as a purchase would, with buildings or a mortgage.
#pragma once

#include "tests/shared_game.h"
#include "game/state.h"

inline void GiveSquare(int square, int player, int houses = 0, bool mortgaged = false) {
  TSquare& s = Squares[square];
  s.Owner = static_cast<int8_t>(player);
  s.OwnerName = Players[player].Name.Str();
  s.Sold = true;
  s.Houses = static_cast<int8_t>(houses);
  s.Mortgaged = mortgaged;
}
