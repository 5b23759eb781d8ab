/*
 * Plays single turns by hand: dice are queued, the button handlers are called directly, and the
 * token is walked step by step without a running clock. The checks cover the walk, start money,
 * jail, passing the turn and the button flags that follow each of these. Cases that need a clean
 * board call StartGame again, since the game is shared.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

using Turn = RulesTest;

TEST_F(Turn, ThrowSetsTargetAndWalksOneSquarePerStep) {
  Players[1].Position = 3;
  random.PushDice(4, 2);
  BBKockaClick(G);
  EXPECT_EQ(Die1, 4);
  EXPECT_EQ(Die2, 2);
  EXPECT_EQ(DiceTotal, 6);
  EXPECT_EQ(MoveTarget, 9);
  EXPECT_TRUE(Moving);
  // One step takes the token from 3 to 4, and Walk then reports the remaining five to 9. The timer
  // runs at 300 while walking and drops back to 30 on arrival.
  WalkStep(G);
  EXPECT_EQ(Players[1].Position, 4);
  EXPECT_EQ(timers.Interval(TimerId::DXTimer), 300);
  EXPECT_EQ(Walk(), 5);
  EXPECT_EQ(Players[1].Position, 9);
  EXPECT_FALSE(Moving);
  EXPECT_EQ(timers.Interval(TimerId::DXTimer), 30);
  // Player 1's token is placed anew on each of the six steps.
  EXPECT_EQ(view.Placed, std::vector<int>(6, 1));
}

TEST_F(Turn, StartMoneyWhenPassingAndLanding) {
  struct Case { int from, a, b, to, gain; bool chanceDealt; };
  // 38 + 2 and 29 + 11 both end on 0 and bring 400, while 35 + 12 goes past it to 7 and brings
  // only 200.
  const Case rows[] = {
      {38, 1, 1, 0, 400, false},
      {35, 6, 6, 7, 200, true},
      {29, 5, 6, 0, 400, false},
      {20, 3, 4, 27, 0, false},
  };
  for (const Case& c : rows) {
    StartGame(2);
    Players[1].Position = c.from;
    Throw(c.a, c.b);
    EXPECT_EQ(Players[1].Position, c.to) << c.from;
    EXPECT_EQ(Players[1].Money, 1500 + c.gain) << c.from;
    EXPECT_EQ(ChanceDeck.Current > 0, c.chanceDealt) << c.from;
  }
}

TEST_F(Turn, EqualDiceGiveNoSecondThrow) {
  Throw(3, 3);
  EXPECT_EQ(Players[1].Position, 6);
  EXPECT_FALSE(BBKocka.Visible);
  EXPECT_TRUE(BBNext.Visible);
}

TEST_F(Turn, GoToJailWalksForwardToTenWithoutStartMoney) {
  Players[1].Position = 27;
  // 27 + 3 is square 30, from where the token walks on to 10. That walk crosses Start, yet the
  // money stays at 1500.
  Throw(1, 2);
  EXPECT_EQ(Players[1].Position, 10);
  EXPECT_TRUE(Players[1].InJail);
  EXPECT_EQ(Players[1].JailTurns, 3);
  EXPECT_EQ(Players[1].Money, 1500);
  EXPECT_FALSE(Moving);
  EXPECT_TRUE(BBNext.Visible);
  EXPECT_FALSE(BBKocka.Enabled);
}

TEST_F(Turn, NextPlayerWrapsAroundAndSkipsNobody) {
  for (int players : {2, 3, 4}) {
    StartGame(players);
    std::vector<int> seen;
    // One pass more than there are seats shows the wrap: with three players the turns go 2, 3, 1,
    // 2.
    for (int k = 0; k < players + 1; ++k) {
      PassTurn(G);
      seen.push_back(CurrentPlayer);
    }
    std::vector<int> expected;
    for (int k = 1; k <= players + 1; ++k) expected.push_back(k % players + 1);
    EXPECT_EQ(seen, expected) << players;
  }
  StartGame(2);
  Players[2].Money = -500;  // a bankrupt seat still takes its turn
  PassTurn(G);
  EXPECT_EQ(CurrentPlayer, 2);
}

TEST_F(Turn, NextPlayerOffersBuyLandOnTheSquareLeftUnbought) {
  Players[2].Position = 39;
  // 400 is exactly enough for square 39, and 399 in the second half is not.
  Players[2].Money = 400;
  PassTurn(G);
  EXPECT_TRUE(BBBuyLand.Enabled);
  StartGame(2);
  Players[2].Position = 39;
  Players[2].Money = 399;
  PassTurn(G);
  EXPECT_FALSE(BBBuyLand.Enabled);
}

// Visible/enabled flags through one turn; -1 means "not checked".
struct TButtonRow {
  const char* event;
  int diceV, diceE, nextV, nextE, buyV, buyE, tradeV;
};

TEST_F(Turn, ButtonStatesThroughATurn) {
  auto check = [](const TButtonRow& r) {
    auto eq = [&](int want, bool got, const char* what) {
      // A negative want skips the check, so a row can leave open a flag that the step does not
      // settle.
      if (want >= 0) {
        EXPECT_EQ(got, want == 1) << r.event << ": " << what;
      }
    };
    eq(r.diceV, BBKocka.Visible, "Dice visible");
    eq(r.diceE, BBKocka.Enabled, "Dice enabled");
    eq(r.nextV, BBNext.Visible, "Next visible");
    eq(r.nextE, BBNext.Enabled, "Next enabled");
    eq(r.buyV, BBBuyLand.Visible, "Buy visible");
    eq(r.buyE, BBBuyLand.Enabled, "Buy enabled");
    eq(r.tradeV, BBTrade.Visible, "Trade visible");
  };
  check({"start-up", 1, 1, 0, 0, 1, 0, 1});
  random.PushDice(2, 1);
  BBKockaClick(G);
  check({"throw", 0, 0, 1, 0, 1, 0, 1});
  Walk();  // to square 3, unowned, 60
  check({"arrival", 0, 0, 1, 0, 1, 1, 1});
  // No frame loop runs here, so the test does this refresh itself; without it the Next button
  // would stay disabled after the walk.
  BBNext.Enabled = Current().Money >= 0;  // the frame loop's refresh
  BBBuyLandClick(G);
  check({"buy", 0, 0, 1, 1, 1, 0, 1});
  EXPECT_EQ(Squares[3].Owner, 1);
  PassTurn(G);
  check({"next, free player on Start", 1, 1, 0, -1, 1, 0, 1});
}

TEST_F(Turn, CardSquareHidesTheTurnButtonsUntilOK) {
  random.Push(IRandom::Purpose::Card, 6);  // Chance 6 walks to 24
  random.Push(IRandom::Purpose::Card, 10);
  Players[1].Position = 3;
  Throw(2, 2);  // 7: Chance
  EXPECT_EQ(ChanceDeck.Current, 6);
  EXPECT_FALSE(BBKocka.Visible || BBNext.Visible || BBBuyLand.Visible || BBTrade.Visible);
}

TEST_F(Turn, DiceBlink) {
  struct Case { bool over; bool timer; int action; int blink; };
  // The pointer over the dice or a computer about to press them turns the blink on, but both at
  // once leave it at 0, as does a computer heading for another button.
  const Case cases[] = {
      {false, false, kActDice, 0}, {true, false, kActNone, 1}, {false, true, kActDice, 1},
      {true, true, kActDice, 0},   {false, true, kActNext, 0},
  };
  for (const Case& c : cases) {
    DiceBlink = 0;
    view.OverDice = c.over;
    timers.SetEnabled(TimerId::TimerComputer, c.timer);
    ComputerAction = c.action;
    TimerDiceTimer(G);
    EXPECT_EQ(DiceBlink, c.blink) << c.over << c.timer << c.action;
  }
}

