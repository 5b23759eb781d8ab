/*
 * Catches a computer seat harming itself in a step: a losing trade, a build that leaves it in
 * debt, or a bankruptcy with something left to sell or mortgage. Before copies the squares,
 * players and offer and judges an offer about to settle, while the board it would change still
 * stands. After compares those copies with the game and returns the first harm found as text, or
 * an empty string. Before must therefore run ahead of the step and After behind it.
 */
#include "game/game.h"
#include "computer/watch.h"

#include <algorithm>
#include <iterator>

#include "computer/levels.h"
#include "computer/measure.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

std::string Seat(TGame& g, int p) { return "seat " + std::to_string(p) + " (" + g.Players[p].Name.Str() + ")"; }

// What settling `offer` now would do wrong to a computer on either side.
std::string TradeHarm(TGame& g, const TTradeOffer& offer) {
  const int sides[2] = {offer.Side[0].Player, offer.Side[1].Player};
  if (sides[0] < 1 || sides[0] > 4 || sides[1] < 1 || sides[1] > 4) return "";
  const TBoardSketch now = SketchOfBoard(g);
  const TBoardSketch after = SketchAfterOffer(now, offer);
  for (int k = 0; k < 2; ++k) {
    const int p = sides[k];
    if (g.Players[p].IsHuman) continue;
    const int32_t gives = offer.Side[k].Money;
    // With 300 in hand, giving 300 is harm and 299 is not; a side that gives no money passes even
    // at 0 or in debt.
    if (gives > 0 && gives >= g.Players[p].Money)
      return Seat(g, p) + " trades all of its cash (" + std::to_string(gives) + ")";
    if (ComputerLevel(g, p) == TComputerLevel::Strong) {
      const double before = StrongValuation(g, p, now), then = StrongValuation(g, p, after);
      if (then < before)
        return Seat(g, p) + " trades its valuation down from " + std::to_string(int64_t(before)) +
               " to " + std::to_string(int64_t(then));
    } else if (k == 1 && !TableAccepts(g, offer)) {
      // Only the second side is held to the table; a first side below Strong is checked for its
      // cash alone.
      return Seat(g, p) + " gives more trade value than it gets";
    }
  }
  return "";
}

}  // namespace

void TSelfHarmWatch::Before(TGame& g) {
  std::copy(std::begin(g.Squares), std::end(g.Squares), squares_);
  std::copy(std::begin(g.Players), std::end(g.Players), players_);
  offer_ = g.TradeOffer;
  tradeHarm_.clear();
  // Only an offer about to settle is judged: the computer's answer timer.
  if (g.Timers().Enabled(TimerId::Timer_Propose) && g.ScreenState == kTradeScreen)
    tradeHarm_ = TradeHarm(g, g.TradeOffer);
}

std::string TSelfHarmWatch::After(TGame& g) const {
  bool traded = false;
  for (int s = 0; s < 40; ++s) {
    const int was = squares_[s].Owner, is = g.Squares[s].Owner;
    // A square coming from or going to owner 0 is no trade between seats.
    if (was != 0 && is != 0 && was != is) traded = true;
    if (g.Squares[s].Houses > squares_[s].Houses && is >= 1 && is <= 4 && g.Players[is].Money < 0 &&
        !g.Players[is].IsHuman)
      return Seat(g, is) + " built on square " + std::to_string(s) + " without the money (" +
             std::to_string(g.Players[is].Money) + ")";
  }
  // A trade for money alone changes no owner, so a changed balance on either side of the offer
  // counts too.
  for (int p = 1; p <= 4; ++p)
    if (players_[p].Money != g.Players[p].Money && offer_.Side[1].Player >= 1 &&
        (p == offer_.Side[0].Player || p == offer_.Side[1].Player) && !tradeHarm_.empty())
      traded = true;
  if (traded && !tradeHarm_.empty()) return tradeHarm_;
  for (int p = 1; p <= 4; ++p) {
    if (players_[p].Bankrupt || !g.Players[p].Bankrupt || players_[p].IsHuman) continue;
    // Reads the copies, which still show what the seat held before it went bankrupt.
    for (int s = 0; s < 40; ++s) {
      const TSquare& q = squares_[s];
      if (q.Owner != p) continue;
      if (q.Houses > 0)
        return Seat(g, p) + " went bankrupt with buildings on square " + std::to_string(s);
      if (!q.Mortgaged)
        return Seat(g, p) + " went bankrupt with square " + std::to_string(s) + " unmortgaged";
    }
  }
  return "";
}
