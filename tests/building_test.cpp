/*
 * Checks the price of changing a street's building level, who may change it, and the change
 * itself. LevelChangeCost gives a positive cost or a negative refund; the permission and the
 * booking follow the same sums.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

using Building = RulesTest;

// Building costs the full price for each level, selling gives back half, with the fraction
// dropped: five levels at 25 are 125, so the refund is 62, and one level at 75 refunds 37.
TEST_F(Building, LevelChangeCost) {
  struct Case { int square, houseCost, from, to, cost; };
  const Case cases[] = {
      {6, 50, 0, 3, 150},  {6, 50, 3, 1, -50}, {6, 25, 5, 0, -62},
      {6, 50, 2, 2, 0},    {6, 50, 0, 5, 250}, {39, 200, 4, 5, 200},
      {6, 75, 1, 0, -37},
  };
  for (const Case& c : cases) {
    Squares[c.square].HouseCost = c.houseCost;
    Squares[c.square].Houses = static_cast<int8_t>(c.from);
    EXPECT_EQ(LevelChangeCost(G, c.square, c.to), c.cost) << c.from << "->" << c.to << " at " << c.houseCost;
  }
}

TEST_F(Building, GroupHouses) {
  Squares[26].Houses = 2;
  Squares[29].Houses = 1;
  EXPECT_EQ(GroupHouses(G, 6), 3);
  EXPECT_EQ(GroupHouses(G, 1), 0);
  // Numbers outside the street groups 1 to 8 count as no houses instead of reading past the table.
  for (int g : {0, 9, 10, 11, 12}) EXPECT_EQ(GroupHouses(G, g), 0) << g;
}

TEST_F(Building, HumanMayBuyWhatTheMoneyCoversAndAlwaysSell) {
  struct Case { int money, from, to; bool allowed; };
  // At 50 a level, 149 covers two levels but not three. Selling is allowed even in debt, while
  // keeping the level counts as a purchase for 0, which -40 does not cover.
  const Case cases[] = {
      {149, 0, 2, true}, {149, 0, 3, false}, {150, 0, 3, true},
      {-40, 3, 1, true}, {-40, 3, 3, false}, {0, 3, 3, true},
  };
  for (const Case& c : cases) {
    Players[1].Money = c.money;
    Squares[8].Houses = static_cast<int8_t>(c.from);  // house cost 50
    EXPECT_EQ(HumanMayChangeLevel(G, 8, c.to), c.allowed) << c.money << " " << c.from << "->" << c.to;
  }
  EXPECT_FALSE(HumanMayChangeLevel(G, 8, 6));
  EXPECT_FALSE(HumanMayChangeLevel(G, 5, 1));  // starports carry no buildings
}

TEST_F(Building, ApplyLevelChangeChargesTheCurrentPlayer) {
  Give(37, 2);
  Give(39, 2);
  CurrentPlayer = 2;
  // Five levels at 200 cost 1000. Going back from 5 to 2 refunds three halves, 300, so -10 becomes
  // 290.
  ApplyLevelChange(G, 39, 5);
  EXPECT_EQ(Players[2].Money, 1500 - 1000);
  EXPECT_EQ(Squares[39].Houses, 5);
  Players[2].Money = -10;
  ApplyLevelChange(G, 39, 2);  // refund 300, onto a negative balance
  EXPECT_EQ(Players[2].Money, 290);
  EXPECT_EQ(Squares[39].Houses, 2);
  // A level above 5 and a starport are both ignored: neither money nor buildings change.
  ApplyLevelChange(G, 39, 9);
  ApplyLevelChange(G, 15, 1);
  EXPECT_EQ(Squares[39].Houses, 2);
  EXPECT_EQ(Squares[15].Houses, 0);
  EXPECT_EQ(Players[2].Money, 290);
}
