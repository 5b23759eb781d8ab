/*
 * Prices a group's square for a computer trading with a person by counting how many of the group
 * each side holds and looking that pair up in a table for the group's kind. The tables name
 * amounts rather than numbers, and these are read from the price and rents of the group's first
 * square, so one table serves groups of different cost. The board is only read.
 */
#include "trade/value.h"

#include <cstddef>

#include "game/game.h"

namespace {

// The amounts a table cell can name, all read from the group's first square.
enum class V { Zero, P, P2, P3, R3, R4, R5, R3x3, R4x2 };

// nA counts the computer's squares in the group, nB the person's. Squares held by neither are left
// out, so {1, 1} also fits a group of three whose third square is unsold.
struct TRow {
  int nA, nB;
  V loss, gain;
};

constexpr TRow kThreeStreets[] = {
    {3, 0, V::R4, V::Zero}, {2, 0, V::R3, V::Zero},   {2, 1, V::R4, V::R5},
    {1, 0, V::P, V::Zero},  {1, 1, V::R3, V::R3},     {1, 2, V::R5, V::R4},
    {0, 0, V::Zero, V::Zero}, {0, 1, V::Zero, V::P}, {0, 2, V::Zero, V::R3},
    {0, 3, V::Zero, V::R4},
};

constexpr TRow kTwoStreets[] = {
    {2, 0, V::R4, V::Zero},   {1, 0, V::P2, V::Zero},  {1, 1, V::R5, V::R5},
    {0, 0, V::Zero, V::Zero}, {0, 1, V::Zero, V::P2},  {0, 2, V::Zero, V::R4},
};

constexpr TRow kStarports[] = {
    {4, 0, V::R4x2, V::Zero}, {3, 0, V::P, V::Zero},    {3, 1, V::R3x3, V::R4x2},
    {2, 0, V::P, V::Zero},    {2, 1, V::R3x3, V::R4x2}, {2, 2, V::R3x3, V::R3x3},
    {1, 0, V::P, V::Zero},    {1, 1, V::R3x3, V::R3x3}, {1, 2, V::R4x2, V::R3x3},
    {1, 3, V::R4x2, V::R3x3}, {0, 0, V::Zero, V::Zero}, {0, 1, V::Zero, V::P},
    {0, 2, V::Zero, V::P},    {0, 3, V::Zero, V::R3x3}, {0, 4, V::Zero, V::R4x2},
};

constexpr TRow kUtilities[] = {
    {2, 0, V::P2, V::Zero},   {1, 0, V::P2, V::Zero},  {1, 1, V::P3, V::P3},
    {0, 0, V::Zero, V::Zero}, {0, 1, V::Zero, V::P2},  {0, 2, V::Zero, V::P3},
};

int32_t Amount(V v, const TSquare& f) {
  switch (v) {
    case V::Zero: return 0;
    case V::P: return f.Price;
    case V::P2: return 2 * f.Price;
    case V::P3: return 3 * f.Price;
    case V::R3: return f.Rent[3];
    case V::R4: return f.Rent[4];
    case V::R5: return f.Rent[5];
    case V::R3x3: return 3 * f.Rent[3];
    case V::R4x2: return 2 * f.Rent[4];
  }
  return 0;
}

template <size_t N>
TTradeValue Lookup(const TRow (&table)[N], int nA, int nB, const TSquare& first) {
  // A pair without a row is worth nothing either way.
  for (const TRow& r : table)
    if (r.nA == nA && r.nB == nB) return {Amount(r.loss, first), Amount(r.gain, first)};
  return {0, 0};
}

}  // namespace

// If the computer holds two streets of three and the person the third, row {2, 1} gives Rent[4] as
// the loss and Rent[5] as the gain.
TTradeValue TradeValue(TGame& g, int computerA, int humanB, int group) {
  int squares[4];
  int count = 0;
  int first = -1;
  if (group >= 1 && group <= 8) {
    count = GroupSquares(group, squares);
    first = FirstSquare(group);
  } else if (group >= 9 && group <= 11) {
    // The starports, or both utilities: they rent together.
    for (int s : group == 9 ? Starports() : Utilities()) squares[count++] = s;
    first = squares[0];
  } else {
    return {0, 0};
  }

  int nA = 0, nB = 0;
  for (int k = 0; k < count; ++k) {
    const int owner = g.Squares[squares[k]].Owner;
    if (owner == computerA) ++nA;
    else if (owner == humanB) ++nB;
  }
  const TSquare& f = g.Squares[first];
  if (group == 9) return Lookup(kStarports, nA, nB, f);
  // Groups 10 and 11 both come here, with the two utilities counted together.
  if (group >= 10) return Lookup(kUtilities, nA, nB, f);
  if (count == 2) return Lookup(kTwoStreets, nA, nB, f);
  return Lookup(kThreeStreets, nA, nB, f);
}
