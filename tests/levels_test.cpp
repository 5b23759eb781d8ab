// The computer levels: the strong seat's trades, answers and money raising,
// the self-harm watch, and whole games of every level on the headless loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "computer/levels.h"
#include "computer/seat.h"
#include "computer/watch.h"
#include "computer_fixture.h"
#include "game/events.h"
#include "trade/proposal.h"
#include "trade/value.h"
#include "virtual_game.h"

namespace {

class TReasons : public IEventSink {
 public:
  std::vector<std::string> Texts;
  int Bankruptcies = 0;
  void OnEvent(const TGameEvent& e) override {
    if (e.Kind == TEventKind::Reason) Texts.push_back(e.Text);
    Bankruptcies += e.Kind == TEventKind::Bankrupt;
  }
};

class LevelsTest : public ComputerTest {
 protected:
  TReasons reasons;
  std::optional<TServicesScope> listening;

  void SetUp() override {
    ComputerTest::SetUp();
    listening.emplace(TServices{nullptr, nullptr, nullptr, nullptr, &reasons});
  }
  void TearDown() override {
    listening.reset();
    ComputerTest::TearDown();
  }
  static void Computer(int seat, TComputerLevel level) {
    Players[seat].IsHuman = false;
    SetComputerLevel(G, seat, level);
  }
};

// A seat with nothing left goes bankrupt once; on its later turns it passes
// without telling it again.
TEST_F(LevelsTest, ABankruptSeatIsToldOnce) {
  for (const TComputerLevel level : {TComputerLevel::Strong, TComputerLevel::Easy}) {
    Computer(1, level);
    Players[1].Bankrupt = false;
    Players[1].Money = -325;
    reasons = {};
    for (int turn = 0; turn < 2; ++turn) {
      CurrentPlayer = 1;
      BBKocka.Visible = BBKocka.Enabled = true;
      ComputerStep(G);
      EXPECT_TRUE(Players[1].Bankrupt);
      EXPECT_EQ(CurrentPlayer, 2);
    }
    EXPECT_EQ(reasons.Bankruptcies, 1) << LevelName(level);
    EXPECT_EQ(reasons.Texts, (std::vector<std::string>{
                                 "has nothing left to mortgage or sell against a debt of 325"}))
        << LevelName(level);
  }
}

// A jailed strong seat chooses by the board: out early to buy (the card
// first, the 100 only above its reserve), in while the bank has little left
// and the throw out would land on rivals' rents; the same when a restored
// game owes the choice. The standard and easy seats keep the standard order.
TEST_F(LevelsTest, StrongSeatChoosesInJailByTheBoard) {
  enum TBoard { Fresh, DearRents, CheapRents };
  const struct {
    const char* name;
    TComputerLevel level;
    TBoard board;
    bool card;
    int money;
    int32_t action;
    const char* why;
  } cases[] = {
      {"early", TComputerLevel::Strong, Fresh, false, 1500, kActPay, "pays 100 to leave jail: a throw"},
      {"early, a card", TComputerLevel::Strong, Fresh, true, 1500, kActCard, "uses its escape pod: a throw"},
      {"early, short", TComputerLevel::Strong, Fresh, false, 120, kActWait,
       "waits in jail: 100 would cut into its reserve of "},
      {"late, dear", TComputerLevel::Strong, DearRents, true, 1500, kActWait, "waits in jail: a throw"},
      {"late, cheap", TComputerLevel::Strong, CheapRents, false, 1500, kActPay, "pays 100 to leave jail: a throw"},
      {"standard, late, dear", TComputerLevel::Standard, DearRents, false, 1500, kActPay,
       "pays 100 to leave jail: it has the money"},
      {"easy, late, dear", TComputerLevel::Easy, DearRents, false, 1500, kActPay,
       "pays 100 to leave jail: it has the money"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < 40; ++s) {
      Squares[s].Owner = 0;
      Squares[s].Sold = false;
      Squares[s].Houses = 0;
      Squares[s].Mortgaged = false;
      if (c.board != Fresh && BoardSquare(s).Price > 0)
        Give(s, 1, c.board == DearRents && (s == 16 || s == 18 || s == 19) ? 3 : 0,
             c.board == CheapRents);
    }
    Computer(2, c.level);
    Players[2].Position = 10;
    Players[2].InJail = true;
    Players[2].JailTurns = 3;
    Players[2].HasJailCard = c.card;
    Players[2].Money = c.money;
    CurrentPlayer = 1;
    BBNextClick(G);
    EXPECT_EQ(ComputerAction, c.action);
    EXPECT_TRUE(On(TimerId::TimerComputer));
    ASSERT_FALSE(reasons.Texts.empty());
    EXPECT_EQ(reasons.Texts.back().rfind(c.why, 0), 0u) << reasons.Texts.back();
    // What a load leaves: the offer on the buttons, no press pending.
    ComputerAction = kActNone;
    timers.SetEnabled(TimerId::TimerComputer, false);
    ComputerStep(G);
    EXPECT_EQ(ComputerAction, c.action);
    TimerComputerTimer(G);
    EXPECT_EQ(Players[2].InJail, c.action == kActWait);
  }
}

// Buy offered with 150 left after it: the easy seat keeps its money (and
// says so once), the others buy.
TEST_F(LevelsTest, OnlyTheEasySeatKeepsItsMoneyFromATightPurchase) {
  for (const TComputerLevel level : kComputerLevels) {
    SCOPED_TRACE(LevelName(level));
    Computer(1, level);
    reasons = {};
    timers.SetEnabled(TimerId::TimerComputer, false);
    ComputerAction = kActNone;
    Players[1].Position = 6;
    Players[1].Money = 250;
    BBKocka.Visible = BBNext.Visible = false;
    BBBuyLand.Visible = BBBuyLand.Enabled = true;
    ComputerStep(G);
    ComputerStep(G);
    if (level == TComputerLevel::Easy) {
      EXPECT_EQ(ComputerAction, kActNone);
      EXPECT_EQ(reasons.Texts, std::vector<std::string>{"keeps its money rather than buy Square 6"});
    } else {
      EXPECT_EQ(ComputerAction, kActBuyLand);
      ASSERT_EQ(reasons.Texts.size(), 1u);
      EXPECT_EQ(reasons.Texts[0].rfind("buys Square 6", 0), 0u) << reasons.Texts[0];
    }
  }
}

// A person's seat keeps the level chosen for it last, but nothing decides
// for the person: no jail choice, no step of its turn, no list of its own.
TEST_F(LevelsTest, NoStrategyDecidesForAPerson) {
  for (const TComputerLevel level : kComputerLevels) {
    SCOPED_TRACE(LevelName(level));
    SetComputerLevel(G, 2, level);
    Players[2].IsHuman = true;
    EXPECT_EQ(SeatStrategy(G, 2), nullptr);
    Give(21, 2);
    Give(23, 2);
    Give(24, 2);
    Give(25, 2, 0, true);
    Players[2].InJail = true;
    Players[2].JailTurns = 3;
    Players[2].HasJailCard = true;
    Players[2].Money = 1500;
    CurrentPlayer = 1;
    BBNextClick(G);
    ASSERT_EQ(CurrentPlayer, 2);
    ComputerStep(G);
    EXPECT_EQ(ComputerAction, kActNone);
    EXPECT_FALSE(On(TimerId::TimerComputer));

    BBWaitClick(G);
    BBNext.Enabled = true;
    ComputerStep(G);
    EXPECT_EQ(ComputerAction, kActNone);
    EXPECT_FALSE(On(TimerId::TimerComputer) || On(TimerId::Timer_Build));
    BBTradeClick(G);
    EXPECT_EQ(ScreenState, kTradeScreen);
    EXPECT_EQ(TradeOffer.Side[0].Count, 0);
    EXPECT_FALSE(On(TimerId::Timer_Mortgage) || On(TimerId::Timer_Propose));
    EXPECT_TRUE(reasons.Texts.empty());
    ScreenState = kBoardScreen;
  }
}

TEST_F(LevelsTest, StrongSeatBuysTheStreetThatCompletesItsGroup) {
  Computer(1, TComputerLevel::Strong);
  Computer(2, TComputerLevel::Standard);
  Give(21, 1);
  Give(23, 1);
  Give(24, 2);
  Players[1].Money = Players[2].Money = 1500;
  AtEndOfTurn();
  BBNext.Enabled = true;
  ComputerStep(G);
  ASSERT_EQ(ComputerAction, kActTrade);
  ASSERT_EQ(reasons.Texts.size(), 1u);
  EXPECT_NE(reasons.Texts[0].find("offers P2 "), std::string::npos) << reasons.Texts[0];
  TimerComputerTimer(G);
  // Priced by the partner's own table: what it loses with the street.
  const int32_t asked = TradeValue(G, 2, 1, 5).LossValue;
  ASSERT_EQ(ScreenState, kTradeScreen);
  EXPECT_TRUE(On(TimerId::Timer_Propose));
  EXPECT_TRUE(ComputerAccepts);
  EXPECT_EQ(TradeOffer.Side[1].Player, 2);
  EXPECT_EQ(TradeOffer.Side[0].Money, (asked + 9) / 10 * 10);
  TSelfHarmWatch watch;
  watch.Before(G);
  Timer_ProposeTimer(G);
  EXPECT_EQ(watch.After(G), "");
  EXPECT_EQ(Squares[24].Owner, 1);
  EXPECT_EQ(Players[2].Money, 1500 + TradeOffer.Side[0].Money);
  EXPECT_EQ(ScreenState, kBoardScreen);

  // The standard seat in the same place proposes nothing and ends its turn.
  Give(24, 2);
  SetComputerLevel(G, 1, TComputerLevel::Standard);
  Timers().SetEnabled(TimerId::TimerComputer, false);
  ComputerAction = kActNone;
  AtEndOfTurn();
  BBNext.Enabled = true;
  Players[1].Money = 150;  // nothing to build either
  ComputerStep(G);
  EXPECT_EQ(ComputerAction, kActNext);
}

// A person's offer to a strong seat: answered by the seat's valuation,
// never for all of its cash.
TEST_F(LevelsTest, StrongPartnerAnswersByItsValuation) {
  Computer(2, TComputerLevel::Strong);
  Give(5, 2);    // a lone starport
  Give(21, 1);
  Give(23, 1);
  Give(24, 2);   // the street that completes the person's group
  Players[1].Money = 3000;
  Players[2].Money = 400;
  struct TCase {
    const char* what;
    int square;
    int personPays, partnerPays;
    bool accepts;
  } cases[] = {
      {"a good price for the starport", 5, 500, 0, true},
      {"too little for the starport", 5, 150, 0, false},
      {"the price of the street that completes the person's group", 24, 300, 0, false},
      {"all of its cash for the person's money", -1, 500, 400, false},
      {"most of its cash for more money", -1, 500, 390, true},
  };
  for (const TCase& c : cases) {
    OpenTradeScreen(G);
    TradeOffer.Side[1].Player = 2;
    PartnerIsComputer = true;
    if (c.square >= 0) {
      ASSERT_TRUE(AddToOffer(G, c.square, 2)) << c.what;
    }
    if (c.personPays) TradeOffer.Side[0].Money = c.personPays;
    if (c.partnerPays) TradeOffer.Side[1].Money = c.partnerPays;
    ComputerPropose(G);
    EXPECT_EQ(ComputerAccepts, c.accepts) << c.what;
    Timers().SetEnabled(TimerId::Timer_Propose, false);
  }
}

// In debt: loose squares are mortgaged first, then buildings sold, and the
// seat gives up only when nothing is left.
TEST_F(LevelsTest, StrongSeatRaisesMoneyLooseSquaresFirst) {
  Computer(1, TComputerLevel::Strong);
  Give(12, 1);                                // a utility
  for (int s : {1, 3}) Give(s, 1, 2);         // a built group
  Players[1].Money = -60;
  ComputerStep(G);
  ASSERT_EQ(ComputerAction, kActTrade);
  TimerComputerTimer(G);
  ASSERT_FALSE(reasons.Texts.empty());
  EXPECT_EQ(reasons.Texts.back(), "mortgages Square 12 to cover a debt of 60");
  ASSERT_EQ(TradeOffer.Side[0].Count, 1);
  EXPECT_EQ(TradeOffer.Side[0].Squares[0], 12);
  Timer_MortgageTimer(G);
  EXPECT_EQ(Players[1].Money, 15);
  ASSERT_TRUE(Squares[12].Mortgaged);

  Timers().SetEnabled(TimerId::TimerComputer, false);
  Players[1].Money = -40;
  ComputerStep(G);
  ASSERT_FALSE(reasons.Texts.empty());
  EXPECT_EQ(reasons.Texts.back(), "sells buildings on Square 1's group down to 1 to cover a debt of 40");
  EXPECT_EQ(ScreenState, kBuildScreen);
  EXPECT_TRUE(BuildPlanIsSale);

  ScreenState = kBoardScreen;
  for (int s : {1, 3}) Give(s, 1, 0, true);
  Players[1].Money = -40;
  ComputerStep(G);
  EXPECT_TRUE(Players[1].Bankrupt);
  EXPECT_EQ(Squares[12].Owner, 0);
}

TEST_F(LevelsTest, WatchFindsEachSelfHarm) {
  Computer(2, TComputerLevel::Standard);
  Computer(3, TComputerLevel::Strong);
  TSelfHarmWatch watch;

  // A trade of all of the partner's cash, as a person could offer it.
  Give(24, 1);
  Give(21, 2);
  Give(23, 2);
  Players[1].Money = 100;
  Players[2].Money = 700;
  OpenTradeScreen(G);
  TradeOffer.Side[1].Player = 2;
  PartnerIsComputer = true;
  AddToOffer(G, 24, 1);
  TradeOffer.Side[1].Money = 700;
  Timers().SetEnabled(TimerId::Timer_Propose, true);
  watch.Before(G);
  SettleTrade(G);
  EXPECT_NE(watch.After(G).find("trades all of its cash"), std::string::npos);
  Timers().SetEnabled(TimerId::Timer_Propose, false);
  ScreenState = kBoardScreen;

  // A building it cannot pay for.
  Give(6, 3);
  Give(8, 3);
  Give(9, 3);
  watch.Before(G);
  Squares[6].Houses = 1;
  Players[3].Money = -10;
  EXPECT_NE(watch.After(G).find("without the money"), std::string::npos);

  // A bankruptcy while a square could still be mortgaged.
  Squares[6].Houses = 0;
  watch.Before(G);
  Players[3].Bankrupt = true;
  EXPECT_NE(watch.After(G).find("went bankrupt with square 6 unmortgaged"), std::string::npos);
}

struct TLineUp {
  const char* name;
  TComputerLevel seats[4];
};

// Whole games on the loop with the watch on every tick; a strong table
// finishes some of its games.
TEST(LevelGames, NoLevelHarmsItself) {
  using enum TComputerLevel;
  const TLineUp lineUps[] = {
      {"strong alone", {Strong, Strong, Strong, Strong}},
      {"strong among standard", {Standard, Strong, Standard, Standard}},
      {"easy among strong and standard", {Easy, Strong, Easy, Standard}},
  };
  for (const TLineUp& l : lineUps) {
    int ended = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      TVirtualGame game(seed);
      game.NewComputerGame();
      for (int p = 1; p <= 4; ++p) SetComputerLevel(G, p, l.seats[p - 1]);
      TSelfHarmWatch watch;
      TimerId fired{};
      int turns = 0;
      for (int current = CurrentPlayer; turns < 4 * 300;) {
        int alive = 0;
        for (int p = 1; p <= 4; ++p) alive += !Players[p].Bankrupt;
        if (alive <= 1) {
          ++ended;
          break;
        }
        watch.Before(G);
        ASSERT_TRUE(game.Step(fired)) << l.name << " seed " << seed;
        const std::string harm = watch.After(G);
        ASSERT_EQ(harm, "") << l.name << " seed " << seed << " turn " << turns;
        if (CurrentPlayer != current) ++turns, current = CurrentPlayer;
      }
    }
    if (l.seats[0] == Strong) {
      EXPECT_GT(ended, 0) << l.name;
    }
  }
}

}  // namespace

