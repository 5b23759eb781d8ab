// The self-harm watch: around one tick of the game loop, whether a computer
// seat (of any level) hurt itself. A trade that leaves it worse off by its
// own measure (the strong level's valuation, the table of trade values for
// the others) or takes all of its cash, a bankruptcy while something could
// still be sold or mortgaged, a building it could not pay for. The
// tournament runs it on every tick, and so do the tests.
#pragma once

#include <string>

#include "game/game.h"

class TSelfHarmWatch {
 public:
  // Before a tick: what the board is, and what a pending trade would do.
  void Before(TGame& g);
  // After it: "" or what went wrong, with the seat.
  std::string After(TGame& g) const;

 private:
  TSquare squares_[40];
  TPlayer players_[5];
  TTradeOffer offer_{};
  std::string tradeHarm_;  // what settling the pending trade would do wrong
};
