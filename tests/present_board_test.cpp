// The board, square-card and title painters, and the view the rules use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "game/rules.h"
#include "game/state.h"
#include "loop/keys.h"
#include "platform/display.h"
#include "platform/pointer.h"
#include "present/board.h"
#include "present/hittest.h"
#include "present/keyboard.h"
#include "present/lists.h"
#include "present/notice.h"
#include "present/squarecard.h"
#include "present/title.h"
#include "present/view.h"
#include "present_skin.h"

namespace {

// One skin for the whole suite; the game state is set afresh for each test.
class PaintTest : public ::testing::Test {
 protected:
  // Runs once before the first test; being static, it can reach only static members, which is why
  // app_ is one.
  static void SetUpTestSuite() {
    app_ = new TTestAppDir;
    app_->WriteSkin("space", 0);
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

  void SetUp() override {
    StartPaintTestGame(*app_);
    // Fading blends the current player's card, which would spoil exact comparisons with the skin's
    // pixels. Tests of the pulse turn it on themselves.
    FadePlayers = false;
    plat::InstallDisplay(&capture_);
    plat::InstallPointer(&pointer_);
    // The back buffer outlives each test, so it is cleared to keep one test's pixels out of the
    // next.
    plat::BackBuffer().Fill(0);
  }
  // The display and pointer belong to the fixture, which is destroyed after each test, so they
  // must not stay installed.
  void TearDown() override {
    plat::InstallDisplay(nullptr);
    plat::InstallPointer(nullptr);
  }

  // Reads the frame last presented. The square card tests read the back buffer instead, because
  // they call the card's painter alone.
  uint16_t Px(int x, int y) const { return capture_.Frame.At(x, y); }
  static uint16_t Skin(const char* file) { return SkinPixel(file); }

  static TTestAppDir* app_;
  TFrameCapture capture_;
  plat::TFixedPointer pointer_;
  TPresentView view_{G};
};
TTestAppDir* PaintTest::app_ = nullptr;

// --- token sharing and the pulse (pure) ---

TEST(TokenShiftsTest, TokensOnOneSquareStandApart) {
  using S = TTokenShift;
  // Entry 0 is unused, as seats count from 1. A token's shift depends on its rank among the
  // playing tokens on its square: the first goes 20 left, the second 20 right, the third 10 down,
  // the fourth 20 up. A token on its own does not move. With positions 5, 7, 5, 7, players 1 and 2
  // are each first on their square and 3 and 4 each second.
  const struct {
    std::array<int32_t, 5> pos;
    int count;
    std::array<S, 5> shift;
  } cases[] = {
      {{0, 3, 3, 9, 9}, 2, {S{}, {-20, 0}, {20, 0}, {}, {}}},  // seats 3, 4 not playing
      {{0, 3, 8, 3, 8}, 2, {S{}, {}, {}, {}, {}}},
      {{0, 10, 10, 10, 0}, 3, {S{}, {-20, 0}, {20, 0}, {0, 10}, {}}},
      {{0, 10, 10, 10, 10}, 4, {S{}, {-20, 0}, {20, 0}, {0, 10}, {0, -20}}},
      {{0, 5, 7, 5, 7}, 4, {S{}, {-20, 0}, {-20, 0}, {20, 0}, {20, 0}}},
      {{0, 1, 6, 6, 6}, 4, {S{}, {}, {-20, 0}, {20, 0}, {0, 10}}},
      {{0, 6, 1, 6, 6}, 4, {S{}, {-20, 0}, {}, {20, 0}, {0, 10}}},
      {{0, 6, 6, 1, 6}, 4, {S{}, {-20, 0}, {20, 0}, {}, {0, 10}}},
      {{0, 1, 2, 3, 4}, 4, {S{}, {}, {}, {}, {}}},
  };
  for (const auto& c : cases) {
    const auto got = TokenShifts(c.pos, c.count);
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(got[size_t(p)], c.shift[size_t(p)])
          << "player " << p << " of positions " << c.pos[1] << " " << c.pos[2] << " "
          << c.pos[3] << " " << c.pos[4] << ", count " << c.count;
  }
}

TEST(PulseTest, RisesToTheTopThenCyclesInTwelveFrames) {
  PulseAlpha = 128;
  PulseRising = true;
  // Steps of 20 up from 128. This starting value is not reached again: the cycle turns at 148.
  const std::vector<int> start = {128, 148, 168, 188, 208, 228, 248};
  // Both turning points last two frames: 148 stands twice here, and 248 ends one cycle and begins
  // the next.
  const std::vector<int> cycle = {248, 228, 208, 188, 168, 148, 148, 168, 188, 208, 228, 248};
  std::vector<int> expected = start;
  for (int r = 0; r < 3; ++r) expected.insert(expected.end(), cycle.begin(), cycle.end());
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    // An ASSERT, because one wrong step would make all later frames fail as well.
    ASSERT_EQ(PulseAlpha, expected[frame]) << "frame " << frame;
    AdvancePulse();
  }
}

// A screen painted as it was before, showing no pulse, is still: its frames
// may be passed over, and the pulse steps they would have made (the trade
// screen steps it on every frame) are made at once when they were.
TEST_F(PaintTest, StillScreensAreToldAndPassedOverFramesStepThePulseAsPaintingWould) {
  struct TCase {
    const char* what;
    int32_t screen;
    bool fade;
    bool still;
    int8_t ownerOfSquare1;
  };
  const TCase cases[] = {
      {"the title", kTitleScreen, true, true, 0},
      {"the board, its current player pulsing", kBoardScreen, true, false, 0},
      {"the board without the pulse", kBoardScreen, false, true, 0},
      {"the trade screen with nothing to pick", kTradeScreen, true, true, 0},
      {"the trade screen waiting for a pick", kTradeScreen, true, true, 1},
  };
  for (const TCase& c : cases) {
    for (const uint64_t passed : {uint64_t(1), uint64_t(25), uint64_t(1000003)}) {
      ScreenState = c.screen;
      FadePlayers = c.fade;
      Squares[1].Owner = c.ownerOfSquare1;
      PulseAlpha = 128;
      PulseRising = true;
      for (int frame = 0; frame < 3; ++frame) view_.PaintScreen(c.screen);
      EXPECT_EQ(view_.FrameStill(), c.still) << c.what;
      if (!c.still) continue;
      const int32_t alpha = PulseAlpha;
      const bool rising = PulseRising;
      view_.StillFramesPassedOver(passed);
      const int32_t caughtUp = PulseAlpha;
      const bool caughtUpRising = PulseRising;
      PulseAlpha = alpha;
      PulseRising = rising;
      for (uint64_t frame = 0; frame < passed && passed < 100; ++frame) view_.PaintScreen(c.screen);
      if (passed < 100) {
        EXPECT_EQ(caughtUp, PulseAlpha) << c.what << ", " << passed << " frames";
        EXPECT_EQ(caughtUpRising, PulseRising) << c.what << ", " << passed << " frames";
      } else {
        // Whole cycles change nothing: the trade screen's pulse repeats every 20 steps.
        PulseAlpha = alpha;
        PulseRising = rising;
        if (c.screen == kTradeScreen) AdvancePulseBy(10, passed % 20);
        EXPECT_EQ(caughtUp, PulseAlpha) << c.what << ", " << passed << " frames";
      }
    }
  }
  view_.PaintBoard();
  EXPECT_FALSE(view_.FrameStill()) << "a landing's paint says nothing of the frames";
}

// --- notices ---

// A notice lies over the name in the bottom strip for its seconds (by the
// clock handed in) and fades at the end; while it shows the screen is never
// still, so the frames go on until it has gone, and then sleep again. A
// lasting one stays under it; the trade screen has it in the board's middle.
TEST_F(PaintTest, ANoticeShowsForItsSecondsThenTheScreenSleepsAgain) {
  int64_t now = 1000;
  SetNoticeClock([&now] { return now; });
  const uint16_t edge = plat::ToRgb565({232, 196, 80});
  const auto settle = [this](int32_t screen) {
    for (int frame = 0; frame < 3; ++frame) view_.PaintScreen(screen);
  };
  settle(kBoardScreen);
  ASSERT_TRUE(view_.FrameStill());
  const uint16_t strip = Px(226, 482), above = Px(300, 478), below = Px(300, 527);
  ASSERT_NE(strip, edge);

  ShowNotice("Nothing to buy now");
  settle(kBoardScreen);
  EXPECT_EQ(Px(226, 482), edge);
  EXPECT_EQ(ShownNotice(), "Nothing to buy now");
  EXPECT_FALSE(view_.FrameStill()) << "a notice keeps the frames going";
  EXPECT_EQ(Px(300, 478), above) << "the board stays whole";
  EXPECT_EQ(Px(300, 527), below) << "so do the players' cards";
  const plat::TSurface shown = capture_.Frame;
  now += 2990;
  settle(kBoardScreen);
  EXPECT_EQ(capture_.Frame.At(300, 500), shown.At(300, 500));
  now += 600;  // into the fade, the text dims
  view_.PaintScreen(kBoardScreen);
  EXPECT_EQ(Px(226, 482), edge);
  now += 400;
  view_.PaintScreen(kBoardScreen);
  EXPECT_EQ(Px(226, 482), strip);
  EXPECT_EQ(ShownNotice(), "");
  EXPECT_FALSE(view_.FrameStill()) << "the frame it went in changed";
  view_.PaintScreen(kBoardScreen);
  EXPECT_TRUE(view_.FrameStill());

  std::string waiting = "It is Ann's turn";
  SetLastingNotice([&waiting] { return waiting; });
  ShowNotice("No card is shown");
  EXPECT_EQ(ShownNotice(), "No card is shown");
  now += 10000;
  EXPECT_EQ(ShownNotice(), "It is Ann's turn");
  ScreenState = kTradeScreen;
  settle(kTradeScreen);
  EXPECT_EQ(Px(140, 224), edge);
  waiting.clear();
  settle(kTradeScreen);
  EXPECT_NE(Px(140, 224), edge);
  SetLastingNotice(nullptr);
  SetNoticeClock(nullptr);
}

// Which events become notices: what did not happen and what others answered,
// not the game's ordinary course; computers answering computers neither.
TEST(NoticeBoardTest, TellsWhatDidNotHappenAndWhatAPersonIsAnswered) {
  ResetGame();
  Players[1].IsHuman = true;
  Players[1].Name = "Ann";
  Players[2].Name = "Cy";
  Players[2].IsHuman = Players[3].IsHuman = false;
  const struct {
    TGameEvent event;
    const char* shown;
  } cases[] = {
      {{.Kind = TEventKind::Refused, .Player = 1, .Value = int32_t(TWhyNot::ThrowFirst)},
       "Ann throws the dice first (Space)"},
      {{.Kind = TEventKind::TradeAnswer, .Player = 2, .Other = 1, .Text = "it gets at least as much as it gives"},
       "Cy accepts Ann's offer: it gets at least as much as it gives"},
      {{.Kind = TEventKind::TradeAnswer, .Player = 3, .Other = 2, .Text = "it gets at least as much as it gives"}, ""},
      {{.Kind = TEventKind::Rent, .Player = 1, .Other = 2, .Square = 3, .Amount = 4}, ""},
      {{.Kind = TEventKind::Notice, .Text = "It is Cy's turn"}, "It is Cy's turn"},
  };
  TNoticeBoard board(G);
  for (const auto& c : cases) {
    ClearNotices();
    TGameEvent e = c.event;
    if (e.Kind == TEventKind::TradeAnswer) e.Value = 1;
    board.OnEvent(e);
    EXPECT_EQ(ShownNotice(), c.shown) << int(c.event.Kind);
  }
  ClearNotices();
  ResetGame();
}

// --- the help ---

// F1 lists every row of the one key table, each whole on its line, the
// window's own keys among them, and says the rules a newcomer would not
// expect; all of it fits the box.
TEST(HelpTest, ListsEveryKeyOfTheTableAndTheRulesThatSurprise) {
  const std::vector<std::string> lines = HelpLines();
  const auto onALine = [&lines](const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  std::vector<std::string> labels;
  for (const TKeyRow& row : KeyTable()) {
    EXPECT_TRUE(onALine(std::string(row.Label) + " " + row.Does)) << row.Label;
    labels.push_back(row.Label);
  }
  for (const char* key : {"L", "G", "F11", "S", "D", "F1", "H or Pause", "F"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), key), labels.end()) << key;
  EXPECT_TRUE(onALine("a double means nothing"));
  EXPECT_TRUE(onALine("Building need not be even"));
  EXPECT_LE(lines.size(), 30u);
}

// --- the board ---

TEST_F(PaintTest, TwoPlayersLeaveSeatsThreeAndFourToTheToolbar) {
  Players[3].Position = 20;
  Players[4].Position = 20;
  PaintBoard(G);
  ASSERT_EQ(capture_.Frames, 1);
  const uint16_t toolbar = Skin("Misc\\toolbar");
  int stray = 0;
  for (int y = 527; y < 600; ++y)
    for (int x = 402; x < 572; ++x) stray += Px(x, y) != toolbar;
  EXPECT_EQ(stray, 0) << "pixels drawn in the empty seats";
  const int L = IL_Land[20].Left, T = IL_Land[20].Top;
  EXPECT_EQ(Px(L + 30, T + 15), Skin("Misc\\park")) << "a token of a seat not playing";

  // The seats that play: the card on turn as it is, the other faded towards
  // the net's shade, each with its name written on its band.
  EXPECT_EQ(Px(223, 586), Skin("Players\\big_1"));
  EXPECT_NE(Px(313, 586), Skin("Players\\big_2"));
  EXPECT_NE(Px(313, 586), Skin("Misc\\net"));
  for (int p = 1; p <= 2; ++p) {
    const int x = 222 + 90 * (p - 1);
    int written = 0;
    for (int y = 529; y < 545; ++y)
      for (int dx = 4; dx < 30; ++dx) written += Px(x + dx, y) != Px(x + 60, 536);
    EXPECT_GT(written, 0) << "player " << p << "'s name";
  }
  // Both tokens on square 0, 12 pixels left and right of its corner.
  EXPECT_EQ(Px(IL_Land[0].Left + 5, IL_Land[0].Top + 30), Skin("Players\\player_1"));
  EXPECT_EQ(Px(IL_Land[0].Left + 70, IL_Land[0].Top + 30), Skin("Players\\player_2"));
}

// What a seat's card says beyond name and money: a computer plays it (at
// the end of the name's band), it holds the escape pod card, it is bankrupt
// (each in the row between the bands, and only there).
TEST_F(PaintTest, SeatCardsMarkAComputerThePodCardAndBankruptcy) {
  const auto paint = [this] {
    PaintBoard(G);
    return capture_.Frame;
  };
  const auto changed = [this](const plat::TSurface& before, int seat, int top, int bottom) {
    const int x = 222 + 90 * (seat - 1);
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int dx = 0; dx < 80; ++dx) n += Px(x + dx, y) != before.At(x + dx, y);
    return n;
  };
  const plat::TSurface plain = paint();
  const struct { const char* what; int seat; void (*mark)(int); int top, bottom; } cases[] = {
      {"a computer", 2, [](int p) { Players[p].IsHuman = false; }, 529, 545},
      {"the pod card", 1, [](int p) { Players[p].HasJailCard = true; }, 548, 566},
      {"the pod card, not on turn", 2, [](int p) { Players[p].HasJailCard = true; }, 548, 566},
      {"bankrupt", 2, [](int p) { Players[p].Bankrupt = true; }, 548, 566},
  };
  for (const auto& c : cases) {
    SetUp();
    c.mark(c.seat);
    paint();
    EXPECT_GT(changed(plain, c.seat, c.top, c.bottom), 0) << c.what;
    if (std::string(c.what) != "bankrupt") {
      EXPECT_EQ(changed(plain, c.seat, 527, c.top), 0) << c.what << ": above the mark";
      EXPECT_EQ(changed(plain, c.seat, c.bottom, 587), 0) << c.what << ": below the mark";
    }
    EXPECT_EQ(changed(plain, 3 - c.seat, 527, 587), 0) << c.what << ": the other seat";
  }
}

