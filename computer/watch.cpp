/*
 * Judges whether one tick of the game left a computer seat worse off, by comparing a snapshot with
 * the live board. Before must run ahead of the tick: it copies squares, players and the offer, and
 * works out the harm of a settlement while the old state still exists. After then looks for a
 * building without the money, a settled harmful trade and a bankruptcy with something left to sell
 * or mortgage, in that order, and reports the first it finds.
 */
#include "computer/watch.h"

#include <algorithm>
#include <iterator>

#include "game/rules.h"
#include "game/services.h"

namespace {

std::string Seat(int p) { return "seat " + std::to_string(p) + " (" + Players[p].Name.Str() + ")"; }

// What settling `offer` now would do wrong to a computer on either side.
std::string TradeHarm(const TTradeOffer& offer) {
  const int sides[2] = {offer.Side[0].Player, offer.Side[1].Player};
  // Player 0 on a side is the bank, so a bank list is not judged as a trade.
  if (sides[0] < 1 || sides[0] > 4 || sides[1] < 1 || sides[1] > 4) return "";
  const TBoardSketch now = SketchOfBoard();
  const TBoardSketch after = SketchAfterOffer(now, offer);
  for (int k = 0; k < 2; ++k) {
    const int p = sides[k];
    if (Players[p].IsHuman) continue;
    const int32_t gives = offer.Side[k].Money;
    // Handing over the last coin counts too: with 500 in cash, 500 is reported and 499 is not.
    if (gives > 0 && gives >= Players[p].Money)
      return Seat(p) + " trades all of its cash (" + std::to_string(gives) + ")";
    if (ComputerLevel(p) == TComputerLevel::Strong) {
      const double before = StrongValuation(p, now), then = StrongValuation(p, after);
      if (then < before)
        return Seat(p) + " trades its valuation down from " + std::to_string(int64_t(before)) +
               " to " + std::to_string(int64_t(then));
    } else if (k == 1 && !TableAccepts(offer)) {
      return Seat(p) + " gives more trade value than it gets";
    }
  }
  return "";
}

}  // namespace

void TSelfHarmWatch::Before() {
  std::copy(std::begin(Squares), std::end(Squares), squares_);
  std::copy(std::begin(Players), std::end(Players), players_);
  offer_ = TradeOffer;
  tradeHarm_.clear();
  // Only an offer about to settle is judged: the computer's answer timer.
  if (Timers().Enabled(TimerId::Timer_Propose) && ScreenState == kTradeScreen)
    tradeHarm_ = TradeHarm(TradeOffer);
}

std::string TSelfHarmWatch::After() const {
  bool traded = false;
  for (int s = 0; s < 40; ++s) {
    const int was = squares_[s].Owner, is = Squares[s].Owner;
    if (was != 0 && is != 0 && was != is) traded = true;
    if (Squares[s].Houses > squares_[s].Houses && is >= 1 && is <= 4 && Players[is].Money < 0 &&
        !Players[is].IsHuman)
      return Seat(is) + " built on square " + std::to_string(s) + " without the money (" +
             std::to_string(Players[is].Money) + ")";
  }
  // A deal of money alone changes no owner, so a changed balance on either side also counts as
  // settled, but only when harm was predicted.
  for (int p = 1; p <= 4; ++p)
    if (players_[p].Money != Players[p].Money && offer_.Side[1].Player >= 1 &&
        (p == offer_.Side[0].Player || p == offer_.Side[1].Player) && !tradeHarm_.empty())
      traded = true;
  if (traded && !tradeHarm_.empty()) return tradeHarm_;
  for (int p = 1; p <= 4; ++p) {
    if (players_[p].Bankrupt || !Players[p].Bankrupt || players_[p].IsHuman) continue;
    // Read from the snapshot, since ReleaseToBank clears the owner, buildings and mortgage of the
    // live squares.
    for (int s = 0; s < 40; ++s) {
      const TSquare& q = squares_[s];
      if (q.Owner != p) continue;
      if (q.Houses > 0)
        return Seat(p) + " went bankrupt with buildings on square " + std::to_string(s);
      if (!q.Mortgaged)
        return Seat(p) + " went bankrupt with square " + std::to_string(s) + " unmortgaged";
    }
  }
  return "";
}
