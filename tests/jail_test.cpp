/*
 * Plays a jailed player's turn through the button handlers and checks the jail state, the money
 * and the buttons offered. The tests put seat 2 in jail through one helper that ends by passing
 * the turn, so the offer they see is the one made as a turn begins. They then press pay, card,
 * wait or dice and read the shared game state, which the handlers change directly.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

class Jail : public RulesTest {
 protected:
  // Seat 2 sits in jail with `money`; seat 1 passes the turn to it.
  void JailSeatTwo(int money, bool card, bool human, int turns = 3) {
    // The jail fields are set before PassTurn, because the offer is worked out from them when the
    // turn reaches seat 2.
    Players[2].Position = 10;
    Players[2].InJail = true;
    Players[2].JailTurns = static_cast<int8_t>(turns);
    Players[2].Money = money;
    Players[2].HasJailCard = card;
    Players[2].IsHuman = human;
    PassTurn(G);
  }
};

TEST_F(Jail, ChoicesOfferedAtTheStartOfTheTurn) {
  struct Case { int money; bool card; bool pay; };
  // 99 and 100 straddle the price of release; the last case shows that a card is offered even when
  // the money is short.
  const Case cases[] = {{99, false, false}, {100, false, true}, {500, true, true}, {99, true, false}};
  for (const Case& c : cases) {
    StartGame(2);
    JailSeatTwo(c.money, c.card, true);
    EXPECT_EQ(CurrentPlayer, 2);
    EXPECT_EQ(BBPay.Visible, c.pay) << c.money;
    EXPECT_EQ(BBCard.Visible, c.card) << c.money;
    EXPECT_TRUE(BBWait.Visible);
    EXPECT_FALSE(BBKocka.Enabled || BBBuyLand.Enabled || BBNext.Visible);
    EXPECT_FALSE(timers.Enabled(TimerId::TimerComputer));  // a person chooses
  }
}

TEST_F(Jail, PayFreesAndTheThrowFollows) {
  ParkingPot = 40;
  JailSeatTwo(150, false, true);
  BBPayClick(G);
  EXPECT_EQ(Players[2].Money, 50);
  EXPECT_EQ(ParkingPot, 40);  // to the bank
  EXPECT_FALSE(Players[2].InJail);
  EXPECT_EQ(Players[2].JailTurns, 0);
  EXPECT_FALSE(BBPay.Visible || BBCard.Visible || BBWait.Visible || BBNext.Visible || BBNext.Enabled);
  EXPECT_TRUE(BBKocka.Visible && BBKocka.Enabled);
  Throw(3, 4);
  EXPECT_EQ(Players[2].Position, 17);
}

TEST_F(Jail, CardFreesAndIsUsedUp) {
  JailSeatTwo(500, true, true);
  BBCardClick(G);
  EXPECT_FALSE(Players[2].InJail || Players[2].HasJailCard);
  EXPECT_EQ(Players[2].Money, 500);
  EXPECT_TRUE(BBKocka.Visible && BBKocka.Enabled);
  EXPECT_FALSE(BBPay.Visible || BBCard.Visible || BBWait.Visible || BBNext.Visible);
}

TEST_F(Jail, ThreeWaitsThenFreeNextTurn) {
  JailSeatTwo(1000, false, true);
  // The count goes 2, 1, 0 and the third wait frees the player, yet the dice stay hidden until the
  // turn comes round again.
  for (int wait = 1; wait <= 3; ++wait) {
    ASSERT_EQ(CurrentPlayer, 2);
    BBWaitClick(G);
    EXPECT_EQ(Players[2].JailTurns, 3 - wait);
    EXPECT_EQ(Players[2].InJail, wait < 3) << wait;
    EXPECT_EQ(Players[2].Position, 10);
    EXPECT_TRUE(BBNext.Visible);
    EXPECT_TRUE(BBKocka.Enabled);
    EXPECT_FALSE(BBKocka.Visible || BBWait.Visible || BBPay.Visible);
    PassTurn(G);  // to seat 1
    PassTurn(G);  // back to seat 2
  }
  EXPECT_TRUE(BBKocka.Visible && BBKocka.Enabled);
  EXPECT_FALSE(BBWait.Visible);
}

TEST_F(Jail, WaitWithNoTurnsLeftStillFrees) {
  // The count stays at 0 and does not fall to -1.
  JailSeatTwo(1000, false, true, 0);
  BBWaitClick(G);
  EXPECT_FALSE(Players[2].InJail);
  EXPECT_EQ(Players[2].JailTurns, 0);
}

TEST_F(Jail, DiceInJailThrowsNothingAndOffersTheChoices) {
  JailSeatTwo(100, true, true);
  // Hidden first, so that seeing them again proves the dice click itself brought them back.
  BBWait.Visible = BBPay.Visible = BBCard.Visible = false;
  BBKockaClick(G);
  EXPECT_FALSE(Moving);
  EXPECT_EQ(random.Pending(IRandom::Purpose::Dice), 0);
  EXPECT_TRUE(BBWait.Visible && BBPay.Visible && BBCard.Visible);
  EXPECT_FALSE(BBKocka.Visible);
  EXPECT_TRUE(BBNext.Visible);
  EXPECT_FALSE(BBNext.Enabled);
}