// A jailed token stands behind bars; a visitor of the jail square does not.
TEST_F(PaintTest, JailedTokenStandsBehindBars) {
  Players[1].Position = 10;
  Players[2].Position = 20;
  view_.PlaceToken(1);
  PaintBoard(G);
  const plat::TSurface visiting = capture_.Frame;
  Players[1].InJail = true;
  PaintBoard(G);
  const int L = IL_Land[10].Left, T = IL_Land[10].Top;
  int barred = 0;
  for (int y = T; y < T + 60; ++y)
    for (int x = L; x < L + 60; ++x) barred += Px(x, y) != visiting.At(x, y);
  EXPECT_GT(barred, 100);
  EXPECT_EQ(Px(L + 1, T + 10), Skin("Players\\player_1")) << "the token still shows";
}

TEST_F(PaintTest, ExitButtonLightsOnlyStrictlyInsideItsHotRectangle) {
  pointer_.MoveTo(10, 491);
  PaintBoard(G);
  EXPECT_EQ(Px(8, 488), Skin("Buttons\\exit_1"));
  pointer_.MoveTo(11, 491);
  PaintBoard(G);
  EXPECT_EQ(Px(8, 488), Skin("Buttons\\exit_2"));
  EXPECT_EQ(pointer_.Shape(), plat::TPointerShape::Hand);
}

