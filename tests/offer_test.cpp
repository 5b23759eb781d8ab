/*
 * Checks the trade offer's rules against global game state: what may be listed, how money is added
 * and taken back, and what changes when the deal goes through. A partner number of 0 in
 * `TradeOffer.Side[1]` means bank mode, where listed squares are mortgaged or bought back. With
 * another player there, both sides can hold squares and money. Tests arrange ownership and cash
 * first, then the partner, then fill the offer and settle or clear it.
 */
#include "tests/shared_game.h"
#include "computer_fixture.h"

namespace {


class OfferTest : public ComputerTest {
 protected:
  // The base fixture goes first because the offer is reset on the game it prepares. Afterwards
  // player 1 holds `Side[0]` and the partner is still the bank, so tests between players must call
  // `WithPartner`.
  void SetUp() override {
    ComputerTest::SetUp();
    ResetTradeOffer(G, 1);
  }
  static void WithPartner(int p) { TradeOffer.Side[1].Player = p; }
};

TEST_F(OfferTest, RefusedSquaresLeaveTheOfferUnchanged) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and work on globals.
    void (*arrange)();
    int square, player;
  };
  // After square and owner, `Give` takes the house count and then the mortgaged flag. In the first
  // row the house stands on 8, yet 6 is refused, because a house anywhere in the group blocks the
  // whole group.
  const Case cases[] = {
      {"a house elsewhere in the group", [] { Give(6, 1); Give(8, 1, 1); Give(9, 1); }, 6, 1},
      {"a house on the square", [] { Give(6, 1, 2); }, 6, 1},
      {"mortgage list, already mortgaged", [] { Give(5, 1, 0, true); }, 5, 1},
      {"buy-back list, not mortgaged", [] { Give(5, 1); MortgageMode = false; }, 5, 1},
      {"someone else's square", [] { Give(5, 2); }, 5, 1},
      {"partner's square in bank mode", [] { Give(5, 2); }, 5, 2},
      {"not ownable", [] {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // GoogleTest has already run `SetUp` once for the body. Running it again for each row keeps
    // squares and a changed `MortgageMode` from leaking into the next row.
    SetUp();
    c.arrange();
    const TTradeOffer before = TradeOffer;
    EXPECT_FALSE(AddToOffer(G, c.square, c.player));
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(TradeOffer.Side[side].Count, before.Side[side].Count);
      EXPECT_EQ(TradeOffer.Side[side].Money, before.Side[side].Money);
    }
    TearDown();
  }
}

TEST_F(OfferTest, DuplicateAndEleventhSquareAreRefused) {
  // Eleven squares for a list that holds ten: 1 goes in first, the loop adds 3 to 14, and 15 is
  // the one too many. The last slot, index 9, must therefore still hold 14.
  const int mine[] = {1, 3, 5, 6, 8, 9, 11, 12, 13, 14, 15};
  for (int s : mine) Give(s, 1);
  WithPartner(2);
  EXPECT_TRUE(AddToOffer(G, 1, 1));
  EXPECT_FALSE(AddToOffer(G, 1, 1));
  for (int k = 1; k < 10; ++k) EXPECT_TRUE(AddToOffer(G, mine[k], 1)) << mine[k];
  EXPECT_EQ(TradeOffer.Side[0].Count, 10);
  EXPECT_FALSE(AddToOffer(G, 15, 1));
  EXPECT_EQ(TradeOffer.Side[0].Count, 10);
  EXPECT_EQ(TradeOffer.Side[0].Squares[9], 14);
}

TEST_F(OfferTest, MoneyMustBeCoveredByThePlayer) {
  WithPartner(2);
  Players[1].Money = 950;
  EXPECT_TRUE(AddOfferMoney(G, 1, 500));
  // The running total is tested, not the single amount: 500 + 500 exceeds 950, while 500 + 200
  // fits. A refusal leaves the earlier 500 in place.
  EXPECT_FALSE(AddOfferMoney(G, 1, 500));
  EXPECT_TRUE(AddOfferMoney(G, 1, 200));
  EXPECT_EQ(TradeOffer.Side[0].Money, 700);

  Players[2].Money = 5;
  EXPECT_FALSE(AddOfferMoney(G, 2, 10));
  EXPECT_EQ(TradeOffer.Side[1].Money, 0);

  WithPartner(0);  // bank mode takes no money
  EXPECT_FALSE(AddOfferMoney(G, 1, 10));
}

