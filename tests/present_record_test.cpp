// The record on the window: panels in wide margins, otherwise nothing over
// the board but the tabs until the log, chart or winner is asked for, and
// then only over the board's empty middle, where a click does nothing in the
// game. L and G, the tabs, a winner and a click on the middle switch them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <functional>

#include "tests/shared_game.h"
#include "game/record.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/window.h"
#include "present/recordview.h"

namespace {

struct RecordViewTest : ::testing::Test {
  TGameLog log;
  TGameStats stats;
  plat::TGameWindow window;
  TRecordView view{G, log, stats, window};
  plat::TSurface frame;
  static constexpr QRgb kFrame = qRgb(0, 0, 255);

  void SetUp() override {
    ResetGame();
    NoGame = false;
    ScreenState = kBoardScreen;
    PlayerCount = 2;
    Players[1].Name = "Ann";
    stats.Reset(G);
    for (int i = 0; i < 30; ++i) log.Add("Ann throws " + std::to_string(i % 11 + 2));
    window.PaintOver = [this](QPainter& p, const QRegion& r) { view.Paint(p, r); };
    frame.Fill(0x001f);  // pure blue
    window.Present(frame);
    view.Refresh();  // as its timer would: the view has seen the log so far
  }
  void TearDown() override { ResetGame(); }

