// Every payment at the edges of the money bounds: the extreme amounts a saved
// game may hold must saturate, never overflow (the sanitizer build reports an
// overflow even where the wrapped result happens to look harmless).
#include "tests/shared_game.h"
#include "game/money.h"
#include "tests/rules_fixture.h"

#include <functional>

using Money = RulesTest;

// The amount is 64-bit, so twice the limit can be passed without overflowing on the way in. From
// 10 below the limit, adding 200 would end 190 above it, so the result is the limit itself.
TEST(AddMoney, ExactWithinTheBoundsAndHeldAtThem) {
  struct Case { int32_t money; int64_t amount; int32_t result; };
  const Case cases[] = {
      {1500, -200, 1300},
      {-50, 75, 25},
      {kMoneyLimit - 10, 10, kMoneyLimit},
      {kMoneyLimit - 10, 200, kMoneyLimit},
      {-kMoneyLimit + 10, -200, -kMoneyLimit},
      {kMoneyLimit, -2 * int64_t(kMoneyLimit), -kMoneyLimit},
      {-kMoneyLimit, int64_t(kSquareAmountLimit) * 12, -kMoneyLimit + kSquareAmountLimit * 12},
  };
  for (const Case& c : cases) {
    // AddMoney changes its first argument in place, so it works on a copy and the message can
    // still show the starting sum.
    int32_t m = c.money;
    AddMoney(m, c.amount);
    EXPECT_EQ(m, c.result) << c.money << " + " << c.amount;
  }
}

// Player 1 (the mover) and player 2 (an owner) at the bounds, squares at their
// largest amounts; each payment leaves both within the bounds.
TEST_F(Money, EveryPaymentSaturatesAtTheBounds) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // Puts player 1 straight on the square, with no walk there, and resolves the landing. Both
  // values are captured by copy because the closure runs long after this call has returned.
  auto land = [](int square, int dice) {
    return [square, dice] {
      Players[1].Position = square;
      DiceTotal = static_cast<int8_t>(dice);
      ResolveLanding(G);
    };
  };
  // Makes the given card the deck's current one instead of drawing it, then confirms it as the OK
  // button would.
  auto card = [](bool chest, int number) {
    return [chest, number] {
      (chest ? ChestDeck : ChanceDeck).Current = number;
      BB_OKClick(G);
    };
  };
  const Case cases[] = {
      {"street rent", land(39, 7)},
      {"starport rent", land(5, 7)},
      {"utility rent", land(12, 12)},
      {"income tax", land(4, 7)},
      {"parking pot", land(20, 7)},
      {"landing on Start", land(0, 7)},
      {"passing Start", [] { Players[1].Position = 39; MoveTarget = 1; Moving = true; Walk(); }},
      {"Chance to the nearest starport", card(false, 5)},
      {"Chance repairs", card(false, 4)},
      {"Chance pays every player", card(false, 3)},
      {"chest collects from every player", card(true, 7)},
      {"chest pays 100", card(true, 2)},
      {"chest fine", card(true, 3)},
      {"buying", [] { Players[1].Position = 37; BBBuyLandClick(G); }},
      {"building", [] { Squares[31].Houses = 0; ApplyLevelChange(G, 31, 5); }},
      {"selling", [] { Squares[32].Houses = 5; ApplyLevelChange(G, 32, 0); }},
      {"paying out of jail", [] { Players[1].InJail = true; BBPayClick(G); }},
  };
  // With +1 the mover starts at the upper bound and the owner at the lower; with -1 they swap, so
  // rent pushes the payer below one bound and the owner above the other.
  for (int sign : {+1, -1}) {
    for (const Case& c : cases) {
      // The cases change global state, so each starts from a new game.
      StartGame(2);
      for (int s = 1; s <= 39; ++s) {
        if (Squares[s].NotForSale) continue;
        Squares[s].Price = kSquareAmountLimit;
        for (int32_t& r : Squares[s].Rent) r = kSquareAmountLimit;
        Squares[s].HouseCost = kSquareAmountLimit;
      }
      // Square 37 is given to nobody, which leaves it free for the buying case.
      for (int s : {5, 12, 15, 25, 35, 39}) Give(s, 2);
      for (int s : {31, 32, 34}) Give(s, 1, 5);
      Players[1].Money = sign * kMoneyLimit;
      Players[2].Money = -sign * kMoneyLimit;
      ParkingPot = kMoneyLimit;
      c.act();
      // Finishes a move the case may have begun, such as a card's trip to a starport, before the
      // balances are checked.
      Walk();
      for (int p = 1; p <= 2; ++p) {
        EXPECT_LE(Players[p].Money, kMoneyLimit) << c.what << ", player " << p;
        EXPECT_GE(Players[p].Money, -kMoneyLimit) << c.what << ", player " << p;
      }
      // Unlike a player's money, the pot may not go below zero.
      EXPECT_GE(ParkingPot, 0) << c.what;
      EXPECT_LE(ParkingPot, kMoneyLimit) << c.what;
    }
  }
}