TEST_F(OfferTest, MoneyIsTakenBackAsItWasAddedDownToNothing) {
  // Taking more than is offered stops at zero and still counts as a change (50 less 200 leaves 0).
  // Nothing offered, an unknown side, or an amount of zero or less changes nothing and returns
  // false.
  const struct { int32_t offered; int side, amount; int32_t left; bool changed; } cases[] = {
      {400, 1, 200, 200, true},  {400, 2, 200, 200, true},  {250, 1, 200, 50, true},
      {50, 1, 200, 0, true},     {200, 1, 200, 0, true},    {0, 1, 10, 0, false},
      {300, 3, 100, 300, false}, {300, 1, 0, 300, false},   {300, 1, -100, 300, false},
  };
  for (const auto& c : cases) {
    SetUp();
    // `SetUp` puts the offer back in bank mode, where money can't be taken back, so the partner is
    // set again for each row.
    WithPartner(2);
    TradeOffer.Side[c.side == 2 ? 1 : 0].Money = c.offered;
    EXPECT_EQ(TakeOfferMoney(G, c.side, c.amount), c.changed) << c.offered << " less " << c.amount;
    EXPECT_EQ(TradeOffer.Side[c.side == 2 ? 1 : 0].Money, c.left) << c.offered << " less " << c.amount;
    TearDown();
  }
  WithPartner(0);  // the bank's totals are the lists' own
  TradeOffer.Side[1].Money = 205;
  EXPECT_FALSE(TakeOfferMoney(G, 2, 200));
  EXPECT_EQ(TradeOffer.Side[1].Money, 205);
}

TEST_F(OfferTest, MortgageListPaysHalfThePrices) {
  Give(1, 1);
  Give(37, 1);
  Players[1].Money = 100;
  MortgageMode = true;
  EXPECT_TRUE(AddToOffer(G, 1, 1));
  EXPECT_TRUE(AddToOffer(G, 37, 1));
  // Square 1 brings 30 and square 37 brings 175. The sum stands on the bank's side because the
  // bank pays it.
  EXPECT_EQ(TradeOffer.Side[1].Money, 205);
  EXPECT_EQ(TradeOffer.Side[0].Money, 0);
  ApplyBankList(G);
  EXPECT_EQ(Players[1].Money, 305);
  EXPECT_TRUE(Squares[1].Mortgaged);
  EXPECT_TRUE(Squares[37].Mortgaged);
}

TEST_F(OfferTest, BuyBackCostsTheMortgageValue) {
  Give(37, 1, 0, true);
  Players[1].Money = 100;
  MortgageMode = false;
  EXPECT_TRUE(AddToOffer(G, 37, 1));
  // Buying back reverses the direction: the 175 stands on the player's side, and 100 - 175 gives
  // the -75 below.
  EXPECT_EQ(TradeOffer.Side[0].Money, 175);
  ApplyBankList(G);
  EXPECT_EQ(Players[1].Money, -75);  // no money test: a human may overspend
  EXPECT_FALSE(Squares[37].Mortgaged);
}

TEST_F(OfferTest, SettleSwapsSquaresAndMoneyBothWays) {
  Give(1, 1);
  Give(5, 2, 0, true);
  Give(6, 2);
  Players[1].Money = 300;
  Players[2].Money = 200;
  // The partner must be named before player 2's squares are listed, since bank mode refuses them.
  WithPartner(2);
  ASSERT_TRUE(AddToOffer(G, 1, 1));
  ASSERT_TRUE(AddToOffer(G, 5, 2));
  ASSERT_TRUE(AddToOffer(G, 6, 2));
  ASSERT_TRUE(AddOfferMoney(G, 1, 100));
  ASSERT_TRUE(AddOfferMoney(G, 2, 50));
  SettleTrade(G);
  EXPECT_EQ(Squares[1].Owner, 2);
  EXPECT_EQ(Squares[1].OwnerName, "P2");
  EXPECT_EQ(Squares[5].Owner, 1);
  EXPECT_EQ(Squares[5].OwnerName, "P1");
  EXPECT_TRUE(Squares[5].Mortgaged);  // changes hands still mortgaged
  EXPECT_EQ(Squares[6].Owner, 1);
  EXPECT_EQ(Players[1].Money, 300 - 100 + 50);
  EXPECT_EQ(Players[2].Money, 200 + 100 - 50);
}

TEST_F(OfferTest, MoneyOnlyTradeAndEmptyTradeSettle) {
  WithPartner(3);
  Players[1].Money = 100;
  Players[3].Money = 0;
  SettleTrade(G);
  EXPECT_EQ(Players[1].Money, 100);
  ASSERT_TRUE(AddOfferMoney(G, 1, 50));
  // The partner chosen at the top still stands after the empty settlement, so this second one
  // moves the 50 to player 3.
  SettleTrade(G);
  EXPECT_EQ(Players[1].Money, 50);
  EXPECT_EQ(Players[3].Money, 50);
}

