// What the levels read off a board, shared by the strong and easy levels,
// the standard level's answer to a computer's offer and the self-harm watch
// (computer/watch.h): the strong level's measure of a board, its cash
// reserve, the table answer to an offer, and the best build for a budget.
#pragma once

#include <cstdint>

#include "game/game.h"

bool Alive(TGame& g, int p);
// The rent a seat's square takes from whoever lands there now (dice: the
// throw, for the utilities).
int64_t RentNow(TGame& g, int s, int dice);

// What seat `player` makes of owning what the board gives it, money
// included, with the rivals' colour groups against it.
struct TBoardSketch {
  int8_t Owner[40];
  bool Mortgaged[40];
  int8_t Houses[40];
  int64_t Money[5];
};
TBoardSketch SketchOfBoard(TGame& g);
double StrongValuation(TGame& g, int player, const TBoardSketch& board);
// The board after the offer on the trade screen settled (its squares still
// with their givers, as SettleTrade demands).
TBoardSketch SketchAfterOffer(const TBoardSketch& board, const TTradeOffer& offer);

// What the next throw from where the seat stands costs it on average, in
// rents and taxes.
double ThrowCost(TGame& g, int player);
// The cash the strong level keeps back on this board: what the next throw
// may cost in rents, and a part of the dearest rent a rival holds.
int64_t StrongReserve(TGame& g, int player);

// The table answer a standard (or easy) partner gives to an offer: what it
// loses against what it gains, by the rules' trade value (trade/value.h),
// read on the board before the offer settles.
bool TableAccepts(TGame& g, const TTradeOffer& offer);

struct TBuild {
  int Group = 0;
  int Level = 0;
  int64_t Cost = 0;
  double Gain = 0;
};
// The best build within `budget`: the most rent per unit of money, then the
// higher level. Only whole, unmortgaged groups; every street of the group
// ends at the level (never below what one has). Group 0: none.
TBuild BestBuild(TGame& g, int player, int64_t budget, int maxLevel);
// The build screen opens on the plan, for Timer_Build to carry out.
void StartBuild(TGame& g, const TBuild& b);
