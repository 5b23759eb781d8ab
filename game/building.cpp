#include "game/game.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"

void TellLevelChange(TGame& g, int square, int before, int cost) {
  const int level = g.Squares[square].Houses;
  if (level == before) return;
  g.Emit({.Kind = level > before ? TEventKind::Build : TEventKind::Sell, .Player = g.CurrentPlayer,
        .Square = square, .Amount = cost < 0 ? -cost : cost, .Value = level});
}

int GroupHouses(TGame& g, int group) {
  int squares[3];
  int n = GroupSquares(group, squares);
  int sum = 0;
  for (int k = 0; k < n; ++k) sum += g.Squares[squares[k]].Houses;
  return sum;
}

// A sale refunds half, truncated toward zero.
int LevelChangeCost(TGame& g, int square, int level) {
  if (square < 0 || square > 39) return 0;
  const TSquare& sq = g.Squares[square];
  int cost = (level - sq.Houses) * sq.HouseCost;
  if (level < sq.Houses) cost /= 2;
  return cost;
}

// A sale is always allowed; a purchase (or the free choice of the current
// level) needs the money in hand.
bool HumanMayChangeLevel(TGame& g, int square, int level) {
  if (level < 0 || level > 5 || !IsStreet(square)) return false;
  int cost = LevelChangeCost(g, square, level);
  return cost < 0 || cost <= g.Current().Money;
}

// Only streets carry buildings; any other square or level is left as it is.
void ApplyLevelChange(TGame& g, int square, int level) {
  if (level < 0 || level > 5 || !IsStreet(square)) return;
  const int cost = LevelChangeCost(g, square, level);
  const int before = g.Squares[square].Houses;
  AddMoney(g.Current().Money, -int64_t(cost));
  g.Squares[square].Houses = static_cast<int8_t>(level);
  TellLevelChange(g, square, before, cost);
}
