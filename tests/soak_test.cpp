// Whole games between four computer seats on the game loop, headless, on a
// virtual clock: every timer fires in time order, and after every tick the
// board must be consistent and every change of the money total must be
// explained by a bank flow.
#include <gtest/gtest.h>

#include "tests/shared_game.h"
#include "game/money.h"
#include "virtual_game.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <iostream>
#include <sstream>

namespace {

// Whether the board is consistent; runs after every tick, so it builds no text
// (Describe() shows the board once something is wrong).
bool Consistent() {
  static const auto kGroupOf = [] {
    std::array<int, 40> g{};
    for (int s = 0; s < 40; ++s) g[size_t(s)] = SquareGroup(s);
    return g;
  }();
  int built[12] = {};
  for (int s = 0; s < 40; ++s) built[kGroupOf[size_t(s)]] += Squares[s].Houses;
  for (int s = 0; s < 40; ++s) {
    const TSquare& q = Squares[s];
    const int group = kGroupOf[size_t(s)];
    if (q.Owner < 0 || q.Owner > PlayerCount) return false;
    if (q.NotForSale && (q.Owner != 0 || !q.Sold)) return false;
    if (!q.NotForSale && q.Sold != (q.Owner != 0)) return false;
    if (q.Houses < 0 || q.Houses > 5) return false;
    if (q.Houses > 0 && (group < 1 || group > 8 || q.Owner == 0)) return false;
    if (q.Mortgaged && (q.Owner == 0 || built[group] > 0)) return false;
  }
  for (int p = 1; p <= 4; ++p)
    if (Players[p].Position < 0 || Players[p].Position > 39) return false;
  for (const TradeSide& side : TradeOffer.Side)
    if (side.Count < 0 || side.Count > 10) return false;
  return CurrentPlayer >= 1 && CurrentPlayer <= PlayerCount && ComputerAction >= kActNone &&
         ComputerAction <= kActTrade && BuildLevel >= -1 && BuildLevel <= 5;
}

std::string Describe() {
  std::ostringstream out;
  for (int s = 0; s < 40; ++s) {
    const TSquare& q = Squares[s];
    out << s << ":o" << int(q.Owner) << "s" << q.Sold << "h" << int(q.Houses) << "m" << q.Mortgaged
        << " ";
  }
  for (int p = 1; p <= 4; ++p) out << "| P" << p << " pos " << Players[p].Position << " $" << Players[p].Money;
  out << " | offer " << TradeOffer.Side[0].Count << "/" << TradeOffer.Side[1].Count << " current "
      << CurrentPlayer << " action " << ComputerAction << " build level " << BuildLevel;
  return out.str();
}

// What a tick may change and the checks read. Tables are copied byte for byte
// so that a tick that changed none of them is found by one comparison.
static_assert(std::is_trivially_copyable_v<TSquare> && std::is_trivially_copyable_v<TPlayer> &&
              std::is_trivially_copyable_v<TTradeOffer>);
struct TSnapshot {
  TSquare Squares[40];
  TPlayer Players[5];
  TTradeOffer Offer;
  int32_t CurrentPlayer, ParkingPot, ComputerAction, ChestCard, BuildLevel;
  int8_t PlayerCount;
  bool Moving;
  bool DiceVisible;

