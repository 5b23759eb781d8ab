// What a computer partner makes of a square in a trade with a person: a pure
// function of the board, read by the offer (for the proposal's values) and by
// the computer.
#pragma once

#include "game/game.h"
#include <cstdint>

struct TTradeValue {
  int32_t LossValue;  // what computer A would give up with a square of the group
  int32_t GainValue;  // what it would receive with one
};

// Valuation of a square of group g (SquareGroup) that computer A would give
// up to or receive from person B; {0, 0} for a group that cannot be owned.
TTradeValue TradeValue(TGame& g, int computerA, int humanB, int group);
