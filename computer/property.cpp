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
bool CanMortgage() {
  if (Current().Money >= 0) return false;
  for (int s = 0; s < 40; ++s) {
    const TSquare& sq = Squares[s];
    if (OwnedBy(sq, CurrentPlayer) && !sq.Mortgaged && sq.Houses == 0 &&
        GroupHouses(SquareGroup(s)) == 0)
      return true;
  }
  return false;
}

bool CanUnmortgage() {
  const int64_t money = Current().Money;
  for (int s = 0; s < 40; ++s) {
    const TSquare& sq = Squares[s];
    if (OwnedBy(sq, CurrentPlayer) && sq.Mortgaged && sq.Houses == 0 &&
        GroupHouses(SquareGroup(s)) == 0 && money >= int64_t(sq.Price / 2) + kReserve)
      return true;
  }
  return false;
}

bool PlanGroupBuild(int group) {
  if (group < 1 || group > 8) return false;
  int squares[3];
  const int m = GroupSquares(group, squares);
  const int f = FirstSquare(group);
  const int64_t c = Squares[f].HouseCost;
  const int64_t total = GroupHouses(group);
  const int64_t money = Current().Money;
  int n = 0;
  for (int k = 1; k <= 5; ++k)
    if (money >= c * (m * k - total) + kReserve) ++n;
  if (n <= Squares[f].Houses) return false;
  BuildGroup = group;
  BuildLevel = n;
  BuildSquare = f;
  BuildPlanIsSale = false;
  return true;
}

// A group with uneven streets is sold from its highest street's level, so the
// target never drops below 0 and every sale lowers at least one street.
void PlanGroupSale(int group) {
  if (group < 1 || group > 8) return;
  int squares[3];
  const int m = GroupSquares(group, squares);
  const int f = FirstSquare(group);
  int h = 0;
  for (int k = 0; k < m; ++k)
    if (Squares[squares[k]].Houses > h) h = Squares[squares[k]].Houses;
  const int64_t c = Squares[f].HouseCost;
  const int64_t money = Current().Money;
  int t = h - 1;
  for (int k = h; k >= 2; --k)
    if (money + (m * k * c) / 2 < 0) --t;
  if (t < 0) t = 0;
  if (t >= h) return;
  BuildGroup = group;
  BuildLevel = t;
  BuildSquare = f;
  BuildPlanIsSale = true;
  Emit({.Kind = TEventKind::Reason, .Player = CurrentPlayer,
        .Text = "sells buildings on " + SquareName(f) + "'s group down to " + std::to_string(t) +
                " to cover a debt of " + std::to_string(-money)});
  ScreenState = kBuildScreen;
  Timers().SetEnabled(TimerId::Timer_Build, true);
}

void Timer_BuildTimer() {
  int squares[3];
  const int m = GroupSquares(BuildGroup, squares);
  if (m == 0 || BuildLevel < 0 || BuildLevel > 5) {
    // No valid plan: stop without touching any street.
    BuildLevel = -1;
    Timers().SetEnabled(TimerId::Timer_Build, false);
    return;
  }
  int at = -1;
  for (int k = 0; k < m; ++k)
    if (squares[k] == BuildSquare) at = k;
  if (at < 0) {
    BuildSquare = squares[0];
    return;
  }
  TSquare& sq = Squares[BuildSquare];
  // The plan belongs to the player whose streets these are: after a cancelled
  // run the turn may have passed, and nobody else pays for them.
  const bool applies = sq.Owner == CurrentPlayer && (!BuildPlanIsSale || sq.Houses > BuildLevel);
  if (applies) {
    const int cost = LevelChangeCost(BuildSquare, BuildLevel);
    const int before = sq.Houses;
    AddMoney(Current().Money, -int64_t(cost));
    sq.Houses = static_cast<int8_t>(BuildLevel);
    TellLevelChange(BuildSquare, before, cost);
  }
  if (at == m - 1) {
    ScreenState = kBoardScreen;
    BuildLevel = -1;
    Timers().SetEnabled(TimerId::Timer_Build, false);
  } else {
    BuildSquare = squares[at + 1];
  }
}
