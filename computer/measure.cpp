/*
 * Puts numbers on a board for the computer seats: the worth of a seat's holdings, the likely cost
 * of its next throw, the balance of an offer and the build that earns most for its price. A trade
 * can be weighed without touching the game by taking a sketch, passing it through SketchAfterOffer
 * and comparing the StrongValuation of both. Prices, rents and bankruptcies still come from g, so
 * a sketch only makes sense with the game it was taken from. StartBuild differs from the rest in
 * that it writes a plan into g and starts the timer.
 */
#include "computer/measure.h"

#include <algorithm>
#include <cmath>

#include "game/rules.h"
#include "trade/value.h"

namespace {

// The part of a rival's completed colour group the strong level counts
// against itself.
constexpr double kRivalGroupWeight = 0.6;
// A whole colour group is worth this part of its rents at three buildings
// on top of its prices (tuned with zelvoria-tournament).
constexpr double kGroupBonus = 0.9;

// Street rents at three buildings of 90, 90 and 100 give 0.9 * 280 = 252.
double GroupBonus(TGame& g, int group) {
  int sq[3];
  const int m = GroupSquares(group, sq);
  double rents = 0;
  for (int k = 0; k < m; ++k) rents += g.Squares[sq[k]].Rent[3];
  return kGroupBonus * rents;
}

// Indexed by the number of starports owned, so a single one earns nothing beyond its price.
constexpr double kStarportBonus[5] = {0, 0, 40, 120, 250};

}  // namespace

// Also false for owner 0, so callers can pass a square's owner without first testing for an
// unowned square.
bool Alive(TGame& g, int p) { return p >= 1 && p <= g.PlayerCount && !g.Players[p].Bankrupt; }

int64_t RentNow(TGame& g, int s, int dice) {
  const TSquare& sq = g.Squares[s];
  if (sq.Owner == 0 || sq.Mortgaged) return 0;
  int n = 0;
  if (sq.IsStarport || sq.IsUtility) {
    // Rent depends on how many squares of the kind the owner holds unmortgaged; a mortgaged one
    // lowers the rent of the others.
    for (int o : sq.IsStarport ? Starports() : Utilities())
      n += g.Squares[o].Owner == sq.Owner && !g.Squares[o].Mortgaged;
    return sq.IsStarport ? sq.Rent[std::min(n, 5)] : int64_t(sq.Rent[std::min(n, 5)]) * dice;
  }
  if (!IsStreet(s)) return 0;
  return sq.Rent[std::clamp<int>(sq.Houses, 0, 5)];
}

TBoardSketch SketchOfBoard(TGame& g) {
  TBoardSketch b{};
  for (int s = 0; s < 40; ++s) {
    b.Owner[s] = g.Squares[s].Owner;
    b.Mortgaged[s] = g.Squares[s].Mortgaged;
    b.Houses[s] = g.Squares[s].Houses;
  }
  for (int p = 1; p <= 4; ++p) b.Money[p] = g.Players[p].Money;
  return b;
}

TBoardSketch SketchAfterOffer(const TBoardSketch& board, const TTradeOffer& offer) {
  TBoardSketch b = board;
  const int c = offer.Side[0].Player, p = offer.Side[1].Player;
  // An offer without two different seats in 1..4 leaves the board as it was; the indexing of Money
  // below relies on this.
  if (c < 1 || c > 4 || p < 1 || p > 4 || c == p) return b;
  for (int side = 0; side < 2; ++side) {
    const TradeSide& s = offer.Side[side];
    const int from = side == 0 ? c : p, to = side == 0 ? p : c;
    for (int k = 0; k < s.Count && k < 10; ++k) {
      const int sq = s.Squares[k];
      // Only a square still with its giver moves, so one listed twice on a side changes hands
      // once.
      if (sq >= 0 && sq < 40 && b.Owner[sq] == from) b.Owner[sq] = int8_t(to);
    }
  }
  // Each seat gets the net sum: if c gives 300 and p gives 100, c ends 200 lower and p 200 higher.
  b.Money[c] += int64_t(offer.Side[1].Money) - offer.Side[0].Money;
  b.Money[p] += int64_t(offer.Side[0].Money) - offer.Side[1].Money;
  return b;
}