  QImage Shot(int w, int h) {
    window.resize(w, h);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The window pixel at the middle of surface pixel (x, y).
  QRgb At(const QImage& shot, int x, int y) const {
    const QRectF a = window.SurfaceArea();
    const double k = a.width() / plat::TSurface::kWidth;
    return shot.pixel(int(a.left() + (x + 0.5) * k), int(a.top() + (y + 0.5) * k));
  }
  // Frame pixels the record may never cover: tiles, buttons, the bar below.
  void ExpectBoardUncovered(const QImage& shot) const {
    for (auto [x, y] : {std::pair{30, 300}, {400, 60}, {400, 500}, {700, 120}, {100, 580},
                        {40, 140}, {760, 360}, {200, 40}, {600, 28}})
      EXPECT_EQ(At(shot, x, y), kFrame) << x << "," << y;
  }
};

TEST_F(RecordViewTest, WideMarginsHoldTheLogAndNothingCoversTheBoard) {
  const QImage shot = Shot(1920, 1080);
  ASSERT_TRUE(view.Wide());
  EXPECT_TRUE(view.LogShown());
  ExpectBoardUncovered(shot);
  EXPECT_EQ(At(shot, 400, 240), kFrame);  // the middle is free until asked
  // Something is written in both margins (the black of the bars is gone there).
  auto inked = [](const QImage& img, int x0, int x1) {
    int n = 0;
    for (int y = 10; y < 1070; y += 7)
      for (int x = x0; x < x1; x += 3) n += img.pixel(x, y) != qRgb(0, 0, 0);
    return n;
  };
  EXPECT_GT(inked(shot, 5, 235), 500);
  EXPECT_GT(inked(shot, 1685, 1915), 500);

  // The wheel scrolls the log back and forth again.
  const QImage margin = shot.copy(0, 0, 240, 1080);
  view.Wheel(120);
  EXPECT_NE(Shot(1920, 1080).copy(0, 0, 240, 1080), margin);
  view.Wheel(-120);
  EXPECT_EQ(Shot(1920, 1080).copy(0, 0, 240, 1080), margin);
  // Scrolled back, its lines stay put while new ones arrive below (only the
  // count of newer ones at the foot changes).
  view.Wheel(120);
  const QImage back = Shot(1920, 1080).copy(0, 0, 240, 1000);
  log.Add("Ann's turn");
  view.Refresh();
  EXPECT_EQ(Shot(1920, 1080).copy(0, 0, 240, 1000), back);
  view.Key(Qt::Key_L);
  EXPECT_FALSE(view.LogShown());
  view.Key(Qt::Key_L);

  // Before the first game the margins stay black.
  NoGame = true;
  ScreenState = kTitleScreen;
  EXPECT_EQ(inked(Shot(1920, 1080), 5, 235), 0);
  EXPECT_EQ(inked(Shot(1920, 1080), 1685, 1915), 0);
}

TEST_F(RecordViewTest, NarrowWindowsShowOverlaysOnlyWhenAsked) {
  QImage shot = Shot(1024, 768);
  ASSERT_FALSE(view.Wide());
  EXPECT_FALSE(view.LogShown());
  ExpectBoardUncovered(shot);
  EXPECT_EQ(At(shot, 400, 240), kFrame);
  EXPECT_NE(At(shot, 360, 15), kFrame);  // the log's tab

  view.Key(Qt::Key_L);
  shot = Shot(1024, 768);
  EXPECT_TRUE(view.LogShown());
  EXPECT_NE(At(shot, 400, 240), kFrame);
  ExpectBoardUncovered(shot);

  // The chart takes the middle from the log; its tab or a click on it closes it.
  view.Key(Qt::Key_G);
  EXPECT_TRUE(view.ChartShown());
  EXPECT_FALSE(view.LogShown());
  ExpectBoardUncovered(Shot(1024, 768));
  view.Click({420, 15});
  EXPECT_FALSE(view.ChartShown());
  view.Click({360, 15});
  EXPECT_TRUE(view.LogShown());

  // A winner opens its screen; a click on it closes it; the tabs stay off the title.
  const TGameEvent winner{.Kind = TEventKind::Winner, .Player = 1};
  stats.Note(G, winner);  // as the hub tells the statistics first
  view.OnEvent(winner);
  EXPECT_TRUE(view.WinnerShown());
  ExpectBoardUncovered(Shot(1024, 768));
  view.Click({100, 500});
  EXPECT_TRUE(view.WinnerShown());
  view.Click({400, 240});
  EXPECT_FALSE(view.WinnerShown());
  // A new game (statistics afresh) closes one still open.
  view.OnEvent(winner);
  ASSERT_TRUE(view.WinnerShown());
  stats.Reset(G);
  window.Present(frame);  // each shown frame brings the view up to date
  EXPECT_FALSE(view.WinnerShown());
  // On a player's machine the statistics from the host name the winner.
  view.WinnerFromStats = true;
  stats.Winner = 2;
  ++stats.Revision;
  view.Refresh();
  EXPECT_TRUE(view.WinnerShown());
  view.Click({400, 240});
  ++stats.Revision;
  view.Refresh();
  EXPECT_FALSE(view.WinnerShown());  // closed stays closed for the same winner
  ScreenState = kTitleScreen;
  shot = Shot(1024, 768);
  EXPECT_EQ(At(shot, 360, 15), kFrame);
  EXPECT_EQ(At(shot, 400, 240), kFrame);
}

// After the record repaints only what changed, the window shows exactly what
// a fresh paint of it shows: nothing of an earlier line, sum, sample, skin or
// game stays behind the new one, in the margins or in the overlays.
TEST_F(RecordViewTest, WhatChangedIsRepaintedAsIfFresh) {
  Players[2].Name = "Bob";
  window.resize(1920, 1080);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(view.Wide());
  window.Present(frame);
  QCoreApplication::processEvents();
  const auto shown = [&] {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const auto fresh = [&] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"log", [&] { log.Add("Bob pays 26 rent to Ann for Vermilion"); }},
      // Money alone, with no event and no sample: a card paid out.
      {"standings", [&] { Players[1].Money += 150; }},
      {"chart", [&] {
         Players[2].Money -= 400;
         ++stats.Turns;
         stats.Sample(G);
       }},
      {"chart overlay", [&] {
         view.Key(Qt::Key_G);
         QCoreApplication::processEvents();
         Players[1].Money += 900;
         ++stats.Turns;
         stats.Sample(G);
       }},
      {"skin", [&] { SkinName = "daylight"; }},
      {"load", [&] {
         log.Clear();
         log.Add("Bob's turn");
         Players[1].Money = 1500;
         Players[2].Money = 1500;
         stats.Reset(G);
       }},
      {"narrow log", [&] {
         window.resize(1024, 768);
         QCoreApplication::processEvents();
         view.Refresh();
         view.Key(Qt::Key_L);
         QCoreApplication::processEvents();
         Players[2].Money += 75;
       }},
  };
  for (const auto& c : changes) {
    c.change();
    view.Refresh();  // as at the next presented frame
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), fresh()) << c.what;
  }
  SkinName = "space";
}

// The standings at 4:3 sit beside the log in its overlay, each line whole:
// wrapped where it is long (German rent lines), never cut.
TEST_F(RecordViewTest, NarrowLogShowsTheStandingsBeside) {
  PlayerCount = 4;
  for (int pl = 1; pl <= 4; ++pl) Players[pl].Money = 12345 * pl;
  const QImage before = Shot(1024, 768);
  view.Key(Qt::Key_L);
  const QImage withLog = Shot(1024, 768);
  // Something is written on the overlay's right part, where the standings are.
  int inked = 0;
  for (int y = 160; y < 320; y += 3)
    for (int x = 470; x < 710; x += 3) inked += At(withLog, x, y) != At(before, x, y);
  EXPECT_GT(inked, 1000);
  // The sums there are the game's own.
  Players[3].Money = 7;
  EXPECT_NE(Shot(1024, 768).copy(600, 190, 300, 230), withLog.copy(600, 190, 300, 230));
}

}  // namespace
