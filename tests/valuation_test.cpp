#include "tests/shared_game.h"
#include "computer_fixture.h"

namespace {

// Computer A is player 2, human B is player 1, player 3 a bystander.
constexpr int A = 2, B = 1, X = 3;

struct Row {
  int group;
  std::vector<int> ofA, ofB, ofX;
  int loss, gain;
};

// Board values used: group 2 (first square 6): P 100, R3 270, R4 400, R5 550;
// group 1 (square 1): P 60, R4 160, R5 250; group 8 (square 37): P 350, R4 1300,
// R5 1500; starport 5: P 200, R3 100, R4 200; utility 12: P 150.
const Row kRows[] = {
    // three streets
    {2, {6, 8, 9}, {}, {}, 400, 0},
    {2, {6, 8}, {}, {}, 270, 0},
    {2, {6, 8}, {9}, {}, 400, 550},
    {2, {8}, {}, {}, 100, 0},
    {2, {8}, {6}, {}, 270, 270},
    {2, {8}, {6, 9}, {}, 550, 400},
    {2, {}, {}, {}, 0, 0},
    {2, {}, {8}, {}, 0, 100},
    {2, {}, {6, 9}, {}, 0, 270},
    {2, {}, {6, 8, 9}, {}, 0, 400},
    {2, {8}, {}, {6, 9}, 100, 0},  // a third owner counts for neither
    {7, {31}, {32}, {}, 900, 900},
    // two streets
    {1, {1, 3}, {}, {}, 160, 0},
    {1, {1}, {}, {}, 120, 0},
    {1, {1}, {3}, {}, 250, 250},
    {1, {}, {}, {}, 0, 0},
    {1, {}, {3}, {}, 0, 120},
    {1, {}, {1, 3}, {}, 0, 160},
    {8, {37}, {39}, {}, 1500, 1500},
    // starports
    {9, {5, 15, 25, 35}, {}, {}, 400, 0},
    {9, {5, 15, 25}, {}, {}, 200, 0},
    {9, {5, 15, 25}, {35}, {}, 300, 400},
    {9, {5, 15}, {}, {}, 200, 0},
    {9, {5, 15}, {25}, {}, 300, 400},
    {9, {5, 15}, {25, 35}, {}, 300, 300},
    {9, {5}, {}, {}, 200, 0},
    {9, {5}, {15}, {}, 300, 300},
    {9, {5}, {15, 25}, {}, 400, 300},
    {9, {5}, {15, 25, 35}, {}, 400, 300},
    {9, {}, {}, {}, 0, 0},
    {9, {}, {15}, {}, 0, 200},
    {9, {}, {15, 25}, {}, 0, 200},
    {9, {}, {15, 25, 35}, {}, 0, 300},
    {9, {}, {5, 15, 25, 35}, {}, 0, 400},
    // utilities, both groups valued alike
    {10, {12, 28}, {}, {}, 300, 0},
    {11, {12}, {}, {}, 300, 0},
    {10, {12}, {28}, {}, 450, 450},
    {11, {}, {}, {}, 0, 0},
    {11, {}, {28}, {}, 0, 300},
    {10, {}, {12, 28}, {}, 0, 450},
};

class ValuationTest : public ComputerTest {};

TEST_F(ValuationTest, EveryTableRow) {
  for (const Row& r : kRows) {
    for (int s = 1; s < 40; ++s) Squares[s].Owner = 0;
    for (int s : r.ofA) Give(s, A);
    for (int s : r.ofB) Give(s, B);
    for (int s : r.ofX) Give(s, X);
    const TTradeValue v = TradeValue(G, A, B, r.group);
    SCOPED_TRACE("group " + std::to_string(r.group) + " nA " + std::to_string(r.ofA.size()) +
                 " nB " + std::to_string(r.ofB.size()));
    EXPECT_EQ(v.LossValue, r.loss);
    EXPECT_EQ(v.GainValue, r.gain);
  }
}

TEST_F(ValuationTest, NotAnOwnableGroupIsWorthNothing) {
  const TTradeValue v = TradeValue(G, A, B, 0);
  EXPECT_EQ(v.LossValue, 0);
  EXPECT_EQ(v.GainValue, 0);
}

TEST_F(ValuationTest, OfferCollectsValuesFromTheBoardAsItStands) {
  Players[A].IsHuman = false;
  Give(8, A);
  Give(6, B);
  Give(9, B);
  ResetTradeOffer(G, B);
  TradeOffer.Side[1].Player = A;
  PartnerIsComputer = true;
  ASSERT_TRUE(AddToOffer(G, 8, A));
  EXPECT_EQ(TradeOffer.Side[1].Value, 550);
  ASSERT_TRUE(AddToOffer(G, 6, B));
  ASSERT_TRUE(AddToOffer(G, 9, B));
  EXPECT_EQ(TradeOffer.Side[0].Value, 800);  // both valued from the same counts
}

}  // namespace
