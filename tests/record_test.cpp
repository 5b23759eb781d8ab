// The game's record: events told by the rules as they happen, in words in the
// log, and the statistics sampled from them, on scripted games on the loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "computer/computer.h"
#include "game/eventtext.h"
#include "game/record.h"
#include "give_square.h"
#include "trade/offer.h"
#include "virtual_game.h"

namespace {

struct RecordTest : ::testing::Test {
  TVirtualGame game{1};

  void SetUp() override {
    game.NewComputerGame();
    game.Loop->BeginRecord();
  }

  const std::vector<std::string>& Log() { return game.Loop->Log().Lines(); }

  // Ticks until the log holds `line` `times` times (bounded); whether it did.
  bool RunUntilLogged(const std::string& line, int times = 1, int maxTicks = 20000) {
    for (int i = 0; i < maxTicks; ++i) {
      if (std::count(Log().begin(), Log().end(), line) >= times) return true;
      TimerId fired;
      if (!game.Step(fired)) return false;
    }
    return false;
  }

  // The log's lines from the first `first` onwards, in order, with others between.
  bool LoggedInOrder(const std::vector<std::string>& lines) {
    auto at = Log().begin();
    for (const std::string& line : lines) {
      at = std::find(at, Log().end(), line);
      if (at == Log().end()) return false;
      ++at;
    }
    return true;
  }

  std::string Dump() {
    std::string all;
    for (const std::string& l : Log()) all += l + "\n";
    return all;
  }
};

// Three scripted turns: a rent, a Chance card, a purchase with the computer's reason.
TEST_F(RecordTest, TurnsAreToldWithNamesAndAmounts) {
  GiveSquare(3, 2);
  game.Random.PushDice(1, 2);  // C1: 0 -> 3, C2's street
  game.Random.PushDice(3, 4);  // C2: 0 -> 7, Chance
  game.Random.Push(IRandom::Purpose::Card, 10);
  game.Random.PushDice(2, 3);  // C3: 0 -> 5, a starport for sale
  ASSERT_TRUE(RunUntilLogged("C4's turn")) << Dump();
  EXPECT_TRUE(LoggedInOrder({
      "C1's turn",
      "C1 throws 3",
      "C1 moves to Square 3",
      "C1 pays C2 4 rent for Square 3",
      "C2's turn",
      "C2 throws 7",
      "C2 moves to Square 7",
      "C2 draws a Chance card: Speeding through the asteroid belt: pay 15 into the parking pot.",
      "C3's turn",
      "C3 throws 5",
      "C3 buys Square 5: it can pay 200 and keep 1300",
      "C3 buys Square 5 for 200",
      "C4's turn",
  })) << Dump();

  const TGameStats& stats = game.Loop->Stats();
  EXPECT_EQ(stats.Players[1].RentPaid, 4);
  EXPECT_EQ(stats.Players[2].RentReceived, 4);
  EXPECT_EQ(stats.BestSquare(2), 3);
  EXPECT_EQ(stats.BestSquare(1), -1);
  // One sample at the start and one at each turn after it; the last one is C4's.
  EXPECT_EQ(stats.Turns, 4);
  ASSERT_EQ(stats.Samples.size(), 5u);
  EXPECT_EQ(stats.Samples.back().Cash[2], 1500 + 4 - 15);
  EXPECT_EQ(stats.Samples.back().Worth[3], 1500);  // 1300 and the starport at its price
}

// A computer in debt tells why it mortgages, then the mortgage; with nothing
// left it goes bankrupt, and the last seat standing is the winner.
TEST_F(RecordTest, DebtMortgageBankruptcyAndWinner) {
  GiveSquare(1, 1);
  Players[1].Money = -20;
  ASSERT_TRUE(RunUntilLogged("C1 mortgages Square 1 for 30")) << Dump();
  EXPECT_TRUE(LoggedInOrder({"C1 mortgages Square 1 to cover a debt of 20",
                             "C1 mortgages Square 1 for 30"}))
      << Dump();

  Players[3].Bankrupt = Players[4].Bankrupt = true;
  Players[1].Money = -500;  // after the mortgage nothing is left
  ASSERT_TRUE(RunUntilLogged("C2 wins: every other seat is bankrupt")) << Dump();
  EXPECT_TRUE(LoggedInOrder({"C1 has nothing left to mortgage or sell against a debt of 500",
                             "C1 goes bankrupt; everything goes back to the bank",
                             "C2 wins: every other seat is bankrupt"}))
      << Dump();
  EXPECT_EQ(game.Loop->Stats().Winner, 2);

  // A bankrupt seat keeps its turns, and is not told bankrupt again.
  const auto turns = std::count(Log().begin(), Log().end(), "C2's turn");
  ASSERT_TRUE(RunUntilLogged("C2's turn", int(turns) + 2)) << Dump();
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "C1 goes bankrupt; everything goes back to the bank"), 1) << Dump();
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "C2 wins: every other seat is bankrupt"), 1) << Dump();
}

