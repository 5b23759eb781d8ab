/*
 * Plays the Chance and chest cards from the draw to the last effect. A test queues the card number
 * in the scripted random source, puts player 1 on a card square, lets the square deal, presses OK
 * and, where the card moves the token, walks it to the end. Along the way the tests check money,
 * the parking pot and which buttons show, since these must stay hidden until the card is finished.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

class Cards : public RulesTest {
 protected:
  // Player 1 on `square` draws `card` from the deck of that square, presses OK
  // and walks wherever the card sends it.
  void DrawAndPlay(int square, int card) {
    Players[1].Position = square;
    random.Push(IRandom::Purpose::Card, card);
    // Both checks can be called for any square, because each deals only on its own deck's squares.
    // The other deck then stays at 0, so the sum of the two current cards is the card drawn.
    CheckChestSquare(G);
    CheckChanceSquare(G);
    ASSERT_EQ(ChanceDeck.Current + ChestDeck.Current, card);
    BB_OKClick(G);
    Walk();
  }
};

TEST_F(Cards, TwentyDealsGiveEachCardOncePerRun) {
  for (TCardDeck* deck : {&ChanceDeck, &ChestDeck}) {
    for (int run = 0; run < 2; ++run) {
      // Cards are numbered 1 to 10, hence eleven counters with the first unused. The second run
      // shows that a used-up deck starts over by itself.
      int count[11] = {};
      for (int k = 0; k < 10; ++k) {
        if (deck == &ChanceDeck) DrawChanceCard(G); else DrawChestCard(G);
        ASSERT_GE(deck->Current, 1);
        ASSERT_LE(deck->Current, 10);
        ++count[deck->Current];
      }
      for (int c = 1; c <= 10; ++c) EXPECT_EQ(count[c], 1) << "card " << c << " run " << run;
    }
  }
}

// The second draw meets 4 again, finds it used and asks for another number, which takes the 9 from
// the queue.
TEST_F(Cards, ScriptedPickOfAUsedCardIsDrawnAgain) {
  random.Push(IRandom::Purpose::Card, 4);
  random.Push(IRandom::Purpose::Card, 4);
  random.Push(IRandom::Purpose::Card, 9);
  DrawChestCard(G);
  DrawChestCard(G);
  EXPECT_EQ(ChestDeck.Current, 9);
  EXPECT_TRUE(ChestDeck.Used[4] && ChestDeck.Used[9]);
}

TEST_F(Cards, CardSquaresDealFromTheirOwnDeck) {
  for (int s : {2, 17, 33}) {
    ResetChestDeck(G);
    ResetChanceDeck(G);
    Players[1].Position = s;
    // The wrong deck is asked first, so a check that ignored the square would deal a card here and
    // fail the test.
    CheckChanceSquare(G);
    CheckChestSquare(G);
    EXPECT_GT(ChestDeck.Current, 0) << s;
    EXPECT_EQ(ChanceDeck.Current, 0) << s;
  }
  for (int s : {7, 22, 36}) {
    ResetChestDeck(G);
    ResetChanceDeck(G);
    Players[1].Position = s;
    CheckChestSquare(G);
    CheckChanceSquare(G);
    EXPECT_GT(ChanceDeck.Current, 0) << s;
    EXPECT_EQ(ChestDeck.Current, 0) << s;
  }
}

TEST_F(Cards, CardWithoutAWalkShowsTheButtonsOnOK) {
  Players[1].Position = 2;
  random.Push(IRandom::Purpose::Card, 2);
  CheckChestSquare(G);
  EXPECT_FALSE(BBNext.Visible || BBBuyLand.Visible || BBTrade.Visible || BBKocka.Visible);
  BB_OKClick(G);
  EXPECT_EQ(Players[1].Money, 1600);
  EXPECT_EQ(ChestDeck.Current, 0);
  // OK brings the turn's buttons back but not the dice button, as the throw is already behind the
  // player.
  EXPECT_TRUE(BBNext.Visible && BBBuyLand.Visible && BBTrade.Visible);
  EXPECT_FALSE(BBKocka.Visible);
}

// Money the player loses goes to the pot, 15 for Chance 10 and 100 for chest 3. Money the player
// gains leaves the pot at 0.
TEST_F(Cards, MoneyCards) {
  struct Case { bool chance; int card; int money; int pot; };
  const Case cases[] = {
      {true, 10, 1485, 15}, {false, 2, 1600, 0}, {false, 3, 1400, 100}, {false, 5, 1600, 0},
      {false, 6, 1510, 0},  {false, 8, 1520, 0}, {false, 9, 1525, 0},
  };
  for (const Case& c : cases) {
    StartGame(2);
    DrawAndPlay(c.chance ? 7 : 2, c.card);
    EXPECT_EQ(Players[1].Money, c.money) << c.chance << " " << c.card;
    EXPECT_EQ(ParkingPot, c.pot) << c.chance << " " << c.card;
  }
}

// Level 5 counts as five, so player 1 has 2 + 5 = 7 levels. Chance card 4 takes 25 for each, 175,
// and chest card 4 takes 30 for each, 210; the pot adds up both.
TEST_F(Cards, RepairsPerLevelIntoThePot) {
  Give(1, 1, 2);
  Give(3, 1, 5);
  Give(6, 2, 4);  // another player's buildings cost nothing
  DrawAndPlay(7, 4);
  EXPECT_EQ(Players[1].Money, 1500 - 7 * 25);
  EXPECT_EQ(ParkingPot, 175);
  DrawAndPlay(17, 4);
  EXPECT_EQ(Players[1].Money, 1500 - 175 - 7 * 30);
  EXPECT_EQ(ParkingPot, 175 + 210);
}

// With two seats in play, player 1 pays 50 once and goes from 30 to -20, while seat 3 gets
// nothing. With four seats the chest card collects 50 from three players, 150.
TEST_F(Cards, PerSeatPaymentsCoverOnlySeatsInPlay) {
  Players[1].Money = 30;
  DrawAndPlay(7, 3);
  EXPECT_EQ(Players[1].Money, -20);
  EXPECT_EQ(Players[2].Money, 1550);
  EXPECT_EQ(Players[3].Money, 1500);

  StartGame(4);
  DrawAndPlay(33, 7);
  EXPECT_EQ(Players[1].Money, 1650);
  for (int p = 2; p <= 4; ++p) EXPECT_EQ(Players[p].Money, 1450);
}

// Each deck has a jail card, but a player holds a single flag: the second card adds nothing, and
// one use clears it.
TEST_F(Cards, JailCardIsHeldOnce) {
  DrawAndPlay(7, 7);
  DrawAndPlay(2, 1);
  EXPECT_TRUE(Players[1].HasJailCard);
  Players[1].InJail = true;
  BBCardClick(G);
  EXPECT_FALSE(Players[1].HasJailCard);
}

TEST_F(Cards, ChanceWalkTargets) {
  struct Case { int from, card, to, gain; };
  // Passing Start pays 200 and landing on it 200 more, hence 400 for card 2. Cards 5 and 8 go
  // forward to the next starport or utility, so from 36 both wrap round past Start. The targets
  // have no owner, so no rent blurs the sums.
  const Case cases[] = {
      {36, 2, 0, 400}, {7, 2, 0, 400},
      {7, 1, 11, 0},   {36, 1, 11, 200},
      {7, 5, 15, 0},   {22, 5, 25, 0},  {36, 5, 5, 200},
      {7, 6, 24, 0},   {36, 6, 24, 200},
      {7, 8, 12, 0},   {22, 8, 28, 0},  {36, 8, 12, 200},
  };
  for (const Case& c : cases) {
    StartGame(2);
    DrawAndPlay(c.from, c.card);
    EXPECT_EQ(Players[1].Position, c.to) << c.from << " card " << c.card;
    EXPECT_EQ(Players[1].Money, 1500 + c.gain) << c.from << " card " << c.card;
    EXPECT_FALSE(CardMove || MoveBackwards);
  }
}

TEST_F(Cards, WalkCardsChargeRentOnceAtOK) {
  Give(11, 2, 1);  // 50
  Players[1].Position = 36;
  random.Push(IRandom::Purpose::Card, 1);
  CheckChanceSquare(G);
  BB_OKClick(G);
  // Rent[1] of square 11 is 50 and is paid at OK: 1500 - 50 = 1450. The walk from 36 then passes
  // Start for 200, and arriving must not charge the rent again.
  EXPECT_EQ(Players[1].Money, 1450);  // before the token moves
  EXPECT_TRUE(Moving && CardMove);
  EXPECT_FALSE(BBKocka.Visible || BBBuyLand.Visible || BBTrade.Visible);
  Walk();
  EXPECT_EQ(Players[1].Money, 1650);  // + Start, no second rent
  EXPECT_EQ(Players[2].Money, 1550);
  EXPECT_TRUE(BBNext.Visible && BBTrade.Visible);
}

TEST_F(Cards, ChanceFiveCountsMortgagedStarportsAndPaysDouble) {
  StartGame(3);
  Give(5, 3);
  Give(35, 3, 0, true);
  Players[1].Position = 36;
  random.Push(IRandom::Purpose::Card, 5);
  CheckChanceSquare(G);
  BB_OKClick(G);
  // Player 3 holds two starports, the mortgaged one included, so the rent is Rent[2] = 50, doubled
  // to 100. The 200 for Start follows during the walk.
  EXPECT_EQ(Players[1].Money, 1400);
  EXPECT_EQ(Players[3].Money, 1600);
  Walk();
  EXPECT_EQ(Players[1].Position, 5);
  EXPECT_EQ(Players[1].Money, 1600);
  EXPECT_EQ(Players[3].Money, 1600);
}

TEST_F(Cards, ChanceEightPaysTenTimesOneDie) {
  Give(12, 2, 0, true);  // mortgaged or not, the card charges
  // The card throws a die of its own: ten times 4 is 40.
  random.Push(IRandom::Purpose::Die, 4);
  DrawAndPlay(7, 8);
  EXPECT_EQ(Players[1].Money, 1460);
  EXPECT_EQ(Players[2].Money, 1540);
}

TEST_F(Cards, WalkToAnUnownedSquareOffersBuyLandOnArrival) {
  // The price of starport 25 is exactly 200, and the way from 22 does not pass Start, so the money
  // on arrival is what was set here. One less disables the button.
  Players[1].Money = 200;
  DrawAndPlay(22, 5);  // starport 25, price 200
  EXPECT_TRUE(BBBuyLand.Visible && BBBuyLand.Enabled);
  StartGame(2);
  Players[1].Money = 199;
  DrawAndPlay(22, 5);
  EXPECT_FALSE(BBBuyLand.Enabled);
}

// Card 9 goes back three squares: from 22 to 19, where the rent of 225 is due once, and from 7 to
// 4, which takes 200 for the pot.
TEST_F(Cards, ChanceNineWalksBackAndTheSquareActsOnce) {
  Give(19, 2, 2);  // Rent[2] = 225
  DrawAndPlay(22, 9);
  EXPECT_EQ(Players[1].Position, 19);
  EXPECT_EQ(Players[1].Money, 1500 - 225);
  EXPECT_EQ(Players[2].Money, 1500 + 225);
  EXPECT_FALSE(MoveBackwards);

  StartGame(2);
  DrawAndPlay(7, 9);
  EXPECT_EQ(Players[1].Position, 4);
  EXPECT_EQ(Players[1].Money, 1300);
  EXPECT_EQ(ParkingPot, 200);
}

TEST_F(Cards, ChanceNineFromThirtySixDealsAChestCard) {
  // The queue is used in order: the first number is the Chance card, the second is drawn when the
  // walk back ends on chest square 33. That second card hides the buttons again until its own OK.
  random.Push(IRandom::Purpose::Card, 9);   // Chance 9
  random.Push(IRandom::Purpose::Card, 2);   // then chest 2 on 33
  Players[1].Position = 36;
  CheckChanceSquare(G);
  BB_OKClick(G);
  Walk();
  EXPECT_EQ(Players[1].Position, 33);
  EXPECT_EQ(ChestDeck.Current, 2);
  EXPECT_FALSE(BBNext.Visible || BBTrade.Visible || BBKocka.Visible || BBBuyLand.Visible);
  BB_OKClick(G);
  EXPECT_EQ(Players[1].Money, 1600);
  EXPECT_TRUE(BBNext.Visible && BBTrade.Visible);
}

TEST_F(Cards, ChestTenWalksToJailAndShowsButtonsOnlyOnArrival) {
  Players[1].Position = 33;
  random.Push(IRandom::Purpose::Card, 10);
  CheckChestSquare(G);
  BB_OKClick(G);
  EXPECT_TRUE(Players[1].InJail);
  EXPECT_EQ(Players[1].JailTurns, 3);
  EXPECT_FALSE(BBNext.Visible || BBTrade.Visible || BBBuyLand.Visible || BBKocka.Visible);
  // Steps the walk by hand instead of calling Walk, so the buttons can be checked on each square
  // along the way. The step that ends the walk is left out, as it is the one that shows them.
  while (Moving) {
    WalkStep(G);
    if (Moving) {
      EXPECT_FALSE(BBNext.Visible || BBTrade.Visible) << Players[1].Position;
    }
  }
  EXPECT_EQ(Players[1].Position, 10);
  EXPECT_EQ(Players[1].Money, 1500);  // passed Start on the way: nothing
  EXPECT_TRUE(BBNext.Visible && BBTrade.Visible);
  EXPECT_FALSE(BBBuyLand.Visible);
}
