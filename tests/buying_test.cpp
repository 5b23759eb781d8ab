/*
 * Checks when land may be bought and when the build screen opens. UpdateBuyLand sets the button
 * from the current player's square and money, and BBBuyLandClick makes the purchase.
 * UpdateGroupBuildable and OpenBuildScreen demand a whole street group in one hand and free of
 * mortgages.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

using Buying = RulesTest;

TEST_F(Buying, BuyLandNeedsThePriceInHand) {
  struct Case { int square; int money; bool enabled; };
  const Case cases[] = {
      {39, 400, true}, {39, 399, false}, {1, 60, true},
      {4, 5000, false}, {7, 5000, false}, {0, 5000, false}, {30, 5000, false},
  };
  for (const Case& c : cases) {
    StartGame(2);
    // Starts hidden, so a visible button afterwards was shown by UpdateBuyLand itself.
    BBBuyLand.Visible = false;
    Players[1].Position = c.square;
    Players[1].Money = c.money;
    UpdateBuyLand(G);
    EXPECT_EQ(BBBuyLand.Enabled, c.enabled) << c.square << " " << c.money;
    EXPECT_EQ(BBBuyLand.Visible, c.enabled) << c.square;  // shown only when it may be pressed
  }
}

TEST_F(Buying, UpdateBuyLandDisablesButNeverHides) {
  Give(39, 2);
  Players[1].Position = 39;
  // The opposite start from the test above: a button already on screen loses its Enabled flag but
  // stays visible.
  BBBuyLand = {true, true};
  UpdateBuyLand(G);
  EXPECT_TRUE(BBBuyLand.Visible);
  EXPECT_FALSE(BBBuyLand.Enabled);
}

TEST_F(Buying, BuyingWithExactlyThePrice) {
  Players[1].Position = 39;
  Players[1].Money = 400;
  Players[1].Name = "Zora";
  // A hidden dice button tells the purchase that the throw is over, which is why Next appears
  // afterwards. In the next test the dice button is still there and Next stays hidden.
  BBKocka.Visible = false;  // thrown already
  UpdateBuyLand(G);
  BBBuyLandClick(G);
  EXPECT_EQ(Players[1].Money, 0);
  EXPECT_EQ(Squares[39].Owner, 1);
  EXPECT_TRUE(Squares[39].Sold);
  EXPECT_EQ(Squares[39].OwnerName.Str(), "Zora");
  EXPECT_FALSE(BBBuyLand.Enabled);
  EXPECT_TRUE(BBNext.Visible);
}

TEST_F(Buying, BuyingBeforeTheThrowKeepsNextHidden) {
  Players[1].Position = 1;
  UpdateBuyLand(G);
  BBBuyLandClick(G);
  EXPECT_EQ(Squares[1].Owner, 1);
  EXPECT_FALSE(BBNext.Visible);
  EXPECT_TRUE(BBKocka.Visible);
}

TEST_F(Buying, OwnedOrUnownableSquareIsNeverTaken) {
  Give(39, 2);
  Players[1].Position = 39;
  // The click comes without UpdateBuyLand before it, so the handler has to check the square itself
  // and cannot rely on the button being disabled.
  BBBuyLandClick(G);
  EXPECT_EQ(Squares[39].Owner, 2);
  EXPECT_EQ(Players[1].Money, 1500);
  Players[1].Position = 4;
  BBBuyLandClick(G);
  EXPECT_EQ(Squares[4].Owner, 0);
  EXPECT_TRUE(Squares[4].NotForSale);
}

TEST_F(Buying, GroupBuildable) {
  Give(1, 1);
  Give(3, 1);
  Give(6, 1);
  Give(8, 1);
  Give(9, 2);          // group 2 split
  Give(37, 1);
  Give(39, 1, 0, true);  // group 8 mortgaged
  UpdateGroupBuildable(G);
  // The array counts from 0, the groups from 1: entry 0 is group 1, squares 1 and 3. The answer is
  // for the current player, so it has to be updated again when the turn passes on.
  EXPECT_TRUE(GroupBuildable[0]);
  for (int g = 2; g <= 8; ++g) EXPECT_FALSE(GroupBuildable[g - 1]) << g;
  CurrentPlayer = 2;
  UpdateGroupBuildable(G);
  EXPECT_FALSE(GroupBuildable[0]);
}

TEST_F(Buying, BuildScreenOpensOnAStreetOfABuildableGroup) {
  Give(1, 1);
  Give(3, 1);
  Give(37, 1);
  Give(39, 1, 0, true);
  // Even all four starports and both utilities in one hand open nothing, as they carry no
  // buildings. Square 37 is refused because of the mortgage on 39, the other street of its group.
  for (int s : {5, 15, 25, 35}) Give(s, 1);
  Give(12, 1);
  Give(28, 1);
  struct Case { int square; bool opens; };
  const Case cases[] = {{3, true}, {1, true}, {39, false}, {37, false}, {5, false}, {12, false}, {-1, false}};
  for (const Case& c : cases) {
    ScreenState = kBoardScreen;
    BuildSquare = -1;
    OpenBuildScreen(G, c.square);
    EXPECT_EQ(ScreenState == kBuildScreen, c.opens) << c.square;
    EXPECT_EQ(BuildSquare, c.opens ? c.square : -1) << c.square;
  }
}
