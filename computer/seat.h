// What a seat decides when the computer's turn comes to a choice. The one
// computer step (ComputerStep, computer/driver.cpp) presses what the board
// offers, in its order, and asks the seat's strategy at each choice; the
// trade screen asks it for its lists and its answers. Each computer level is
// one strategy (computer/standard.cpp, strong.cpp, easy.cpp), chosen by the
// level table in computer/levels.cpp. A strategy is a constant: what a seat
// remembers from one step to the next lives in TGame::Computer.
#pragma once

#include <cstdint>

#include "game/game.h"

// Who made the offer a computer answers.
enum class TOfferFrom : uint8_t {
  Person,    // on the trade screen, valued square by square as it was made (AddToOffer)
  Computer,  // a strong seat's proposal, weighed as it stands
};

// Every method but Accepts decides for the seat to move, g.CurrentPlayer.
class ISeatStrategy {
 public:
  // Its money is below 0: plans a mortgage (pressing Trade), a sale of
  // buildings, or goes bankrupt.
  virtual void RaiseMoney(TGame& g) const = 0;
  // Buy is offered for the square it stands on: whether it buys it.
  virtual bool Buys(TGame& g) const = 0;
  // Next Player is offered: chooses a build, a mortgage, a buy-back or a
  // proposal first, or Next Player.
  virtual void EndTurn(TGame& g) const = 0;
  // Jailed at its turn's start: sets ComputerAction to the card, the pay or
  // the wait, starts TimerComputer and tells why.
  virtual void JailChoice(TGame& g) const = 0;
  // Whether seat `partner` takes the offer on the trade screen (side 2 its
  // own); the answer is told as a TradeAnswer.
  virtual bool Accepts(TGame& g, int partner, TOfferFrom from) const = 0;
  // On the trade screen its Trade press opened: builds its mortgage or
  // buy-back list, or its proposal, and starts the timer that settles it.
  virtual void BankList(TGame& g) const = 0;

 protected:
  constexpr ISeatStrategy() = default;
  // Strategies are constants, never deleted through the interface.
  ~ISeatStrategy() = default;
};

// The strategy of a level (the level table's).
const ISeatStrategy& LevelStrategy(TComputerLevel level);
// The strategy that decides for seat 1..4, null for a person's seat: a
// person, at this screen or at another machine, decides by pressing, and
// the loop applies the presses (TGameLoop::Click, TGameLoop::Apply).
const ISeatStrategy* SeatStrategy(const TGame& g, int seat);