namespace {

// A strong seat's offer to a person waits on the trade screen for the
// answer, unchanged by anything else the person clicks; the answer settles
// it or leaves the board as it was, and the seat does not ask again.
TEST(PendingProposal, APersonAnswersAStrongSeatsOffer) {
  for (const bool accept : {true, false}) {
    TVirtualGame game(11);
    game.NewComputerGame();
    SetComputerLevel(G, 1, TComputerLevel::Strong);
    Players[2].IsHuman = true;
    GiveSquare(21, 1);
    GiveSquare(23, 1);
    GiveSquare(24, 2);
    TimerId fired{};
    for (int i = 0; i < 20000 && !PendingProposal(G).Active; ++i) ASSERT_TRUE(game.Step(fired));
    ASSERT_TRUE(PendingProposal(G).Active);
    EXPECT_EQ(CurrentPlayer, 1);
    EXPECT_EQ(ScreenState, kTradeScreen);
    const TTradeOffer offered = TradeOffer;
    EXPECT_EQ(offered.Side[1].Player, 2);
    EXPECT_EQ(offered.Side[0].Money, (TradeValue(G, 2, 1, 5).LossValue + 9) / 10 * 10);
    const int32_t money1 = Players[1].Money, money2 = Players[2].Money;

    // Time passes and other controls change nothing: the offer waits.
    for (const TCommand c : {TCommand{TControl::TradeMoney, 500, 2}, TCommand{TControl::TradeSquare, 21},
                             TCommand{TControl::TradePartner, 1}, TCommand{TControl::BankList, 1}})
      game.Loop->Apply(c);
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(game.Step(fired));
    EXPECT_TRUE(PendingProposal(G).Active);
    EXPECT_EQ(std::memcmp(&TradeOffer, &offered, sizeof offered), 0);

    game.Loop->Apply({accept ? TControl::ProposalAccept : TControl::ProposalDecline});
    EXPECT_FALSE(PendingProposal(G).Active);
    EXPECT_EQ(ScreenState, kBoardScreen);
    EXPECT_EQ(Squares[24].Owner, accept ? 1 : 2);
    EXPECT_EQ(Players[2].Money, accept ? money2 + offered.Side[0].Money : money2);
    EXPECT_EQ(Players[1].Money, accept ? money1 - offered.Side[0].Money : money1);
    // The seat's turn goes on to its end without asking again.
    for (int i = 0; i < 20000 && CurrentPlayer == 1; ++i) {
      ASSERT_TRUE(game.Step(fired));
      ASSERT_FALSE(PendingProposal(G).Active);
    }
    EXPECT_EQ(CurrentPlayer, 2);
  }
}

}  // namespace

namespace {

// The game's one reset forgets the levels and an offer waiting for its
// answer, so no test or tournament game inherits them.
TEST(ResetGame, ForgetsTheLevelsAndAPendingOffer) {
  ResetGame();
  SetComputerLevel(G, 2, TComputerLevel::Strong);
  SetComputerLevel(G, 3, TComputerLevel::Easy);
  OpenProposal(G, TradeOffer);
  ResetGame();
  EXPECT_EQ(ComputerLevel(G, 2), TComputerLevel::Standard);
  EXPECT_EQ(ComputerLevel(G, 3), TComputerLevel::Standard);
  EXPECT_FALSE(PendingProposal(G).Active);
}

}  // namespace