double StrongValuation(TGame& g, int player, const TBoardSketch& b) {
  double v = double(b.Money[player]);
  int starports = 0, utilities = 0;
  for (int s = 0; s < 40; ++s) {
    if (b.Owner[s] != player) continue;
    const TSquare& sq = g.Squares[s];
    v += b.Mortgaged[s] ? sq.Price / 2 : sq.Price;
    v += 0.75 * b.Houses[s] * sq.HouseCost;
    starports += sq.IsStarport;
    utilities += sq.IsUtility;
  }
  v += kStarportBonus[std::min(starports, 4)];
  if (utilities == 2) v += 60;
  for (int group = 1; group <= 8; ++group) {
    int sq[3];
    const int m = GroupSquares(group, sq);
    const int owner = b.Owner[sq[0]];
    int mine = 0;
    // A group whose first street is unowned never counts as whole, even though all its owners
    // match.
    bool whole = owner != 0, mortgaged = false;
    for (int k = 0; k < m; ++k) {
      whole = whole && b.Owner[sq[k]] == owner;
      mortgaged = mortgaged || b.Mortgaged[sq[k]];
      mine += b.Owner[sq[k]] == player;
    }
    // One mortgaged street is enough to cut the bonus. With a bonus of 252, a seat's own whole
    // group adds 252, a living rival's takes off 151.2, and two streets out of three add 37.8,
    // whoever holds the third.
    const double bonus = GroupBonus(g, group) * (mortgaged ? 0.7 : 1.0);
    if (whole && owner == player)
      v += bonus;
    else if (whole && Alive(g, owner))
      v -= kRivalGroupWeight * bonus;
    else if (m == 3 && mine == 2)
      v += 0.15 * bonus;
  }
  return v;
}

double ThrowCost(TGame& g, int player) {
  const int pos = g.Players[player].Position;
  double expected = 0;
  for (int t = 2; t <= 12; ++t) {
    const int s = (pos + t) % 40;
    int64_t due = g.Squares[s].Owner != player ? RentNow(g, s, t) : 0;
    if (SquareKind(s) == TSquareKind::IncomeTax || SquareKind(s) == TSquareKind::LuxuryTax)
      due = BoardSquare(s).Rent[0];
    // Two dice give a total t in 6 - |t - 7| of 36 ways, so a rent of 180 seven squares ahead adds
    // 180 * 6 / 36 = 30.
    expected += due * (6 - std::abs(t - 7)) / 36.0;
  }
  return expected;
}

int64_t StrongReserve(TGame& g, int player) {
  const double expected = ThrowCost(g, player);
  int64_t dearest = 0;
  for (int s = 0; s < 40; ++s)
    if (g.Squares[s].Owner != player && Alive(g, g.Squares[s].Owner))
      dearest = std::max(dearest, RentNow(g, s, 7));
  // With an expected cost of 20 and a dearest rent of 400 this keeps 50 + 20 + 100 = 170.
  return std::clamp<int64_t>(int64_t(50 + expected + 0.25 * double(dearest)), 50, 1000);
}

bool TableAccepts(TGame& g, const TTradeOffer& offer) {
  const int c = offer.Side[0].Player, p = offer.Side[1].Player;
  if (c < 1 || c > 4 || p < 1 || p > 4) return false;
  // Seen from p, the partner: what side 0 hands over is its gain, what side 1 hands over its loss.
  // An even exchange is accepted.
  int64_t gain = offer.Side[0].Money, loss = offer.Side[1].Money;
  for (int k = 0; k < offer.Side[0].Count && k < 10; ++k)
    gain += TradeValue(g, p, c, SquareGroup(offer.Side[0].Squares[k])).GainValue;
  for (int k = 0; k < offer.Side[1].Count && k < 10; ++k)
    loss += TradeValue(g, p, c, SquareGroup(offer.Side[1].Squares[k])).LossValue;
  return loss <= gain;
}

TBuild BestBuild(TGame& g, int player, int64_t budget, int maxLevel) {
  TBuild best;
  double bestRatio = 0;
  for (int group = 1; group <= 8; ++group) {
    int sq[3];
    const int m = GroupSquares(group, sq);
    bool ok = true;
    int top = 0;
    for (int k = 0; k < m; ++k) {
      ok = ok && g.Squares[sq[k]].Owner == player && !g.Squares[sq[k]].Mortgaged;
      top = std::max<int>(top, g.Squares[sq[k]].Houses);
    }
    if (!ok) continue;
    // Starting at the highest street means no street is ever lowered. On an even group the first
    // pass costs 0 and is skipped below; on an uneven one it levels up the lower streets.
    for (int level = top; level <= maxLevel; ++level) {
      int64_t cost = 0;
      double gain = 0;
      for (int k = 0; k < m; ++k) {
        const TSquare& q = g.Squares[sq[k]];
        cost += int64_t(level - q.Houses) * q.HouseCost;
        gain += q.Rent[level] - q.Rent[q.Houses];
      }
      if (cost <= 0 || cost > budget) continue;
      const double ratio = gain / double(cost);
      // The tolerance treats nearly equal ratios as a tie, which the higher level wins; at equal
      // levels the earlier group stays.
      if (best.Group == 0 || ratio > bestRatio + 1e-9 ||
          (std::abs(ratio - bestRatio) <= 1e-9 && level > best.Level))
        best = {group, level, cost, gain}, bestRatio = ratio;
    }
  }
  return best;
}

void StartBuild(TGame& g, const TBuild& b) {
  g.BuildGroup = b.Group;
  g.BuildLevel = b.Level;
  // Timer_BuildTimer handles one street per tick from here to the group's last, so starting
  // anywhere but the first would leave streets out.
  g.BuildSquare = FirstSquare(b.Group);
  g.BuildPlanIsSale = false;
  g.ScreenState = kBuildScreen;
  g.Timers().SetEnabled(TimerId::Timer_Build, true);
}