// A trade names what changed hands both ways; a computer partner tells its answer.
TEST_F(RecordTest, TradesAndTheComputersAnswer) {
  Players[1].IsHuman = true;
  Players[1].Name = "Ann";
  GiveSquare(1, 1);
  GiveSquare(3, 1);
  GiveSquare(6, 2);
  ResetTradeOffer(G, 1);
  TradeOffer.Side[1].Player = 2;
  ASSERT_TRUE(AddToOffer(G, 1, 1));
  ASSERT_TRUE(AddToOffer(G, 3, 1));
  ASSERT_TRUE(AddOfferMoney(G, 1, 100));
  ASSERT_TRUE(AddToOffer(G, 6, 2));
  SettleTrade(G);
  EXPECT_EQ(Log().back(), "Ann trades with C2: gives Square 1, Square 3 and 100 for Square 6");

  // Nothing offered for a square: the computer declines, and says why in
  // words that show none of its figures.
  ResetTradeOffer(G, 1);
  TradeOffer.Side[1].Player = 2;
  PartnerIsComputer = true;
  ASSERT_TRUE(AddToOffer(G, 1, 2));
  ComputerPropose(G);
  ASSERT_FALSE(ComputerAccepts);
  EXPECT_EQ(Log().back(), "C2 declines Ann's offer: Square 1 is worth more to it than what Ann offers");
  ASSERT_TRUE(AddToOffer(G, 3, 2));
  ASSERT_TRUE(AddOfferMoney(G, 2, 100));
  ComputerPropose(G);
  EXPECT_EQ(Log().back(), "C2 declines Ann's offer: Square 1, Square 3 and 100 are worth more to it than what Ann offers");
  ASSERT_TRUE(AddOfferMoney(G, 1, 1000));
  ComputerPropose(G);
  ASSERT_TRUE(ComputerAccepts);
  EXPECT_EQ(Log().back(), "C2 accepts Ann's offer: it gets at least as much as it gives");
}

// A press that did nothing and another machine's words are said at the
// screen, but they are not what happened in the game.
TEST(Record, RefusalsAndNoticesStayOutOfTheLog) {
  TGameLog log;
  log.Note(G, {.Kind = TEventKind::Refused, .Player = 1, .Value = int(TWhyNot::ThrowFirst)});
  log.Note(G, {.Kind = TEventKind::Notice, .Text = "It is Ann's turn"});
  EXPECT_EQ(log.Count(), 0u);
  log.Note(G, {.Kind = TEventKind::NoRent, .Player = 1, .Other = 2, .Square = 11});
  EXPECT_EQ(log.Count(), 1u);
}

// Net worth counts a mortgaged square at half its price and buildings at cost.
TEST(NetWorth, CashSquaresMortgagesAndBuildings) {
  ResetGame();
  Players[1].Money = 1000;
  for (int s = 0; s < 40; ++s) WriteBoardTableSquare(s, Squares[s]);
  GiveSquare(1, 1, 2);                 // 60 and two domes of 50
  GiveSquare(5, 1, 0, true);           // starport 200, mortgaged: 100
  GiveSquare(6, 2);                    // another player's
  EXPECT_EQ(NetWorth(G, 1), 1000 + 60 + 100 + 100);
  EXPECT_EQ(NetWorth(G, 2), 100);
  EXPECT_EQ(NetWorth(G, 0), 0);
  ResetGame();
}

// The oldest lines go in batches: at every count, read now or only at the
// end, the log holds exactly the newest kKeep.
TEST(Record, LogDropsTheOldestInBatches) {
  const size_t k = TGameLog::kKeep;
  for (const bool readEach : {false, true}) {
    TGameLog log;
    for (size_t i = 0; i < 2 * k + 3; ++i) {
      log.Add("line " + std::to_string(i));
      const size_t want = std::min(i + 1, k);
      ASSERT_EQ(log.Count(), want) << i;
      if (readEach || i == k || i == 2 * k - 1 || i == 2 * k + 2) {
        ASSERT_EQ(log.Lines().size(), want) << i;
        EXPECT_EQ(log.Lines().front(), "line " + std::to_string(i + 1 - want)) << i;
        EXPECT_EQ(log.Lines().back(), "line " + std::to_string(i)) << i;
      }
    }
    log.Clear();
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
  }
}

