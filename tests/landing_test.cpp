/*
 * Puts player 1 on a square, resolves the landing and compares the money moved, the parking pot,
 * jail state and buttons with fixed figures. Every test goes through LandOn, which writes position
 * and dice into the shared game, calls ResolveLanding and returns the drop in player 1's money, so
 * a gain comes back negative. Loops over cases call StartGame first, because owners, mortgages and
 * balances would otherwise carry over.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

#include "game/events.h"

using Landing = RulesTest;

// Player 1 arrives on `square` by the dice (total `dice`); returns what player 1 paid.
static int LandOn(int square, int dice = 7) {
  Players[1].Position = square;
  DiceTotal = static_cast<int8_t>(dice);
  int before = Players[1].Money;
  ResolveLanding(G);
  return before - Players[1].Money;
}

TEST_F(Landing, StreetRent) {
  struct Case { int square, owner, houses; bool mortgaged; int paid; };
  const Case cases[] = {
      {6, 2, 3, false, 270},   // Rent[3]
      {39, 2, 5, false, 2000},  // hotel
      {1, 2, 0, false, 2},     // whole group held: still plain rent
      {1, 1, 0, false, 0},     // own street
      {8, 2, 0, true, 0},      // mortgaged
  };
  for (const Case& c : cases) {
    StartGame(2);
    Give(c.square, c.owner, c.houses, c.mortgaged);
    if (c.square == 1) Give(3, c.owner);
    EXPECT_EQ(LandOn(c.square), c.paid) << c.square;
    // The owner must gain exactly what the visitor lost, on top of the 1500 start money; for
    // player 1's own street, player 2 stays at 1500.
    EXPECT_EQ(Players[2].Money, 1500 + (c.owner == 2 ? c.paid : 0)) << c.square;
  }
}

TEST_F(Landing, RentMayDriveMoneyNegativeAndIsPaidInFull) {
  Give(24, 2, 2);  // Rent[2] = 300
  // With 30 in hand and 300 due, the payer drops to -270 while the owner still gets all 300.
  Players[1].Money = 30;
  EXPECT_EQ(LandOn(24), 300);
  EXPECT_EQ(Players[1].Money, -270);
  EXPECT_EQ(Players[2].Money, 1800);
}

TEST_F(Landing, JailedOwnerStillCollects) {
  Give(16, 2);
  Players[2].InJail = true;
  EXPECT_EQ(LandOn(16), 14);
}

TEST_F(Landing, StarportRentCountsUnmortgagedPortsOfTheOwner) {
  struct Case { std::vector<int> owned; std::vector<int> mortgaged; int land; int paid; };
  const std::vector<Case> cases = {
      {{5}, {}, 5, 25},
      {{5, 15, 25}, {15}, 5, 50},
      {{5, 15, 25}, {15}, 15, 50},  // a mortgaged port still collects
      {{5, 15, 25, 35}, {}, 35, 200},
      {{5}, {5}, 5, 0},
  };
  for (const Case& c : cases) {
    StartGame(3);
    for (int s : c.owned) Give(s, 3);
    // Mortgaged ports drop out of the count: 5, 15 and 25 with 15 mortgaged leave two, so the rent
    // is 50 on either 5 or 15.
    for (int s : c.mortgaged) Squares[s].Mortgaged = true;
    EXPECT_EQ(LandOn(c.land), c.paid) << c.land << " with " << c.owned.size();
  }
}

TEST_F(Landing, OwnerPaysNothingOnOwnSquares) {
  // One square of each kind that can be owned: street, starport, utility.
  for (int s : {6, 5, 12}) {
    StartGame(2);
    Give(s, 1);
    EXPECT_EQ(LandOn(s), 0) << s;
  }
}

TEST_F(Landing, UtilityRentMultipliesTheDice) {
  // One unmortgaged utility charges 4 times the dice (9 gives 36), two charge 10 times (90), and
  // mortgaging 28 brings it back to 36.
  struct Case { bool own12, own28, mort28, mort12; int dice; int paid; };
  const Case cases[] = {
      {true, false, false, false, 9, 36},
      {true, true, false, false, 9, 90},
      {true, true, true, false, 9, 36},
      {true, true, true, true, 9, 0},
  };
  for (const Case& c : cases) {
    StartGame(2);
    if (c.own12) Give(12, 2, 0, c.mort12);
    if (c.own28) Give(28, 2, 0, c.mort28);
    EXPECT_EQ(LandOn(12, c.dice), c.paid);
  }
}

TEST_F(Landing, TaxesStartAndParking) {
  // The order matters, since the pot carries over: 200 and 75 make the 275 that square 20 pays
  // out.
  EXPECT_EQ(LandOn(4), 200);
  EXPECT_EQ(ParkingPot, 200);
  EXPECT_EQ(LandOn(38), 75);
  EXPECT_EQ(ParkingPot, 275);
  EXPECT_EQ(LandOn(20), -275);
  EXPECT_EQ(ParkingPot, 0);
  EXPECT_EQ(LandOn(20), 0);  // empty pot
  EXPECT_EQ(LandOn(0), -200);
}

TEST_F(Landing, VisitingJailDoesNothing) {
  EXPECT_EQ(LandOn(10), 0);
  EXPECT_FALSE(Players[1].InJail);
}

TEST_F(Landing, GoToJailStartsTheWalk) {
  // The landing only sets the walk to square 10 going, yet InJail and the three turns are already
  // set.
  LandOn(30);
  EXPECT_TRUE(Players[1].InJail);
  EXPECT_EQ(Players[1].JailTurns, 3);
  EXPECT_TRUE(Moving);
  EXPECT_EQ(MoveTarget, 10);
  EXPECT_FALSE(BBKocka.Enabled || BBNext.Visible || BBBuyLand.Enabled);
}

TEST_F(Landing, ArrivingInJailChargesNothing) {
  // InJail is what separates this arrival from a visit to the same square; the buttons start
  // visible so that the check proves they get hidden.
  Players[1].InJail = true;
  BBPay.Visible = BBWait.Visible = BBCard.Visible = true;
  EXPECT_EQ(LandOn(10), 0);
  EXPECT_FALSE(BBPay.Visible || BBWait.Visible || BBCard.Visible);
}

// Where a mortgage takes the rent, the landing says so; where rent is paid
// (a mortgaged starport's siblings still count), it says nothing of the kind.
TEST_F(Landing, AMortgageThatTakesTheRentIsTold) {
  struct TEvents : IEventSink {
    std::vector<TGameEvent> Heard;
    void OnEvent(const TGameEvent& e) override { Heard.push_back(e); }
  };
  struct Case { std::vector<int> owned, mortgaged; int land; bool told; };
  const std::vector<Case> cases = {
      {{8}, {8}, 8, true},
      {{5}, {5}, 5, true},
      {{5, 15}, {5}, 5, false},  // the other port's rent is paid
      {{12, 28}, {12, 28}, 12, true},
      {{8}, {}, 8, false},
  };
  for (const Case& c : cases) {
    StartGame(2);
    for (int s : c.owned) Give(s, 2, 0, false);
    for (int s : c.mortgaged) Squares[s].Mortgaged = true;
    TEvents events;
    // Declared after the sink, so it is destroyed first and never outlives what it points to.
    const TServicesScope listening({.Events = &events});
    const int paid = LandOn(c.land);
    int noRent = 0;
    for (const TGameEvent& e : events.Heard) {
      if (e.Kind != TEventKind::NoRent) continue;
      ++noRent;
      EXPECT_EQ(e.Square, c.land);
      EXPECT_EQ(e.Player, 1);
      EXPECT_EQ(e.Other, 2);
    }
    EXPECT_EQ(noRent, c.told ? 1 : 0) << c.land;
    // Ties the event to the money: with 5 mortgaged but 15 not, rent is paid and nothing may be
    // told.
    EXPECT_EQ(paid == 0, c.told) << c.land;
  }
}
