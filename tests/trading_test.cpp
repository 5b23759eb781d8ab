/*
 * Plays trades against computer seats from the Trade button to the timer that carries them out.
 * Proposal tests build an offer, let ComputerPropose decide, then call the propose timer's handler
 * by hand, since squares and money move only there. Bank list tests press Trade as a computer
 * seat, which fills side 0 of the offer with squares to mortgage or buy back, and then call the
 * mortgage timer's handler. The fixtures share one global game, so the order of set-up calls
 * matters.
 */
#include "tests/shared_game.h"
#include "computer_fixture.h"

#include <algorithm>

namespace {

class TradingTest : public ComputerTest {};

// Human 1 asks computer 2 for square 6, which the computer values at 400
// (it owns 6 and 8, the human 9).
class ProposalTest : public TradingTest {
 protected:
  void SetUp() override {
    TradingTest::SetUp();
    Players[2].IsHuman = false;
    Give(6, 2);
    Give(8, 2);
    Give(9, 1);
    Players[1].Money = 1000;
    Players[2].Money = 100;
    // The click opens the offer, so the partner is chosen after it and before AddToOffer puts the
    // computer's square on side 1.
    BBTradeClick(G);
    TradeOffer.Side[1].Player = 2;
    PartnerIsComputer = true;
    ASSERT_TRUE(AddToOffer(G, 6, 2));
    ASSERT_EQ(TradeOffer.Side[1].Value, 400);
  }
};

TEST_F(ProposalTest, OfferWorthTheLossIsAcceptedAndSettledOnTheAnswer) {
  // Two steps of 200 make 400, exactly the value of square 6: an equal offer is enough. Money goes
  // from 1000 to 600 and from 100 to 500.
  AddOfferMoney(G, 1, 200);
  AddOfferMoney(G, 1, 200);
  ComputerPropose(G);
  EXPECT_TRUE(ComputerAccepts);
  EXPECT_TRUE(On(TimerId::Timer_Propose));
  EXPECT_EQ(view.PointerShown, std::vector<bool>{false});
  EXPECT_EQ(Squares[6].Owner, 2);  // nothing moves before the answer

  Timer_ProposeTimer(G);
  EXPECT_EQ(Squares[6].Owner, 1);
  EXPECT_EQ(Players[1].Money, 600);
  EXPECT_EQ(Players[2].Money, 500);
  EXPECT_EQ(view.PointerShown, (std::vector<bool>{false, true}));
  EXPECT_EQ(ScreenState, kBoardScreen);
}

TEST_F(ProposalTest, OfferBelowTheLossIsRefused) {
  // The steps add up to 200 + 100 + 50 + 4 * 10 = 390, ten short of the 400 the computer wants.
  AddOfferMoney(G, 1, 200);
  AddOfferMoney(G, 1, 100);
  AddOfferMoney(G, 1, 50);
  AddOfferMoney(G, 1, 10);
  AddOfferMoney(G, 1, 10);
  AddOfferMoney(G, 1, 10);
  AddOfferMoney(G, 1, 10);
  ASSERT_EQ(TradeOffer.Side[0].Money, 390);
  ComputerPropose(G);
  EXPECT_FALSE(ComputerAccepts);
  Timer_ProposeTimer(G);
  EXPECT_EQ(Squares[6].Owner, 2);
  EXPECT_EQ(Players[1].Money, 1000);
  EXPECT_EQ(Players[2].Money, 100);
  EXPECT_EQ(ScreenState, kBoardScreen);
}

// The answer fires once: while the program is inactive the frame loop does not
// switch the timer off, and a second answer would move the money again.
TEST_F(ProposalTest, AnswerIsOneShot) {
  AddOfferMoney(G, 1, 400);
  ComputerPropose(G);
  ASSERT_TRUE(ComputerAccepts);
  Timer_ProposeTimer(G);
  EXPECT_FALSE(On(TimerId::Timer_Propose));
  EXPECT_EQ(Players[1].Money, 600);
}

TEST_F(ProposalTest, AnswerAfterCancelIsDropped) {
  AddOfferMoney(G, 1, 400);
  ComputerPropose(G);
  ASSERT_TRUE(ComputerAccepts);
  ScreenState = kBoardScreen;  // Cancel, before any board frame switched the timer off
  Timer_ProposeTimer(G);
  EXPECT_EQ(Squares[6].Owner, 2);
  EXPECT_EQ(Players[1].Money, 1000);
  EXPECT_EQ(Players[2].Money, 100);
}

TEST_F(TradingTest, MoneyForNothingIsAccepted) {
  Players[3].IsHuman = false;
  Players[1].Money = 100;
  Players[3].Money = 0;
  BBTradeClick(G);
  TradeOffer.Side[1].Player = 3;
  PartnerIsComputer = true;
  // Side 1 stays empty, so the computer loses nothing and any money is a gain to it.
  AddOfferMoney(G, 1, 50);
  ComputerPropose(G);
  ASSERT_TRUE(ComputerAccepts);
  Timer_ProposeTimer(G);
  EXPECT_EQ(Players[3].Money, 50);
  EXPECT_EQ(Players[1].Money, 50);
}

// The computer's own lists, through the Trade button as its turn presses it.
class BankListTest : public TradingTest {
 protected:
  void SetUp() override {
    TradingTest::SetUp();
    CurrentPlayer = 2;
    Players[2].IsHuman = false;
  }
  // NeedMoney must be set before the click, because it decides whether the list mortgages squares
  // or buys them back.
  void Press(bool needMoney) {
    NeedMoney = needMoney;
    BBTradeClick(G);
    ASSERT_EQ(ScreenState, kTradeScreen);
    ASSERT_TRUE(On(TimerId::Timer_Mortgage));
  }
  // Copies the first Count entries of side 0, where the computer's own squares stand.
  static std::vector<int> Listed() {
    const TradeSide& s = TradeOffer.Side[0];
    return std::vector<int>(s.Squares, s.Squares + s.Count);
  }
};

TEST_F(BankListTest, MortgageListStopsOnceTheDebtIsCovered) {
  struct Case {
    int money;
    bool starport;  // listed last, so untouched once the streets cover the debt
    std::vector<int> listed;
    int after;
  };
  // Squares 1 and 3 bring 30 each and starport 5 brings 100. From -60 the streets reach exactly 0,
  // which counts as covered; from -61 they reach -1, so 5 is listed too and the end is 99.
  const Case cases[] = {
      {-50, false, {1, 3}, 10}, {-200, false, {1, 3}, -140}, {-20, true, {1}, 10},
      {-60, true, {1, 3}, 0},   {-61, true, {1, 3, 5}, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    Give(1, 2);
    Give(3, 2);
    // The cases share one board, so the starport is taken back before each and given only where
    // the case asks for it.
    Squares[5].Owner = 0;
    if (c.starport) Give(5, 2);
    Players[2].Money = c.money;
    Press(true);
    EXPECT_TRUE(MortgageMode);
    EXPECT_EQ(Listed(), c.listed);
    Timer_MortgageTimer(G);
    EXPECT_EQ(Players[2].Money, c.after);
    EXPECT_EQ(ScreenState, kBoardScreen);
    EXPECT_FALSE(On(TimerId::Timer_Mortgage));  // one-shot: the list pays once
    for (int s : {1, 3, 5})
      EXPECT_EQ(Squares[s].Mortgaged, std::count(c.listed.begin(), c.listed.end(), s) == 1) << s;
  }
}

TEST_F(BankListTest, MortgageListTakesUtilitiesFirstAndSkipsBuiltGroups) {
  Give(28, 2);
  // One house on square 1 keeps the whole group off the list, so square 3 is missing too although
  // nothing stands on it.
  Give(1, 2, 1);
  Give(3, 2);
  Give(37, 2);
  Players[2].Money = -100;
  Press(true);
  EXPECT_EQ(Listed(), (std::vector<int>{28, 37}));
}

TEST_F(BankListTest, BuyBackKeepsTwoHundred) {
  // Each starport costs 100 to buy back. Two bring 400 down to 200; a third would leave 100, so 25
  // stays mortgaged.
  Give(5, 2, 0, true);
  Give(15, 2, 0, true);
  Give(25, 2, 0, true);
  Players[2].Money = 400;
  Press(false);
  EXPECT_FALSE(MortgageMode);
  EXPECT_EQ(Listed(), (std::vector<int>{5, 15}));
  Timer_MortgageTimer(G);
  EXPECT_EQ(Players[2].Money, 200);
  EXPECT_FALSE(Squares[5].Mortgaged);
  EXPECT_FALSE(Squares[15].Mortgaged);
  EXPECT_TRUE(Squares[25].Mortgaged);
}

TEST_F(BankListTest, EmptyListJustReturnsToTheBoard) {
  Players[2].Money = 1000;
  Press(false);
  EXPECT_TRUE(Listed().empty());
  Timer_MortgageTimer(G);
  EXPECT_EQ(Players[2].Money, 1000);
  EXPECT_EQ(ScreenState, kBoardScreen);
}

}  // namespace
