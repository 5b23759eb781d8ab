// The build and trade screens on a skin the test writes itself: the real
// board table, the real offer and computer partner, the game loop on a
// virtual clock with the presentation as its view, a fixed pointer and a
// display that keeps the last frame.
#pragma once

#include "tests/game_fixture.h"
#include "give_square.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "computer/computer.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/clock.h"
#include "loop/loop.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/pointer.h"
#include "platform/report.h"
#include "present/hittest.h"
#include "present/lists.h"
#include "present/tradescreen.h"
#include "present/view.h"
#include "present_skin.h"

class ScreensTest : public GameTest {
 protected:
  // The loop installs its own services.
  TServices Services() override { return {}; }

  static void SetUpTestSuite() {
    app_ = new TTestAppDir;
    app_->WriteSkin("space", 0);
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

  void SetUp() override {
    GameTest::SetUp();
    StartPaintTestGame(*app_);
    SetTradePositions();
    NoGame = false;
    ScreenState = kBoardScreen;
    loop_ = std::make_unique<TGameLoop>(G, timers_, random_, files_, &view_);
    plat::InstallPointer(&pointer_);
    plat::InstallDisplay(&display_);
  }

  void TearDown() override {
    plat::InstallDisplay(nullptr);
    plat::InstallPointer(nullptr);
    loop_.reset();
    plat::SetErrorSink({});
    GameTest::TearDown();
  }

  static void Give(int square, int player, int houses = 0, bool mortgaged = false) {
    GiveSquare(square, player, houses, mortgaged);
  }

  // A click where the pointer is, as the game window sends it.
  void ClickHere() { loop_->Click(PointerCommands(G)); }

  // The pointer in the middle of an item.
  void PointAt(const TScreenItem& item) {
    pointer_.MoveTo(item.Left + Width(item) / 2, item.Top + Height(item) / 2);
  }

  uint16_t Px(int x, int y) const { return display_.Frame.At(x, y); }
  static uint16_t Skin(const char* file) { return SkinPixel(file); }

  // Whether `text` stands at (x, y) in yellow or red on black: drawing it
  // again over the frame changes no pixel exactly when it is already there.
  bool TextShown(int x, int y, const std::string& text, plat::TRgb colour) const {
    plat::TSurface again = display_.Frame;
    plat::DrawText(again, x, y, text, colour, plat::kBlack);
    for (int py = 0; py < plat::TSurface::kHeight; ++py)
      for (int px = 0; px < plat::TSurface::kWidth; ++px)
        if (again.At(px, py) != display_.Frame.At(px, py)) return false;
    return true;
  }

  bool On(TimerId id) const { return timers_.Enabled(id); }  // the loop's clock

  static inline TTestAppDir* app_ = nullptr;
  TVirtualClock timers_;
  TScriptedRandom random_;
  plat::TPlatformFiles files_;
  TPresentView view_{G};
  std::unique_ptr<TGameLoop> loop_;
  plat::TFixedPointer pointer_;
  TFrameCapture display_;
};