TEST_F(PaintTest, ComputerButtonsShowOnlyWhatItIsAboutToPress) {
  Players[1].IsHuman = false;
  BBNext = {true, true};
  BBBuyLand = {true, true};
  PaintBoard(G);
  EXPECT_EQ(pointer_.Shape(), plat::TPointerShape::Hidden);
  const uint16_t toolbar = Skin("Misc\\toolbar");
  EXPECT_EQ(Px(9, 570), toolbar) << "end turn";
  EXPECT_EQ(Px(85, 516), toolbar) << "buy";
  EXPECT_EQ(Px(9, 516), Skin("Buttons\\trade_1"));
  const struct { int32_t action; int x, y; const char* picture; } cases[] = {
      {kActNext, 9, 570, "Buttons\\end_2"},    {kActBuyLand, 85, 516, "Buttons\\buy_2"},
      {kActTrade, 9, 516, "Buttons\\trade_2"}, {kActDice, 159, 519, "Buttons\\dice_01"},
  };
  for (const auto& c : cases) {
    ComputerAction = c.action;
    PaintBoard(G);
    EXPECT_EQ(Px(c.x, c.y), Skin(c.picture)) << "action " << c.action;
  }
}

// In debt a seat is told what it still has to raise, over the toolbar's
// title; only a bankrupt seat's turn shows the stamp.
TEST_F(PaintTest, DebtAsksForTheAmountAndOnlyBankruptcyShowsTheStamp) {
  BBNext = {true, true};
  PaintBoard(G);
  EXPECT_EQ(Px(9, 570), Skin("Buttons\\end_1"));
  EXPECT_EQ(Px(159, 519), Skin("Buttons\\dice_01"));
  const plat::TSurface solvent = capture_.Frame;
  const auto banner = [&](const plat::TSurface& before) {
    int n = 0;
    for (int y = 488; y < 516; ++y)
      for (int x = 222; x < 572; ++x) n += capture_.Frame.At(x, y) != before.At(x, y);
    return n;
  };
  Players[1].Money = -1;
  PaintBoard(G);
  EXPECT_EQ(Px(9, 570), Skin("Misc\\toolbar"));
  EXPECT_EQ(Px(159, 519), Skin("Misc\\toolbar"));
  EXPECT_NE(Px(643, 502), Skin("Misc\\bankrupt")) << "raising money is no bankruptcy";
  EXPECT_GT(banner(solvent), 1000);
  const plat::TSurface owingOne = capture_.Frame;
  Players[1].Money = -250;
  PaintBoard(G);
  EXPECT_GT(banner(owingOne), 0) << "the amount to raise";

  Players[1].Bankrupt = true;
  PaintBoard(G);
  EXPECT_EQ(Px(643, 502), Skin("Misc\\bankrupt"));
  EXPECT_EQ(banner(solvent), 0);
}

