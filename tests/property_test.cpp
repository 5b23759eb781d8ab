/*
 * Checks how a computer player builds on, sells from and mortgages its squares. A planner picks a
 * target level for a group and leaves it in the globals BuildGroup, BuildLevel and BuildSquare.
 * Timer_BuildTimer then handles one street per tick, moves BuildSquare on and, after the last
 * street, sets BuildLevel back to -1 and stops its timer. The tests call the timer by hand, so
 * money and levels can be checked between ticks.
 */
#include "tests/shared_game.h"
#include "computer_fixture.h"

namespace {

class PropertyTest : public ComputerTest {
 protected:
  void SetUp() override {
    ComputerTest::SetUp();
    Players[1].IsHuman = false;
  }
  static void GiveGroup(int group, int player, int level) {
    int sq[3];
    const int n = GroupSquares(group, sq);
    for (int k = 0; k < n; ++k) Give(sq[k], player, level);
  }
  // Runs the plan's timer to its end; returns the number of ticks.
  int RunPlan() {
    int ticks = 0;
    // With at most three streets in a group, three ticks finish a plan; the bound of ten keeps one
    // that does not end from hanging the test.
    while (On(TimerId::Timer_Build) && ticks < 10) {
      Timer_BuildTimer(G);
      ++ticks;
    }
    return ticks;
  }
  static std::vector<int> Levels(int group) {
    int sq[3];
    const int n = GroupSquares(group, sq);
    std::vector<int> out;
    for (int k = 0; k < n; ++k) out.push_back(Squares[sq[k]].Houses);
    return out;
  }
};

TEST_F(PropertyTest, BuildPlanKeepsTheReserve) {
  struct Case {
    int group, level, money;
    bool plans;
    int planned, left;
  };
  // Level k passes if 200 is left after raising the group to it. Group 2 has three streets at 50 a
  // level, so from level 0 it needs 200 + 150 * k: 700 reaches level 3 and leaves 700 - 450 = 250.
  const Case cases[] = {
      {2, 0, 700, true, 3, 250},    // 350, 500, 650 pass; 800 does not
      {8, 0, 1000, true, 2, 200},   // level 2 needs exactly 1000
      {1, 2, 150, false, 0, 150},   // only k = 1 passes, not above 2
      {2, 0, 349, false, 0, 349},   // not even level 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " money " + std::to_string(c.money));
    GiveGroup(c.group, 1, c.level);
    Players[1].Money = c.money;
    // Known values, so that a refused plan can be seen to have left them alone.
    BuildGroup = 0;
    BuildLevel = -1;
    EXPECT_EQ(PlanGroupBuild(G, c.group), c.plans);
    if (c.plans) {
      EXPECT_EQ(BuildGroup, c.group);
      EXPECT_EQ(BuildLevel, c.planned);
      EXPECT_EQ(BuildSquare, FirstSquare(c.group));
      timers.SetEnabled(TimerId::Timer_Build, true);
      RunPlan();
      for (int lv : Levels(c.group)) EXPECT_EQ(lv, c.planned);
    } else {
      EXPECT_EQ(BuildGroup, 0);
      EXPECT_EQ(BuildLevel, -1);
    }
    EXPECT_EQ(Players[1].Money, c.left);
    // Clears owners and levels, then restores the table values, so that the next case starts with
    // its own group alone.
    for (int s = 1; s < 40; ++s) Squares[s] = TSquare{}, WriteBoardTableSquare(s, Squares[s]);
  }
}

TEST_F(PropertyTest, PlanIsAppliedStreetByStreet) {
  GiveGroup(2, 1, 1);
  Players[1].Money = 600;  // level 3 keeps 200 (500), level 4 would not (650)
  ASSERT_TRUE(PlanGroupBuild(G, 2));
  ASSERT_EQ(BuildLevel, 3);
  ASSERT_EQ(BuildSquare, 6);
  ScreenState = kBuildScreen;
  timers.SetEnabled(TimerId::Timer_Build, true);

  Timer_BuildTimer(G);
  EXPECT_EQ(Levels(2), (std::vector<int>{3, 1, 1}));
  EXPECT_EQ(Players[1].Money, 500);
  EXPECT_EQ(BuildSquare, 8);
  EXPECT_EQ(ScreenState, kBuildScreen);
  Timer_BuildTimer(G);
  EXPECT_EQ(Levels(2), (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(BuildSquare, 9);
  Timer_BuildTimer(G);
  EXPECT_EQ(Levels(2), (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(Players[1].Money, 300);
  // The tick that finishes the last street also returns to the board and stops the timer; no extra
  // tick is needed.
  EXPECT_EQ(ScreenState, kBoardScreen);
  EXPECT_EQ(BuildLevel, -1);
  EXPECT_FALSE(On(TimerId::Timer_Build));
}

TEST_F(PropertyTest, SalePlanOfGroup8RefundsEachStreet) {
  GiveGroup(8, 1, 4);
  Players[1].Money = 0;
  BuildGroup = 8;
  BuildLevel = 1;
  BuildSquare = 37;
  timers.SetEnabled(TimerId::Timer_Build, true);
  Timer_BuildTimer(G);
  // A sale pays half the building price: three levels of 200 on square 37 bring 3 * 100 = 300.
  EXPECT_EQ(Players[1].Money, 300);
  EXPECT_EQ(BuildSquare, 39);
  Timer_BuildTimer(G);
  EXPECT_EQ(Players[1].Money, 600);
  EXPECT_EQ(Levels(8), (std::vector<int>{1, 1}));
}

TEST_F(PropertyTest, SaleSellsAsManyLevelsAsTheDebtNeeds) {
  GiveGroup(3, 1, 3);
  Players[1].Money = -100;
  PlanGroupSale(G, 3);
  EXPECT_EQ(BuildLevel, 2);
  EXPECT_EQ(ScreenState, kBuildScreen);
  EXPECT_TRUE(On(TimerId::Timer_Build));
  EXPECT_EQ(RunPlan(), 3);
  EXPECT_EQ(Players[1].Money, 50);

  GiveGroup(3, 1, 3);
  Players[1].Money = -400;
  PlanGroupSale(G, 3);
  // This debt takes two plans. The first takes two levels off three streets at 50 each, -400 + 300
  // = -100; the second sells the last level for 150 and ends at 50.
  EXPECT_EQ(BuildLevel, 1);
  RunPlan();
  EXPECT_EQ(Players[1].Money, -100);
  PlanGroupSale(G, 3);
  EXPECT_EQ(BuildLevel, 0);
  RunPlan();
  EXPECT_EQ(Players[1].Money, 50);
  EXPECT_EQ(Levels(3), (std::vector<int>{0, 0, 0}));
}

TEST_F(PropertyTest, UnevenGroupIsSoldFromItsHighestStreet) {
  Give(6, 1, 0);
  Give(8, 1, 3);
  Give(9, 1, 1);
  Players[1].Money = -10;
  PlanGroupSale(G, 2);
  // The target counts down from the highest street: 3 - 1 = 2. Square 8 alone is above it and
  // sells one level for 25, which turns -10 into 15.
  EXPECT_EQ(BuildLevel, 2);
  RunPlan();
  EXPECT_EQ(Levels(2), (std::vector<int>{0, 2, 1}));  // lower streets are not raised
  EXPECT_EQ(Players[1].Money, 15);

  Players[1].Money = -1000;  // more than any sale covers
  PlanGroupSale(G, 2);
  EXPECT_EQ(BuildLevel, 0);
  RunPlan();
  EXPECT_EQ(Levels(2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Players[1].Money, -1000 + 50 + 25);
}

TEST_F(PropertyTest, SaleOfABareGroupDoesNothing) {
  GiveGroup(2, 1, 0);
  Players[1].Money = -10;
  BuildLevel = -1;
  PlanGroupSale(G, 2);
  EXPECT_EQ(BuildLevel, -1);
  EXPECT_FALSE(On(TimerId::Timer_Build));
}

TEST_F(PropertyTest, PlanStreetsOfAnotherPlayerAreNotCharged) {
  GiveGroup(1, 2, 0);  // the turn has passed to player 1 while player 2's run went on
  // Raising both streets to level 2 would cost 200, which player 1 could pay, so the unchanged 500
  // shows that ownership decides, not lack of money. The plan must still run to its end.
  Players[1].Money = 500;
  BuildGroup = 1;
  BuildLevel = 2;
  BuildSquare = 1;
  timers.SetEnabled(TimerId::Timer_Build, true);
  RunPlan();
  EXPECT_EQ(Players[1].Money, 500);
  EXPECT_EQ(Levels(1), (std::vector<int>{0, 0}));
  EXPECT_EQ(BuildLevel, -1);
}

TEST_F(PropertyTest, MortgageAndBuyBackTests) {
  Give(5, 1);
  Players[1].Money = -1;
  // Mortgaging needs a debt: a balance of 0 is not enough. A square that is already mortgaged does
  // not count as something to mortgage.
  EXPECT_TRUE(CanMortgage(G));
  Players[1].Money = 0;
  EXPECT_FALSE(CanMortgage(G));

  Give(5, 1, 0, true);
  Players[1].Money = -1;
  EXPECT_FALSE(CanMortgage(G));
  Give(15, 1, 0, true);
  Players[1].Money = 299;
  EXPECT_FALSE(CanUnmortgage(G));
  Players[1].Money = 300;
  EXPECT_TRUE(CanUnmortgage(G));
}

TEST_F(PropertyTest, BareStreetOfABuiltGroupCannotBeMortgaged) {
  Give(6, 1, 0);
  Give(8, 1, 2);
  Give(9, 1, 0);
  Players[1].Money = -10;
  EXPECT_FALSE(CanMortgage(G));  // the mortgage list would refuse 6 and 9
  // Square 1 belongs to a group without buildings, so the block on group 2 does not reach it.
  Give(1, 1);
  EXPECT_TRUE(CanMortgage(G));
}

}  // namespace
