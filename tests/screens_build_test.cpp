// The build screen: what each level picture shows, and what its clicks do.
#include "tests/shared_game.h"
#include "present/buildscreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "present/board.h"
#include "screens_fixture.h"

namespace {

// Player 1 owns group 2 (6, 8, 9) with 2 houses on 6 and group 1 (1, 3);
// the build screen shows square 6, house cost 100.
class BuildScreenTest : public ScreensTest {
 protected:
  // The base SetUp runs first because it starts the game and sets the board screen, which is
  // replaced below. Houses are set after Give, whose default house count is 0. With 250 in hand
  // and 2 houses standing, level 4 costs 200 and can be paid, while level 5 costs 300 and cannot.
  void SetUp() override {
    ScreensTest::SetUp();
    for (int s : {6, 8, 9}) {
      Give(s, 1);
      Squares[s].HouseCost = 100;
    }
    Squares[6].Houses = 2;
    Give(1, 1);
    Give(3, 1);
    BuildSquare = 6;
    ScreenState = kBuildScreen;
    Players[1].Money = 250;
  }

  // Goes through the pointer and the game loop, so the hit test takes part. The pointer stays on
  // the picture afterwards, which counts as hovering in a later paint.
  void ClickLevel(int level) {
    PointAt(IL_House[level]);
    ClickHere();
  }