TEST_F(OfferTest, ClearingEmptiesListsMoneyAndValues) {
  Give(1, 1);
  Give(3, 2);
  WithPartner(2);
  Players[1].Money = Players[2].Money = 100;
  AddToOffer(G, 1, 1);
  AddToOffer(G, 3, 2);
  AddOfferMoney(G, 1, 10);
  AddOfferMoney(G, 2, 10);
  // Planted by hand, so the zeros checked below prove that clearing resets the values.
  TradeOffer.Side[0].Value = TradeOffer.Side[1].Value = 7;
  ClearBothSides(G);
  for (const TradeSide& s : TradeOffer.Side) {
    EXPECT_EQ(s.Count, 0);
    EXPECT_EQ(s.Money, 0);
    EXPECT_EQ(s.Value, 0);
    for (int32_t sq : s.Squares) EXPECT_EQ(sq, 0);
  }

  WithPartner(0);
  AddToOffer(G, 1, 1);
  ClearSide1List(G);
  EXPECT_EQ(TradeOffer.Side[0].Count, 0);
  // In bank mode the mortgage proceeds of side 1's list are kept on the other side, so clearing
  // that list must zero them too.
  EXPECT_EQ(TradeOffer.Side[1].Money, 0);
  EXPECT_TRUE(AddToOffer(G, 1, 1));  // listable again after clearing
}

TEST_F(OfferTest, ValuationIsAskedOnlyForAHumanTradingWithAComputer) {
  Give(1, 1);
  Give(37, 2);
  WithPartner(2);
  Players[2].IsHuman = false;
  AddToOffer(G, 1, 1);
  AddToOffer(G, 37, 2);
  // Group 1 from the person: the gain of its first street, 2 x 60; group 8
  // from the computer: its loss, 2 x 350 (valuation_test.cpp has the table).
  EXPECT_EQ(TradeOffer.Side[0].Value, TradeValue(G, 2, 1, 1).GainValue);
  EXPECT_EQ(TradeOffer.Side[0].Value, 120);  // GainValue for what the computer receives
  EXPECT_EQ(TradeOffer.Side[1].Value, TradeValue(G, 2, 1, 8).LossValue);
  EXPECT_EQ(TradeOffer.Side[1].Value, 700);  // LossValue for what it gives up

  // Square 1 must leave the list first, or adding it again would be refused as a duplicate.
  ClearBothSides(G);
  Players[2].IsHuman = true;
  AddToOffer(G, 1, 1);
  EXPECT_EQ(TradeOffer.Side[0].Value, 0);
}

TEST_F(OfferTest, OpeningTheScreenResetsToBankModeAndTellsTheView) {
  // Declared before the scope that points to it, so the view is destroyed after the scope ends.
  TFakeView tv;
  TServicesScope scope({.View = &tv});
  Give(1, 2);
  CurrentPlayer = 2;
  // Leftovers from an earlier visit, each unlike what opening should produce, except
  // `MortgageMode`, which must survive.
  TradeOffer.Side[1].Player = 3;
  TradeOffer.Side[0].Money = 40;
  PartnerIsComputer = true;
  MortgageMode = false;
  MoneyTakesBack = true;

  BBTradeClick(G);
  EXPECT_EQ(ScreenState, kTradeScreen);
  EXPECT_EQ(TradeOffer.Side[0].Player, 2);
  EXPECT_EQ(TradeOffer.Side[1].Player, 0);
  EXPECT_EQ(TradeOffer.Side[0].Money, 0);
  EXPECT_FALSE(PartnerIsComputer);
  EXPECT_FALSE(MoneyTakesBack) << "the money buttons add again";
  EXPECT_FALSE(MortgageMode);  // kept between visits
  EXPECT_FALSE(On(TimerId::Timer_Mortgage)) << "a human fills the list by hand";
  // Guards the `size() - 2` below, which would wrap round on a shorter log.
  ASSERT_GE(tv.TradeSides.size(), 2u);
  EXPECT_EQ(tv.TradeSides[tv.TradeSides.size() - 2], "clear1");
  EXPECT_EQ(tv.TradeSides.back(), "clear2");

  MortgageMode = false;
  // With `MortgageMode` false only a mortgaged square can be listed.
  Squares[1].Mortgaged = true;
  tv.TradeSides.clear();
  AddToOffer(G, 1, 2);
  EXPECT_EQ(tv.TradeSides, std::vector<std::string>{"add1:1"});

  // A computer builds its own list at once (here to buy square 1 back).
  Players[2].IsHuman = false;
  BBTradeClick(G);
  EXPECT_TRUE(On(TimerId::Timer_Mortgage));
  EXPECT_EQ(tv.TradeSides.back(), "add1:1");
}

}  // namespace
