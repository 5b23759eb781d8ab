#include "game/state.h"

TGameState G;

void ResetGameState() { G = TGameState{}; }

namespace {
constexpr int kGroupSquares[9][3] = {
    {0, 0, 0},    {1, 3, -1},   {6, 8, 9},    {11, 13, 14}, {16, 18, 19},
    {21, 23, 24}, {26, 27, 29}, {31, 32, 34}, {37, 39, -1},
};
}  // namespace

int SquareGroup(int square) {
  switch (square) {
    case 5: case 15: case 25: case 35: return 9;
    case 12: return 10;
    case 28: return 11;
    default: break;
  }
  for (int g = 1; g <= 8; ++g)
    for (int k = 0; k < 3; ++k)
      if (kGroupSquares[g][k] == square) return g;
  return 0;
}

int GroupSquares(int g, int out[3]) {
  if (g < 1 || g > 8) return 0;
  int n = 0;
  for (int k = 0; k < 3; ++k)
    if (kGroupSquares[g][k] >= 0) out[n++] = kGroupSquares[g][k];
  return n;
}

int FirstSquare(int g) { return (g >= 1 && g <= 8) ? kGroupSquares[g][0] : -1; }