  bool SameTables(const TSnapshot& o) const {
    return std::memcmp(Squares, o.Squares, sizeof Squares) == 0 &&
           std::memcmp(Players, o.Players, sizeof Players) == 0 &&
           std::memcmp(&Offer, &o.Offer, sizeof Offer) == 0 && CurrentPlayer == o.CurrentPlayer &&
           ParkingPot == o.ParkingPot && ComputerAction == o.ComputerAction &&
           BuildLevel == o.BuildLevel;
  }
};

void Snap(TSnapshot& s) {
  std::memcpy(s.Squares, Squares, sizeof s.Squares);
  std::memcpy(s.Players, Players, sizeof s.Players);
  std::memcpy(&s.Offer, &TradeOffer, sizeof s.Offer);
  s.CurrentPlayer = CurrentPlayer;
  s.ParkingPot = ParkingPot;
  s.ComputerAction = ComputerAction;
  s.ChestCard = ChestDeck.Current;
  s.BuildLevel = BuildLevel;
  s.PlayerCount = PlayerCount;
  s.Moving = Moving;
  s.DiceVisible = BBKocka.Visible;
}

int64_t MoneyTotal(const TSnapshot& s) {
  int64_t total = s.ParkingPot;
  for (int p = 1; p <= s.PlayerCount; ++p) total += s.Players[p].Money;
  return total;
}

// The money that enters or leaves the game between two states (the bank's
// flows); transfers between players and into or out of the pot add nothing.
// Flows are read off the state: purchases, level changes, mortgages and jail
// payments change squares or jail flags, Start money changes the position, and
// the paying chest cards are named by the card that OK took off the display.
int64_t BankFlow(const TSnapshot& before, const TSnapshot& after, TimerId fired) {
  int64_t flow = 0;
  for (int s = 0; s < 40; ++s) {
    const TSquare& a = before.Squares[s];
    const TSquare& b = after.Squares[s];
    if (a.Owner == 0 && b.Owner != 0) flow -= a.Price;
    if (a.Houses != b.Houses && b.Owner != 0) {
      int64_t cost = int64_t(b.Houses - a.Houses) * a.HouseCost;
      if (b.Houses < a.Houses) cost /= 2;
      flow -= cost;
    }
    if (a.Owner != 0 && a.Owner == b.Owner && a.Mortgaged != b.Mortgaged)
      flow += (b.Mortgaged ? 1 : -1) * int64_t(a.Price / 2);
  }
  const int c = before.CurrentPlayer;
  const TPlayer& pa = before.Players[c];
  const TPlayer& pb = after.Players[c];
  if (fired == TimerId::DXTimer && before.Moving) {
    if (pa.Position == 39 && pb.Position == 0 && !pb.InJail) flow += 200;
    if (!after.Moving && pb.Position == 0) flow += 200;
  }
  if (fired == TimerId::TimerComputer && before.ComputerAction == kActOK) {
    switch (before.ChestCard) {
      case 2: case 5: flow += 100; break;
      case 6: flow += 10; break;
      case 8: flow += 20; break;
      case 9: flow += 25; break;
      default: break;
    }
  }
  // Leaving jail by paying: the jail flags clear, the card is kept, and the
  // player throws (a third Wait leaves Dice hidden).
  for (int p = 1; p <= before.PlayerCount; ++p) {
    const TPlayer& x = before.Players[p];
    const TPlayer& y = after.Players[p];
    if (x.InJail && !y.InJail && x.HasJailCard == y.HasJailCard && after.DiceVisible &&
        after.CurrentPlayer == p)
      flow -= 100;
  }
  return flow;
}

bool Alive(int p) { return !(Players[p].Bankrupt && Players[p].Money < 0); }

struct TGameResult {
  int64_t turns = 0;
  int64_t builds = 0, bankLists = 0, bankruptcies = 0;
  int64_t longestTurnMs = 0;
  std::string failure;
};

// A turn of a computer takes a few dozen seconds at most: a throw, a walk, a
// card, a purchase, mortgage lists and a build run per group, 2 to 2.5 s each.
constexpr int64_t kTurnLimitMs = 10 * 60 * 1000;

TGameResult PlayGame(uint64_t seed, int64_t maxTurns) {
  TGameResult result;
  TVirtualGame game(seed);
  const TVirtualClock& clock = game.Clock;
  game.NewComputerGame();

  int64_t turnStart = 0;
  TimerId fired{};
  static TSnapshot before, after;
  while (result.turns < maxTurns) {
    int alive = 0;
    for (int p = 1; p <= PlayerCount; ++p) alive += Alive(p);
    if (alive < 2) break;
    Snap(before);
    if (!game.Step(fired)) {
      result.failure = "no timer left running";
      break;
    }
    Snap(after);
    result.builds += fired == TimerId::Timer_Build;
    result.bankLists += fired == TimerId::Timer_Mortgage;
    result.bankruptcies += !before.Players[before.CurrentPlayer].Bankrupt &&
                           after.Players[before.CurrentPlayer].Bankrupt;
    // The board was consistent before the tick: unchanged tables stay so.
    if (after.SameTables(before) && after.CurrentPlayer == before.CurrentPlayer &&
        clock.Now() - turnStart <= kTurnLimitMs)
      continue;
    std::string bad = Consistent() ? "" : "inconsistent board; ";
    const int64_t flow = BankFlow(before, after, fired);
    const int64_t delta = MoneyTotal(after) - MoneyTotal(before);
    if (delta != flow)
      bad += "money total moved by " + std::to_string(delta) + ", bank flows " + std::to_string(flow) +
             " after " + TimerName(fired) + "; ";
    if (CurrentPlayer != before.CurrentPlayer) {
      ++result.turns;
      result.longestTurnMs = std::max(result.longestTurnMs, clock.Now() - turnStart);
      turnStart = clock.Now();
    }
    if (clock.Now() - turnStart > kTurnLimitMs)
      bad += "turn of player " + std::to_string(CurrentPlayer) + " runs past the limit; ";
    if (!bad.empty()) {
      result.failure = "seed " + std::to_string(seed) + " at " + std::to_string(clock.Now()) +
                       " ms: " + bad + "\n" + Describe();
      break;
    }
  }
  return result;
}

TEST(SoakTest, FourComputerSeatsPlayConsistentGames) {
  constexpr int64_t kTurnsWanted = 100000;
  constexpr int64_t kTurnsPerGame = 1000;
  int64_t turns = 0, longest = 0, builds = 0, bankLists = 0, bankruptcies = 0;
  int games = 0;
  for (uint64_t seed = 1; turns < kTurnsWanted; ++seed) {
    const TGameResult r = PlayGame(seed, kTurnsPerGame);
    ASSERT_EQ(r.failure, "");
    turns += r.turns;
    longest = std::max(longest, r.longestTurnMs);
    builds += r.builds;
    bankLists += r.bankLists;
    bankruptcies += r.bankruptcies;
    ++games;
    ASSERT_LT(games, 100000) << "games end before their turns add up";
  }
  EXPECT_GE(turns, kTurnsWanted);
  // The games must reach the computer's money decisions, not just walk around.
  EXPECT_GT(builds, 0);
  EXPECT_GT(bankLists, 0);
  EXPECT_GT(bankruptcies, 0);
  std::cout << turns << " turns in " << games << " games; longest turn " << longest
            << " ms; build steps " << builds << ", bank lists " << bankLists << ", bankruptcies "
            << bankruptcies << "\n";
  RecordProperty("games", games);
  RecordProperty("longest_turn_ms", static_cast<int>(longest));
}

}  // namespace

namespace {

// The endless game in short: seats already at the money bounds keep playing,
// and every tick leaves Money and the pot within them.
TEST(SoakTest, SeatsAtTheMoneyBoundsStayWithinThem) {
  TVirtualGame game(3);
  game.NewComputerGame();
  Players[1].Money = kMoneyLimit - 100;
  Players[2].Money = kMoneyLimit;
  Players[3].Money = -kMoneyLimit + 30;  // bankrupt: pays the chest's collections for ever
  Players[3].Bankrupt = true;
  ParkingPot = kMoneyLimit - 50;
  int64_t turns = 0;
  TimerId fired{};
  for (int32_t current = CurrentPlayer; turns < 400 && game.Step(fired);) {
    for (int p = 1; p <= 4; ++p) {
      ASSERT_LE(Players[p].Money, kMoneyLimit) << p;
      ASSERT_GE(Players[p].Money, -kMoneyLimit) << p;
    }
    ASSERT_GE(ParkingPot, 0);
    ASSERT_LE(ParkingPot, kMoneyLimit);
    if (CurrentPlayer != current) ++turns;
    current = CurrentPlayer;
  }
  EXPECT_EQ(turns, 400);
}

}  // namespace
