// The easy level: plays worse on purpose but never absurdly. It raises
// money, answers offers, builds its lists and chooses in jail as the
// standard level does; it buys only with money to spare, builds low with a
// large reserve and never proposes a trade.
#include "computer/strategies.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "computer/computer.h"
#include "computer/measure.h"
#include "computer/press.h"
#include "game/eventtext.h"
#include "game/rules.h"

constexpr TEasySeat kEasySeat{};

constexpr int64_t kEasyReserve = 400;

// Only with 200 left after it; a declined square is told once.
bool TEasySeat::Buys(TGame& g) const {
  const int s = g.Current().Position;
  if (int64_t(g.Current().Money) - g.Squares[s].Price >= 200) return true;
  int& declined = g.Computer.Memo[size_t(g.CurrentPlayer)].Declined;
  if (declined != s) Reason(g, "keeps its money rather than buy " + SquareName(g, s));
  declined = s;
  return false;
}

void TEasySeat::EndTurn(TGame& g) const {
  if (CanUnmortgage(g)) {
    g.NeedMoney = false;
    Choose(g, kActTrade);
    return;
  }
  const TBuild b = BestBuild(g, g.CurrentPlayer, int64_t(g.Current().Money) - kEasyReserve, 2);
  if (b.Group != 0) {
    Reason(g, "builds " + LevelName(b.Level) + " on each of " + SquareName(g, FirstSquare(b.Group)) +
           "'s group: " + Amount(int64_t(g.Current().Money) - b.Cost - kEasyReserve) +
           " left above its reserve of " + Amount(kEasyReserve));
    StartBuild(g, b);
    return;
  }
  Choose(g, kActNext);
}