  // A level picture drawn plainly shows its own colour; a blended one a mix.
  bool Plain(int level) const {
    // Reads the last frame shown, so PaintBuildScreen has to run before this is called.
    const TScreenItem& pic = IL_House[level];
    return Px(pic.Left + 30, pic.Top + 30) == SkinPixel("House\\house_" + std::to_string(level));
  }
};

TEST_F(BuildScreenTest, BuyingUpToFourHousesChargesTheDifferenceAndReturns) {
  ClickLevel(4);
  EXPECT_EQ(Squares[6].Houses, 4);
  // Two more houses at 100 each: 250 - 200 = 50.
  EXPECT_EQ(Players[1].Money, 50);
  EXPECT_EQ(ScreenState, kBoardScreen);
}

TEST_F(BuildScreenTest, DimmedLevelTakesNoClick) {
  ClickLevel(5);  // 300 for 250 in hand
  EXPECT_EQ(Squares[6].Houses, 2);
  EXPECT_EQ(Players[1].Money, 250);
  EXPECT_EQ(ScreenState, kBuildScreen);
}

TEST_F(BuildScreenTest, ClickOnAnotherBuildableStreetSwitchesWithoutLeaving) {
  PointAt(IL_Land[3]);
  ClickHere();
  EXPECT_EQ(BuildSquare, 3);
  EXPECT_EQ(ScreenState, kBuildScreen);
  EXPECT_EQ(Players[1].Money, 250);

  // The click must leave BuildSquare on 3, the square chosen just before.
  Give(11, 2);  // a street of a group the player does not complete
  PointAt(IL_Land[11]);
  ClickHere();
  EXPECT_EQ(BuildSquare, 3);
}

TEST_F(BuildScreenTest, SellingAndTheCurrentLevelFollowTheMoneyRule) {
  // A house sold returns 50, half its cost. Going from 2 houses to 0 turns -50 into 50, and going
  // to 1 turns it into 0.
  const struct { int32_t money; int level; int8_t houses; int32_t moneyAfter; int32_t screen; }
  cases[] = {
      {-50, 0, 0, 50, kBoardScreen},     // a sale refunds half, also in debt
      {-50, 1, 1, 0, kBoardScreen},
      {0, 2, 2, 0, kBoardScreen},        // the current level: back without change
      {-1, 2, 2, -1, kBuildScreen},      // ... but not in debt
  };
  for (const auto& c : cases) {
    // Every case starts again from two houses on the build screen, since the case before may have
    // sold some and left it.
    Squares[6].Houses = 2;
    Players[1].Money = c.money;
    ScreenState = kBuildScreen;
    ClickLevel(c.level);
    EXPECT_EQ(Squares[6].Houses, c.houses) << "money " << c.money << " level " << c.level;
    EXPECT_EQ(Players[1].Money, c.moneyAfter) << "money " << c.money << " level " << c.level;
    EXPECT_EQ(ScreenState, c.screen) << "money " << c.money << " level " << c.level;
  }
}

TEST_F(BuildScreenTest, CancelReturnsWithoutChange) {
  PointAt(IL_Buttons[0]);
  ClickHere();
  EXPECT_EQ(ScreenState, kBoardScreen);
  EXPECT_EQ(Squares[6].Houses, 2);
}

TEST_F(BuildScreenTest, HumanSeesPricesAndRefundsOfAffordableLevels) {
  PointAt(IL_House[4]);
  PaintBuildScreen(G);
  ASSERT_EQ(display_.Frames, 1);
  EXPECT_TRUE(Plain(3));
  EXPECT_FALSE(Plain(4)) << "hovered: pulsing";
  EXPECT_FALSE(Plain(5)) << "300 for 250: dimmed";
  EXPECT_TRUE(TextShown(25, 535, "Ann", plat::kYellow));
  EXPECT_TRUE(TextShown(25, 550, "money :", plat::kYellow));
  EXPECT_TRUE(TextShown(25, 562, "-200", plat::kYellow));

  const struct { int level; const char* text; } refunds[] = {{0, "+100"}, {1, "+50"}, {2, "+0"}};
  for (const auto& r : refunds) {
    PointAt(IL_House[r.level]);
    PaintBuildScreen(G);
    EXPECT_TRUE(TextShown(25, 562, r.text, plat::kYellow)) << "level " << r.level;
  }

  PointAt(IL_House[5]);
  PaintBuildScreen(G);
  EXPECT_FALSE(TextShown(25, 550, "money :", plat::kYellow)) << "no price for a dimmed level";
}

// Every slot says what its level costs from the street's own (a sale what it
// gives back), dimmed or not and whoever builds, and the level the street
// has is framed and says so.
TEST_F(BuildScreenTest, EverySlotShowsItsPriceAndTheCurrentLevelIsFramed) {
  std::vector<std::string> said;
  plat::WatchTexts([&said](std::string_view t) { said.emplace_back(t); });
  for (const bool human : {true, false}) {
    Players[1].IsHuman = human;
    for (const int houses : {2, 0}) {
      Squares[6].Houses = int8_t(houses);
      said.clear();
      PaintBuildScreen(G);
      const std::vector<std::string> want =
          houses == 2 ? std::vector<std::string>{"+100", "+50", "now", "-100", "-200", "-300"}
                      : std::vector<std::string>{"now", "-100", "-200", "-300", "-400", "-500"};
      for (const std::string& w : want)
        EXPECT_NE(std::find(said.begin(), said.end(), w), said.end()) << w << " human " << human;
      const uint16_t frame = display_.Frame.At(142 + 70 * houses - 4, 530);
      EXPECT_EQ(frame, display_.Frame.At(142 + 70 * houses + 63, 590)) << houses;
      EXPECT_NE(frame, display_.Frame.At(142 + 70 * (houses + 1) - 4, 530)) << houses;
    }
  }
  plat::WatchTexts({});
}

TEST_F(BuildScreenTest, ComputerRunPulsesItsLevelAndDimsWhatItCannotPay) {
  Players[1].IsHuman = false;
  BuildLevel = 3;
  pointer_.MoveTo(-1000, -1000);
  PaintBuildScreen(G);
  const bool plain[6] = {true, true, true, false, true, false};  // 3 pulses, 5 costs 300
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Plain(i), plain[i]) << "level " << i;
  const TScreenItem& shown = IL_Land[6];
  EXPECT_NE(Px(shown.Left + 30, shown.Top + 10), Skin("Grounds\\2")) << "the street pulses";
  EXPECT_EQ(Px(IL_Land[8].Left + 30, IL_Land[8].Top + 10), Skin("Grounds\\2"));
}

TEST_F(BuildScreenTest, PulseStepsByTenPerFrame) {
  PulseAlpha = 128;
  PulseRising = true;
  PaintBuildScreen(G);
  EXPECT_EQ(PulseAlpha, 138);
  PulseAlpha = 238;
  PaintBuildScreen(G);
  EXPECT_FALSE(PulseRising);
  EXPECT_EQ(PulseAlpha, 238);
  PaintBuildScreen(G);
  EXPECT_EQ(PulseAlpha, 228);
}

}  // namespace