// The owner's flag and the buildings stand over a token, the mortgage mark
// under it: a token hides nothing a square holds. The test skin's flags
// leave their left half clear, as a pennant on the right does.
TEST_F(PaintTest, OwnershipMarksFollowTheOwnerOverTheTokens) {
  const char* const token = "Players\\player_1";
  // The left half and the right half of the square's lower part, without
  // and with player 1's token on it.
  const struct { int8_t owner, houses; bool mortgaged; const char* shown[2][2]; } cases[] = {
      {0, 3, true, {{"Grounds\\1", "Grounds\\1"}, {token, token}}},
      {2, 0, false, {{"Grounds\\1", "Flags\\2"}, {token, "Flags\\2"}}},
      {2, 0, true, {{"Flags\\mask", "Flags\\2"}, {token, "Flags\\2"}}},
      {2, 3, true, {{"House\\house_3", "House\\house_3"}, {"House\\house_3", "House\\house_3"}}},
  };
  const int L = IL_Land[1].Left, T = IL_Land[1].Top;
  for (const auto& c : cases) {
    Squares[1].Owner = c.owner;
    Squares[1].Houses = c.houses;
    Squares[1].Mortgaged = c.mortgaged;
    for (const int on : {0, 1}) {
      Players[1].Position = on;
      view_.PlaceToken(1);
      PaintBoard(G);
      const std::string what = std::to_string(c.owner) + "/" + std::to_string(c.houses) +
                               (c.mortgaged ? " mortgaged" : "") + (on ? ", a token on it" : "");
      EXPECT_EQ(Px(L + 20, T + 45), Skin(c.shown[on][0])) << what;
      EXPECT_EQ(Px(L + 45, T + 45), Skin(c.shown[on][1])) << what;
    }
  }
}