// Long games: the log keeps its newest lines, the samples thin out but keep
// the first and the latest turn.
TEST(Record, LongGamesStayBounded) {
  ResetGame();
  TGameLog log;
  for (size_t i = 0; i < TGameLog::kKeep + 10; ++i) log.Add("line " + std::to_string(i));
  ASSERT_EQ(log.Lines().size(), TGameLog::kKeep);
  EXPECT_EQ(log.Lines().front(), "line 10");
  EXPECT_EQ(log.Lines().back(), "line " + std::to_string(TGameLog::kKeep + 9));

  TGameStats stats;
  stats.Reset(G);
  for (int t = 1; t <= int(3 * TGameStats::kKeep); ++t) stats.Note(G, {.Kind = TEventKind::TurnStarts});
  EXPECT_LE(stats.Samples.size(), TGameStats::kKeep);
  EXPECT_GT(stats.Samples.size(), TGameStats::kKeep / 4);
  EXPECT_EQ(stats.Samples.front().Turn, 0);
  EXPECT_EQ(stats.Samples.back().Turn, stats.Turns);
  EXPECT_TRUE(std::is_sorted(stats.Samples.begin(), stats.Samples.end(),
                             [](const TStatsSample& a, const TStatsSample& b) { return a.Turn < b.Turn; }));
  ResetGame();
}

// The words for what a table row alone does not show: missing names, the
// deck, the levels, the bank as creditor, the jail, a double that means
// nothing, the seat held or given up, and the two ways a square is no part
// of a trade.
TEST(DescribeEvent, Wording) {
  ResetGame();
  Players[1].Name = "Ann";
  Squares[11].Name = "Mars";
  struct Case {
    TGameEvent event;
    const char* text;
  };
  const Case cases[] = {
      {{.Kind = TEventKind::Throw, .Player = 1, .Amount = 1, .Value = 8},
       "Ann throws 8 (a double, which gives no extra throw)"},
      {{.Kind = TEventKind::NoRent, .Player = 1, .Other = 2, .Square = 11}, "Mars is mortgaged: Ann pays Player 2 no rent"},
      {{.Kind = TEventKind::PlayerLeft, .Player = 1, .Value = 60},
       "Ann left the network game: the seat is held 60 s for a return"},
      {{.Kind = TEventKind::PlayerLeft, .Player = 1}, "Ann has not come back: the seat is no longer held"},
      {{.Kind = TEventKind::PlayerBack, .Player = 1}, "Ann is back in the game"},
      {{.Kind = TEventKind::PlayerBack, .Player = 1, .Value = 1}, "The computer plays Ann's seat from now on"},
      {{.Kind = TEventKind::Refused, .Player = 1, .Other = 2, .Square = 11, .Value = int(TWhyNot::NotInTrade)},
       "Mars belongs to Player 2, who is not in this trade"},
      {{.Kind = TEventKind::Refused, .Player = 1, .Other = 0, .Square = 11, .Value = int(TWhyNot::NotInTrade)},
       "Nobody owns Mars"},
      {{.Kind = TEventKind::Rent, .Player = 1, .Other = 2, .Square = 11, .Amount = 10},
       "Ann pays Player 2 10 rent for Mars"},
      {{.Kind = TEventKind::Card, .Player = 1, .Square = 2, .Text = "Fuel refund."},
       "Ann draws a cargo card: Fuel refund."},
      {{.Kind = TEventKind::Build, .Player = 1, .Square = 11, .Amount = 500, .Value = 5},
       "Ann builds a station on Mars for 500"},
      {{.Kind = TEventKind::Sell, .Player = 1, .Square = 11, .Amount = 50, .Value = 1},
       "Ann sells buildings on Mars down to 1 dome for 50"},
      {{.Kind = TEventKind::Debt, .Player = 1, .Amount = 35}, "Ann owes 35 to the bank"},
      {{.Kind = TEventKind::PassStart, .Player = 1, .Amount = 200, .Value = 1},
       "Ann lands on Start and collects 200"},
      {{.Kind = TEventKind::JailWait, .Player = 1, .Value = 1}, "Ann waits in jail (1 turn left)"},
      {{.Kind = TEventKind::Parking, .Player = 1, .Square = 20}, "Ann finds the parking pot empty"},
      {{.Kind = TEventKind::Tax, .Player = 1, .Square = 4, .Amount = 200},
       "Ann pays 200 tax at square 4 into the parking pot"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeEvent(G, c.event), c.text);
  ResetGame();
}

}  // namespace
