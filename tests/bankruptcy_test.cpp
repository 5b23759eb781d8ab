/*
 * Checks that squares released to the bank lose owner, mortgage and owner's name and can be bought
 * again, and that a player in debt still collects from the others.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

using Bankruptcy = RulesTest;

TEST_F(Bankruptcy, ReleaseToBankReturnsOnlyThatPlayersSquares) {
  Give(1, 2);
  Give(3, 2, 0, true);
  Give(25, 2);
  Give(39, 1);
  ReleaseToBank(G, 2);
  for (int s : {1, 3, 25}) {
    EXPECT_EQ(Squares[s].Owner, 0) << s;
    EXPECT_FALSE(Squares[s].Sold || Squares[s].Mortgaged) << s;
    EXPECT_TRUE(Squares[s].OwnerName.Empty()) << s;
  }
  EXPECT_EQ(Squares[39].Owner, 1);

  // Released squares can be bought again by whoever stands there.
  Players[1].Position = 1;
  UpdateBuyLand(G);
  EXPECT_TRUE(BBBuyLand.Enabled);
}

TEST_F(Bankruptcy, BadPlayerNumberReleasesNothing) {
  ReleaseToBank(G, 0);
  // Squares nobody can own count as sold from the start, so Sold is compared with NotForSale, not
  // with false.
  for (int s = 0; s < 40; ++s) EXPECT_EQ(Squares[s].Sold, Squares[s].NotForSale) << s;
  for (int s : {0, 4, 30}) EXPECT_TRUE(Squares[s].Sold) << s;
}

TEST_F(Bankruptcy, DebtorStillReceivesPerSeatPayments) {
  Players[2].Money = -50;
  // Chance card 3 pays each other seat 50: -50 + 50 = 0.
  ApplyChanceCard(G, 3);
  EXPECT_EQ(Players[2].Money, 0);
}