// The square card shows on its own tile what a token may hide on the board
// (the owner's flag, the mortgage, the buildings) and says who owns the
// square, what stands on it and whether it is mortgaged; an unowned
// street's card keeps the legend of the levels.
TEST_F(PaintTest, TheCardShowsOwnerBuildingsAndMortgage) {
  std::vector<std::string> said;
  plat::WatchTexts([&said](std::string_view t) { said.emplace_back(t); });
  const struct {
    int square;
    int8_t owner, houses;
    bool mortgaged;
    const char* tile;
    std::vector<std::string> words;
  } cases[] = {
      {1, 0, 0, false, "Grounds\\1", {}},
      {1, 1, 2, false, "House\\house_2", {"Owner", "Ann", "2 domes"}},
      {3, 2, 0, true, "Flags\\mask", {"Owner", "Bob", "no buildings", "mortgaged"}},
      {5, 2, 0, false, "Flags\\2", {"Owner", "Bob"}},
      {5, 1, 0, true, "Flags\\mask", {"Owner", "Ann", "mortgaged"}},
  };
  for (const auto& c : cases) {
    Squares[c.square].Owner = c.owner;
    Squares[c.square].Houses = c.houses;
    Squares[c.square].Mortgaged = c.mortgaged;
    said.clear();
    plat::BackBuffer().Fill(0);
    PaintSquareCard(G, c.square);
    EXPECT_EQ(plat::BackBuffer().At(612, 572), Skin(c.tile)) << c.square << " " << c.tile;
    for (const std::string& w : c.words)
      EXPECT_NE(std::find(said.begin(), said.end(), w), said.end()) << c.square << " " << w;
    if (c.words.empty()) {
      EXPECT_EQ(std::find(said.begin(), said.end(), "Owner"), said.end());
    }
    if (c.square == 1) {
      EXPECT_EQ(plat::BackBuffer().At(643, 598) == Skin("Misc\\house"), c.owner == 0);
    }
  }
  plat::WatchTexts({});
}

