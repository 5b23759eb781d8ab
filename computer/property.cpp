#include "game/game.h"
#include "computer/computer.h"

#include <string>

#include "game/eventtext.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

constexpr int kReserve = 200;

bool OwnedBy(const TSquare& sq, int player) { return sq.Owner == player; }

}  // namespace

// Only squares that a mortgage list would accept count, so that the driver never
// repeats a mortgage run that lists nothing.
bool CanMortgage(TGame& g) {
  if (g.Current().Money >= 0) return false;
  for (int s = 0; s < 40; ++s) {
    const TSquare& sq = g.Squares[s];
    if (OwnedBy(sq, g.CurrentPlayer) && !sq.Mortgaged && sq.Houses == 0 &&
        GroupHouses(g, SquareGroup(s)) == 0)
      return true;
  }
  return false;
}

bool CanUnmortgage(TGame& g) {
  const int64_t money = g.Current().Money;
  for (int s = 0; s < 40; ++s) {
    const TSquare& sq = g.Squares[s];
    if (OwnedBy(sq, g.CurrentPlayer) && sq.Mortgaged && sq.Houses == 0 &&
        GroupHouses(g, SquareGroup(s)) == 0 && money >= int64_t(sq.Price / 2) + kReserve)
      return true;
  }
  return false;
}

bool PlanGroupBuild(TGame& g, int group) {
  if (group < 1 || group > 8) return false;
  int squares[3];
  const int m = GroupSquares(group, squares);
  const int f = FirstSquare(group);
  const int64_t c = g.Squares[f].HouseCost;
  const int64_t total = GroupHouses(g, group);
  const int64_t money = g.Current().Money;
  int n = 0;
  for (int k = 1; k <= 5; ++k)
    if (money >= c * (m * k - total) + kReserve) ++n;
  if (n <= g.Squares[f].Houses) return false;
  g.BuildGroup = group;
  g.BuildLevel = n;
  g.BuildSquare = f;
  g.BuildPlanIsSale = false;
  return true;
}

// A group with uneven streets is sold from its highest street's level, so the
// target never drops below 0 and every sale lowers at least one street.
void PlanGroupSale(TGame& g, int group) {
  if (group < 1 || group > 8) return;
  int squares[3];
  const int m = GroupSquares(group, squares);
  const int f = FirstSquare(group);
  int h = 0;
  for (int k = 0; k < m; ++k)
    if (g.Squares[squares[k]].Houses > h) h = g.Squares[squares[k]].Houses;
  const int64_t c = g.Squares[f].HouseCost;
  const int64_t money = g.Current().Money;
  int t = h - 1;
  for (int k = h; k >= 2; --k)
    if (money + (m * k * c) / 2 < 0) --t;
  if (t < 0) t = 0;
  if (t >= h) return;
  g.BuildGroup = group;
  g.BuildLevel = t;
  g.BuildSquare = f;
  g.BuildPlanIsSale = true;
  g.Emit({.Kind = TEventKind::Reason, .Player = g.CurrentPlayer,
        .Text = "sells buildings on " + SquareName(g, f) + "'s group down to " + std::to_string(t) +
                " to cover a debt of " + std::to_string(-money)});
  g.ScreenState = kBuildScreen;
  g.Timers().SetEnabled(TimerId::Timer_Build, true);
}

void Timer_BuildTimer(TGame& g) {
  int squares[3];
  const int m = GroupSquares(g.BuildGroup, squares);
  if (m == 0 || g.BuildLevel < 0 || g.BuildLevel > 5) {
    // No valid plan: stop without touching any street.
    g.BuildLevel = -1;
    g.Timers().SetEnabled(TimerId::Timer_Build, false);
    return;
  }
  int at = -1;
  for (int k = 0; k < m; ++k)
    if (squares[k] == g.BuildSquare) at = k;
  if (at < 0) {
    g.BuildSquare = squares[0];
    return;
  }
  TSquare& sq = g.Squares[g.BuildSquare];
  // The plan belongs to the player whose streets these are: after a cancelled
  // run the turn may have passed, and nobody else pays for them.
  const bool applies = sq.Owner == g.CurrentPlayer && (!g.BuildPlanIsSale || sq.Houses > g.BuildLevel);
  if (applies) {
    const int cost = LevelChangeCost(g, g.BuildSquare, g.BuildLevel);
    const int before = sq.Houses;
    AddMoney(g.Current().Money, -int64_t(cost));
    sq.Houses = static_cast<int8_t>(g.BuildLevel);
    TellLevelChange(g, g.BuildSquare, before, cost);
  }
  if (at == m - 1) {
    g.ScreenState = kBoardScreen;
    g.BuildLevel = -1;
    g.Timers().SetEnabled(TimerId::Timer_Build, false);
  } else {
    g.BuildSquare = squares[at + 1];
  }
}
