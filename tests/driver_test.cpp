/*
 * Checks how a computer seat plays its turn through global game state. BoardFrameRules looks at
 * the board, stores a choice in ComputerAction and switches on TimerComputer; TimerComputerTimer
 * then carries that choice out, and the next frame can choose again. Building and selling houses
 * go through the build screen and Timer_Build instead, and bankruptcy is settled inside the frame
 * itself. Since the state is global, cases that loop set their fields again on each pass.
 */
#include "tests/shared_game.h"
#include "computer_fixture.h"

namespace {

// Player 2 is a computer; most cases put it on turn with the board as given.
class DriverTest : public ComputerTest {
 protected:
  void SetUp() override {
    ComputerTest::SetUp();
    PlayerCount = 3;
    Players[2].IsHuman = false;
    Players[3].IsHuman = false;
  }
  // Hands the turn from player 1 to player 2 as Next Player does.
  static void TurnToComputer() {
    // BBNextClick moves on from CurrentPlayer, so starting at 1 makes seat 2 the next on turn.
    CurrentPlayer = 1;
    BBNextClick(G);
  }
};

TEST_F(DriverTest, BuysLandItCanPayInFull) {
  // Exactly 100 is enough for square 6, leaving nothing over; with 99 the computer passes over the
  // offer and throws the dice.
  for (int money : {100, 99}) {
    SCOPED_TRACE(money);
    // The pass with 100 leaves the square owned by player 2, so it has to be freed before the pass
    // with 99.
    Squares[6].Owner = 0;
    Squares[6].Sold = false;
    Players[2].Position = 6;
    Players[2].Money = money;
    TurnToComputer();
    // Switched off first so that the check below proves the frame itself started the timer.
    timers.SetEnabled(TimerId::TimerComputer, false);
    BoardFrameRules(G);
    EXPECT_EQ(ComputerAction, money == 100 ? kActBuyLand : kActDice);
    EXPECT_TRUE(On(TimerId::TimerComputer));
    TimerComputerTimer(G);
    EXPECT_EQ(Squares[6].Owner, money == 100 ? 2 : 0);
    EXPECT_FALSE(On(TimerId::TimerComputer));
    EXPECT_EQ(ComputerAction, kActNone);
  }
}

TEST_F(DriverTest, JailChoicePrefersCardThenPayThenWait) {
  struct Case {
    bool card;
    int money;
    int32_t action;
  };
  // A card is used however much money there is. Without one, 100 is the least that pays, and 99
  // has to wait.
  const Case cases[] = {{true, 5000, kActCard}, {true, 50, kActCard}, {false, 150, kActPay},
                        {false, 100, kActPay},   {false, 99, kActWait}, {false, 50, kActWait}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    Players[2].InJail = true;
    Players[2].JailTurns = 3;
    Players[2].HasJailCard = c.card;
    Players[2].Money = c.money;
    TurnToComputer();
    // No frame has run yet: the jail choice is made while Next Player is being handled.
    EXPECT_EQ(ComputerAction, c.action);
    EXPECT_TRUE(On(TimerId::TimerComputer));
    TimerComputerTimer(G);
    // Waiting is the one choice that leaves the player in jail, and paying is the one that costs
    // money: 150 becomes 50.
    EXPECT_EQ(Players[2].InJail, c.action == kActWait);
    EXPECT_EQ(Players[2].Money, c.action == kActPay ? c.money - 100 : c.money);
  }
}

TEST_F(DriverTest, FreeComputerMakesNoJailChoice) {
  TurnToComputer();
  EXPECT_EQ(ComputerAction, kActNone);
  EXPECT_FALSE(On(TimerId::TimerComputer));
}

// A game saved between a person's Next Player and the computer's jail press
// keeps the offer but not the press: the computer's next step makes the same
// choice, where before the seat never moved again.
TEST_F(DriverTest, JailedComputerRestoredBeforeItsPressChoosesOnTheNextFrame) {
  struct Case {
    bool card;
    int money;
    int32_t action;
  };
  const Case cases[] = {{true, 5000, kActCard}, {false, 100, kActPay}, {false, 99, kActWait}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    Players[2].InJail = true;
    Players[2].JailTurns = 3;
    Players[2].HasJailCard = c.card;
    Players[2].Money = c.money;
    TurnToComputer();
    // What a load leaves: the offer on the buttons, no press pending.
    ComputerAction = kActNone;
    timers.SetEnabled(TimerId::TimerComputer, false);
    BoardFrameRules(G);
    EXPECT_EQ(ComputerAction, c.action);
    EXPECT_TRUE(On(TimerId::TimerComputer));
    TimerComputerTimer(G);
    EXPECT_EQ(Players[2].InJail, c.action == kActWait);
    // Leaving jail gives the computer a throw, while waiting uses up the turn and leaves only Next
    // Player.
    EXPECT_EQ(BBKocka.Visible, c.action != kActWait);
    EXPECT_EQ(BBNext.Visible, c.action == kActWait);
    // The turn goes on as in play: a throw, or the end of the turn.
    BoardFrameRules(G);
    EXPECT_EQ(ComputerAction, c.action == kActWait ? kActNext : kActDice);
  }
}

TEST_F(DriverTest, NextPlayerHandsToAJailedComputerWhoChoosesInTheSameTick) {
  Players[3].InJail = true;
  Players[3].JailTurns = 2;
  // 50 is below the 100 that paying takes, so this seat ends up waiting.
  Players[3].Money = 50;
  CurrentPlayer = 2;
  AtEndOfTurn();
  Players[2].Money = 10;
  BoardFrameRules(G);
  ASSERT_EQ(ComputerAction, kActNext);
  // One tick does two things: it presses Next Player for seat 2, then makes and carries out seat
  // 3's jail choice, taking JailTurns from 2 to 1 with no press left pending.
  TimerComputerTimer(G);
  EXPECT_EQ(CurrentPlayer, 3);
  EXPECT_EQ(Players[3].JailTurns, 1);  // Wait pressed at once
  EXPECT_FALSE(On(TimerId::TimerComputer));
  EXPECT_TRUE(BBNext.Visible);
}

TEST_F(DriverTest, CardOnDisplayAgainstBuyLand) {
  CurrentPlayer = 2;
  Players[2].Position = 6;
  Players[2].Money = 500;
  BBKocka.Visible = false;

  ChestDeck.Current = 6;
  BoardFrameRules(G);
  EXPECT_EQ(ComputerAction, kActOK);  // the chest card first
  // The press only settles the card: money goes from 500 to 510 and square 6 stays unowned until a
  // later press.
  TimerComputerTimer(G);
  EXPECT_EQ(Squares[6].Owner, 0);
  EXPECT_EQ(Players[2].Money, 510);
  BoardFrameRules(G);
  EXPECT_EQ(ComputerAction, kActBuyLand);  // and buys on a later step

  TimerComputerTimer(G);
  Squares[8].Owner = 0;
  Players[2].Position = 8;
  // Unlike the chest card above, a waiting Chance card does not come before the purchase of square
  // 8.
  ChanceDeck.Current = 7;
  BoardFrameRules(G);
  EXPECT_EQ(ComputerAction, kActBuyLand);  // a Chance card waits
}

TEST_F(DriverTest, DebtIsRaisedByMortgageThenSaleThenBankruptcy) {
  CurrentPlayer = 2;
  AtEndOfTurn();

  // Square 8 is already mortgaged and squares 1 and 3 carry houses, which leaves square 5 as the
  // one to mortgage.
  Give(8, 2, 0, true);
  Give(1, 2, 2);
  Give(3, 2, 2);
  Give(5, 2);
  Players[2].Money = -50;
  BoardFrameRules(G);
  EXPECT_EQ(ComputerAction, kActTrade);
  EXPECT_TRUE(NeedMoney);

  // Stands in for a finished mortgage run that left the debt unpaid: with the press cleared, the
  // next frame has to find another way to raise money.
  timers.SetEnabled(TimerId::TimerComputer, false);
  ComputerAction = kActNone;
  Squares[5].Mortgaged = true;
  BoardFrameRules(G);
  EXPECT_EQ(ScreenState, kBuildScreen);  // sells group 1, the lowest built square
  EXPECT_EQ(BuildGroup, 1);
  // BuildLevel is the house count to come down to, one below the present 2.
  EXPECT_EQ(BuildLevel, 1);
  EXPECT_TRUE(On(TimerId::Timer_Build));
  EXPECT_FALSE(On(TimerId::TimerComputer));

  // With no houses left to sell and every square mortgaged, nothing more can be raised. The next
  // frame bankrupts the player without a timer press, frees the squares and passes the turn on.
  for (int s : {1, 3}) Squares[s].Houses = 0, Squares[s].Mortgaged = true;
  ScreenState = kBoardScreen;
  BoardFrameRules(G);
  for (int s : {1, 3, 5, 8}) {
    EXPECT_EQ(Squares[s].Owner, 0) << s;
    EXPECT_FALSE(Squares[s].Mortgaged) << s;
    EXPECT_FALSE(Squares[s].Sold) << s;
  }
  EXPECT_TRUE(Players[2].Bankrupt);
  EXPECT_EQ(CurrentPlayer, 3);
  EXPECT_EQ(Players[2].Money, -50);
}

TEST_F(DriverTest, BareStreetOfABuiltGroupLeadsToASaleNotAnEmptyMortgageRun) {
  CurrentPlayer = 2;
  // Squares 6 and 9 are bare, but the house on 8 keeps the whole group from being mortgaged;
  // selling it takes the level from 1 to 0.
  Give(6, 2, 0);
  Give(8, 2, 1);
  Give(9, 2, 0);
  Players[2].Money = -10;
  BoardFrameRules(G);
  EXPECT_NE(ComputerAction, kActTrade);
  EXPECT_EQ(ScreenState, kBuildScreen);
  EXPECT_EQ(BuildGroup, 2);
  EXPECT_EQ(BuildLevel, 0);
}

TEST_F(DriverTest, EndOfTurnBuysBackWhileItCanKeepTwoHundred) {
  // Of 300, 100 can be spent with 200 kept; 299 falls one short, so the turn simply ends.
  for (int money : {300, 299}) {
    SCOPED_TRACE(money);
    CurrentPlayer = 2;
    AtEndOfTurn();
    Give(5, 2, 0, true);
    Players[2].Money = money;
    timers.SetEnabled(TimerId::TimerComputer, false);
    BoardFrameRules(G);
    EXPECT_EQ(ComputerAction, money == 300 ? kActTrade : kActNext);
    if (money == 300) {
      // kActTrade also serves for raising cash in debt; NeedMoney being false marks this one as a
      // buy-back.
      EXPECT_FALSE(NeedMoney);
    }
  }
}

TEST_F(DriverTest, BuildsTheLowestBuildableGroupFirst) {
  CurrentPlayer = 2;
  AtEndOfTurn();
  // Two groups are complete, and 5000 is enough for the plan to aim at level 5 in the lower one at
  // once.
  for (int s : {11, 13, 14, 26, 27, 29}) Give(s, 2);
  Players[2].Money = 5000;
  BoardFrameRules(G);
  EXPECT_EQ(BuildGroup, 3);
  EXPECT_EQ(BuildLevel, 5);
  EXPECT_EQ(ScreenState, kBuildScreen);
  EXPECT_TRUE(On(TimerId::Timer_Build));
  EXPECT_FALSE(On(TimerId::TimerComputer));
}

TEST_F(DriverTest, NothingHappensForAHumanOrWhileAnActionIsPending) {
  CurrentPlayer = 1;
  BoardFrameRules(G);
  EXPECT_EQ(ComputerAction, kActNone);
  EXPECT_FALSE(On(TimerId::TimerComputer));

  CurrentPlayer = 2;
  ComputerAction = kActDice;
  timers.SetEnabled(TimerId::TimerComputer, true);
  // The end of a turn would otherwise call for a new choice, so an unchanged kActDice shows that
  // the pending action blocks it.
  AtEndOfTurn();
  BoardFrameRules(G);
  EXPECT_EQ(ComputerAction, kActDice);
}

TEST_F(DriverTest, FrameSwitchesOffFinishedTimers) {
  for (TimerId id : {TimerId::TimerComputer, TimerId::Timer_Build, TimerId::Timer_Mortgage,
                     TimerId::Timer_Propose})
    timers.SetEnabled(id, true);
  ComputerAction = kActNone;
  // A level of -1 means no build plan is running, so Timer_Build has nothing left to do; the level
  // of 2 further down keeps it on.
  BuildLevel = -1;
  Moving = true;
  BoardFrameRules(G);
  EXPECT_FALSE(On(TimerId::TimerComputer));
  EXPECT_FALSE(On(TimerId::Timer_Build));
  EXPECT_FALSE(On(TimerId::Timer_Mortgage));
  EXPECT_FALSE(On(TimerId::Timer_Propose));

  timers.SetEnabled(TimerId::Timer_Build, true);
  BuildLevel = 2;
  BoardFrameRules(G);
  EXPECT_TRUE(On(TimerId::Timer_Build));  // a running plan goes on
}

}  // namespace