TEST_F(PaintTest, FadingPulsesTheCurrentPlayerOncePerFrame) {
  PulseAlpha = 128;
  PulseRising = true;
  PaintBoard(G);
  EXPECT_EQ(PulseAlpha, 128) << "no fading, no pulse";
  FadePlayers = true;
  PaintBoard(G);
  EXPECT_EQ(PulseAlpha, 148);
  PaintBoard(G);
  EXPECT_EQ(PulseAlpha, 168);
  EXPECT_NE(Px(223, 586), Skin("Players\\big_1")) << "the card is blended";
}

// With "Planet names" on, each name is written over its tile's top rows,
// clear of the buildings below and of the tile's sides (so neighbouring
// names stay apart), and ringed rather than boxed: the tile shows around
// it. A long name shrinks to fit.
TEST_F(PaintTest, PlanetNamesStayOnTheirTilesTopRows) {
  const TScreenItem& tile = IL_Land[kSquareAt90x210];
  const int L = tile.Left, T = tile.Top;
  for (const char* name : {"Sq5", "A name of twenty ch."}) {
    Squares[kSquareAt90x210].Name = name;
    PlanetNames = false;
    PaintBoard(G);
    const plat::TSurface before = capture_.Frame;
    PlanetNames = true;
    PaintBoard(G);
    int inside = 0, outside = 0, groundInRows = 0;
    for (int y = T - 10; y < T + 70; ++y)
      for (int x = L - 10; x < L + 70; ++x) {
        const bool changed = capture_.Frame.At(x, y) != before.At(x, y);
        const bool inRows = x > L && x < L + 59 && y >= T && y < T + 15;
        (inRows ? inside : outside) += changed;
        groundInRows += inRows && !changed;
      }
    EXPECT_GT(inside, 20) << name;
    EXPECT_EQ(outside, 0) << name;
    EXPECT_GT(groundInRows, 100) << name;
  }
}

// --- the board's buttons: one table for the painter and the click ---

// Every button of the table offered to a person at once, a card on show.
void OfferEveryButton() {
  for (TTurnButton* b : {&BBKocka, &BBNext, &BBBuyLand, &BBPay, &BBWait, &BBCard, &BBTrade})
    *b = {true, true};
  ChestDeck.Current = 4;
  ScreenState = kBoardScreen;
}

bool Hits(TControl control, TBoardButtons buttons = BoardButtons()) {
  for (const TCommand& c : PointerCommands(G, buttons))
    if (c.Control == control) return true;
  return false;
}

// The button's lit picture stands at its drawing point in the last frame.
bool ShownLit(const TFrameCapture& frame, const TBoardButton& b) {
  // The lit picture follows the plain one in the list. Its corner pixel is compared with the
  // screen 3 pixels inside the drawing point, so both places must have the same colour in the test
  // skin.
  const uint16_t lit = ILButtons[b.Picture + 1].Prepared.Pixels()[0];
  return frame.Frame.At(b.Draw.X + 3, b.Draw.Y + 3) == lit;
}

// Just inside and just outside each edge of every hot rectangle: the painter
// lights a button exactly where a click hits it.
TEST_F(PaintTest, EveryButtonLightsExactlyWhereAClickHitsIt) {
  OfferEveryButton();
  for (const TBoardButton& b : BoardButtons()) {
    const int w = Width(ILButtons[b.Picture]), h = Height(ILButtons[b.Picture]);
    const int x = b.Hot.X, y = b.Hot.Y, mx = x + w / 2, my = y + h / 2;
    const struct { int px, py; bool inside; } probes[] = {
        {x + 1, my, true},  {x, my, false},     {x + w - 1, my, true}, {x + w, my, false},
        {mx, y + 1, true},  {mx, y, false},     {mx, y + h - 1, true}, {mx, y + h, false},
    };
    for (const auto& p : probes) {
      pointer_.MoveTo(p.px, p.py);
      PaintBoard(G);
      const std::string where = "control " + std::to_string(int(b.Control)) + " at " +
                                std::to_string(p.px) + ", " + std::to_string(p.py);
      EXPECT_EQ(Hits(b.Control), p.inside) << where;
      // The dice light with their blink, not the pointer (turn_test has it).
      if (b.Look != TLook::Blink) {
        EXPECT_EQ(ShownLit(capture_, b), p.inside) << where;
      }
    }
  }
}

// One pixel moved in the table moves both what lights up and what is hit.
TEST_F(PaintTest, MovingAHotRectangleMovesTheLightAndTheClick) {
  OfferEveryButton();
  std::vector<TBoardButton> moved(BoardButtons().begin(), BoardButtons().end());
  TBoardButton& wait = *std::find_if(moved.begin(), moved.end(), [](const TBoardButton& b) {
    return b.Control == TControl::Wait;
  });
  const TBoardButton original = wait;
  wait.Hot.X += 1;
  const int w = Width(ILButtons[wait.Picture]), my = wait.Hot.Y + 5;
  const struct { int x; bool inOriginal, inMoved; } cases[] = {
      {original.Hot.X + 1, true, false}, {original.Hot.X + w, false, true}};
  for (const auto& c : cases) {
    pointer_.MoveTo(c.x, my);
    PaintBoard(G);
    EXPECT_EQ(ShownLit(capture_, original), c.inOriginal) << c.x;
    EXPECT_EQ(Hits(TControl::Wait), c.inOriginal) << c.x;
    PaintBoard(G, moved);
    EXPECT_EQ(ShownLit(capture_, wait), c.inMoved) << c.x;
    EXPECT_EQ(Hits(TControl::Wait, moved), c.inMoved) << c.x;
  }
}

// --- the square card ---

// The card without the street's name above its tile, or that band alone.
std::vector<uint16_t> CardArea(bool nameBand = false) {
  std::vector<uint16_t> px;
  // The name band is the 60 x 26 corner at the top left. The comparison with nameBand picks either
  // that band or all the rest of the card, never both.
  for (int y = 501; y < 600; ++y)
    for (int x = 582; x < 800; ++x)
      if ((y < 527 && x < 642) == nameBand) px.push_back(plat::BackBuffer().At(x, y));
  return px;
}

// Light pixels, as white text leaves them.
int LightIn(int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const uint16_t p = plat::BackBuffer().At(x, y);
      // A pixel is light when red, green and blue each reach half their range: 16 of 31, 32 of 63,
      // 16 of 31. This also takes in the softer edges of letters, while a pure colour such as red
      // fails on the other two.
      n += (p >> 11) >= 16 && ((p >> 5) & 63) >= 32 && (p & 31) >= 16;
    }
  return n;
}

TEST_F(PaintTest, StreetsWithEqualValuesShareCardPanels) {
  EXPECT_EQ(ILCPrice.Count(), 15);
  EXPECT_EQ(ILCRent2.Count(), 16);
  EXPECT_EQ(ILCRent.Count(), 17);
  EXPECT_EQ(PricePanelIndex(6), PricePanelIndex(8));
  EXPECT_EQ(RentTableIndex(6), RentTableIndex(8));
  EXPECT_EQ(RentHeaderIndex(6), RentHeaderIndex(8));
  EXPECT_NE(RentTableIndex(6), RentTableIndex(9));
  EXPECT_EQ(PricePanelIndex(10), -1);

  // Alike but for the name over the tile.
  PaintSquareCard(G, 6);
  const auto six = CardArea();
  plat::BackBuffer().Fill(0);
  PaintSquareCard(G, 8);
  EXPECT_EQ(CardArea(), six);
  plat::BackBuffer().Fill(0);
  PaintSquareCard(G, 9);
  EXPECT_NE(CardArea(), six);
  EXPECT_EQ(plat::BackBuffer().At(583, 528), Skin("Grounds\\2"));
  EXPECT_EQ(plat::BackBuffer().At(643, 598), Skin("Misc\\house"));
}

// The name comes from the game's table at paint time, so a loaded game's own
// names show; it stays above the tile and off the price panel.
TEST_F(PaintTest, StreetCardCarriesTheNameOverItsTile) {
  PaintSquareCard(G, 13);
  const auto sq13 = CardArea(true);
  EXPECT_GT(LightIn(582, 501, 642, 527), 20);
  EXPECT_EQ(LightIn(582, 527, 642, 587), 0);

  Squares[13].Name = "Loaded";
  plat::BackBuffer().Fill(0);
  PaintSquareCard(G, 13);
  EXPECT_NE(CardArea(true), sq13);

  const auto rest = CardArea();
  Squares[13].Name = "A name of twenty ch.";
  plat::BackBuffer().Fill(0);
  PaintSquareCard(G, 13);
  EXPECT_EQ(CardArea(), rest);
  EXPECT_GT(LightIn(582, 501, 642, 527), 20);

  for (int special : {0, 2, 5, 10, 12}) {
    plat::BackBuffer().Fill(0);
    PaintSquareCard(G, special);
    EXPECT_EQ(LightIn(582, 501, 642, 527), 0) << special;
  }
}

TEST_F(PaintTest, PanelsHoldTheBoardTableValues) {
  using T = TPanelText;
  EXPECT_EQ(PricePanelTexts(6), (std::vector<T>{{8, 8, "Price: 100"}}));
  EXPECT_EQ(RentHeaderTexts(8), (std::vector<T>{{8, 2, "build"}, {40, 2, "rent"}, {8, 15, "0"},
                                                {40, 15, "6"}}));
  const struct { int square; const char* price; const char* rent0; std::vector<std::string> rows; }
      cases[] = {
          {6, "Price: 100", "6", {"50", "30", "100", "90", "150", "270", "200", "400", "250", "550"}},
          {37, "Price: 350", "35",
           {"200", "175", "400", "500", "600", "1100", "800", "1300", "1000", "1500"}},
          {39, "Price: 400", "40",
           {"200", "200", "400", "600", "600", "1400", "800", "1700", "1000", "2000"}},
      };
  for (const auto& c : cases) {
    EXPECT_EQ(PricePanelTexts(c.square)[0].Text, c.price);
    EXPECT_EQ(RentHeaderTexts(c.square)[3].Text, c.rent0);
    const auto rows = RentTableTexts(c.square);
    ASSERT_EQ(rows.size(), 10u);
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k].Text, c.rows[k]) << "square " << c.square << " text " << k;
      EXPECT_EQ(rows[k].X, k % 2 ? 40 : 10);
      EXPECT_EQ(rows[k].Y, 1 + 11 * int(k / 2));
    }
  }
  // The panels are opaque, of their sizes, with light text on black.
  const TScreenItem& price = ILCPrice[PricePanelIndex(37)];
  EXPECT_FALSE(price.Transparent);
  EXPECT_EQ(Width(price), 79);
  EXPECT_EQ(Height(price), 29);
  EXPECT_EQ(Width(ILCRent[RentTableIndex(37)]), 70);
  EXPECT_EQ(Height(ILCRent[RentTableIndex(37)]), 57);
  EXPECT_EQ(Height(ILCRent2[RentHeaderIndex(37)]), 29);
  int light = 0, black = 0;
  for (int i = 0; i < 79 * 29; ++i) {
    const uint16_t p = price.Prepared.Pixels()[i];
    light += (p >> 11) >= 16 && ((p >> 5) & 63) >= 32 && (p & 31) >= 16;
    black += p == 0;
  }
  EXPECT_GT(light, 10);
  EXPECT_GT(black, 79 * 29 / 2);
}

TEST_F(PaintTest, SpecialSquaresShowTheirPictures) {
  const uint16_t ground = 0x0841;
  const struct { int square; int x, y; uint16_t want; } cases[] = {
      {30, 583, 528, Skin("Misc\\jail_in")},    {30, 643, 502, Skin("Misc\\big_jail_in")},
      {10, 583, 528, Skin("Misc\\jail_out")},   {10, 643, 502, Skin("Misc\\big_jail_out")},
      {2, 583, 528, ground},                    {2, 643, 502, Skin("Misc\\big_chest")},
      {38, 650, 510, Skin("Misc\\big_inctax")}, {38, 790, 510, Skin("Misc\\big_luxtax")},
      {0, 583, 528, Skin("Misc\\start")},       {28, 643, 502, Skin("Misc\\big_water")},
  };
  for (const auto& c : cases) {
    plat::BackBuffer().Fill(ground);
    PaintSquareCard(G, c.square);
    EXPECT_EQ(plat::BackBuffer().At(c.x, c.y), c.want) << "square " << c.square << " at " << c.x;
  }
}

// --- the title screen and the view ---

TEST_F(PaintTest, TitleButtonLightsFromItsDrawingPoint) {
  // Here the hot rectangle starts at the drawing point itself, (340, 250): column 340 is its edge
  // and stays dark, 341 lights. Lighting one button must leave the other plain.
  const struct { int x, y; const char* newGame; const char* load; } cases[] = {
      {341, 251, "Buttons\\new_2", "Buttons\\load_1"},
      {340, 251, "Buttons\\new_1", "Buttons\\load_1"},
      {341, 323, "Buttons\\new_1", "Buttons\\load_2"},
  };
  for (const auto& c : cases) {
    pointer_.MoveTo(c.x, c.y);
    PaintTitle();
    EXPECT_EQ(Px(340, 250), Skin(c.newGame)) << c.x << ", " << c.y;
    EXPECT_EQ(Px(340, 322), Skin(c.load)) << c.x << ", " << c.y;
    EXPECT_EQ(Px(0, 0), Skin("Misc\\logo"));
  }
}

TEST_F(PaintTest, ViewPlacesTokensAndTestsThePointer) {
  Players[2].Position = kSquareAt90x210;
  view_.PlaceToken(2);
  EXPECT_EQ(ILP[2].Left, 90);
  EXPECT_EQ(ILP[2].Top, 210);

  ScreenState = kBoardScreen;
  const TCommand square{TControl::Square, kSquareAt90x210};
  pointer_.MoveTo(91, 211);
  EXPECT_EQ(PointerCommands(G), std::vector<TCommand>{square});
  pointer_.MoveTo(90, 211);
  EXPECT_EQ(PointerCommands(G), (std::vector<TCommand>{{TControl::Square, -1}}));

  pointer_.MoveTo(159, 519);
  EXPECT_TRUE(view_.PointerOverDiceButton());
  pointer_.MoveTo(158 + 64, 519);
  EXPECT_FALSE(view_.PointerOverDiceButton());

  view_.SetPointerVisible(false);
  EXPECT_EQ(pointer_.Shape(), plat::TPointerShape::Hidden);
  view_.SetPointerVisible(true);
  EXPECT_EQ(pointer_.Shape(), plat::TPointerShape::Hand);
}

}  // namespace
