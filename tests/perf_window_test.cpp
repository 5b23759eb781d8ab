// The window timers' resolution, and the game window's cheap present and pointer: far-apart changes repaint
// only their own bands, and the pointer comes from mouse events once there
// are any, from the platform before the first and after the pointer left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <vector>

#include "platform/timers.h"
#include "platform/window.h"

using namespace plat;

namespace {

// The tests below compare window coordinates and grabbed pixels with frame pixels one for one, so
// any other screen size, or no screen at all, makes them skip.
bool OneToOneScreen() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s && s->geometry().size() == QSize(800, 600);
}

// Gives gtest a type it can compare and print. Right and bottom are exclusive: a lone pixel at
// (700, 40) gives 700, 40, 701, 41.
std::vector<int> Corners(TRect r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

}  // namespace

TEST(FastPresent, FarApartChangesRepaintOnlyTheirBandsAndShowRight) {
  if (!OneToOneScreen()) GTEST_SKIP() << "needs the 800 x 600 offscreen screen";
  TGameWindow w;
  w.ShowOnScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  TSurface frame;
  frame.Fill(ToRgb565({0, 0, 255}));
  w.Present(frame);
  // Lets the blue frame reach the window before the next present, which is then compared with it.
  QCoreApplication::processEvents();

  // A card at the bottom left and a token at the top right.
  for (int y = 527; y < 587; ++y) frame.Pixels()[y * 800 + 230] = ToRgb565(kRed);
  frame.Pixels()[40 * 800 + 700] = ToRgb565(kRed);
  w.Present(frame);
  std::vector<std::vector<int>> parts;
  // The parts are expected from top to bottom, so the token at row 40 comes first although it was
  // drawn last.
  for (const TRect& r : w.LastChangedParts()) parts.push_back(Corners(r));
  // Rows 527..586 span the 30-row bands starting at 510, 540 and 570.
  EXPECT_EQ(parts, (std::vector<std::vector<int>>{{700, 40, 701, 41},
                                                  {230, 527, 231, 540},
                                                  {230, 540, 231, 570},
                                                  {230, 570, 231, 587}}));
  ASSERT_EQ(TGameWindow::kBandRows, 30);
  // The box around all parts: left 230 and bottom 587 from the card, top 40 and right 701 from the
  // token.
  EXPECT_EQ(Corners(w.LastChanged()), (std::vector<int>{230, 40, 701, 587}));

  // Painting runs from the event loop, so the grab has to wait for it.
  QCoreApplication::processEvents();
  const QImage shown = w.screen()->grabWindow(w.winId()).toImage();
  ASSERT_EQ(shown.size(), QSize(800, 600));
  EXPECT_EQ(shown.pixelColor(230, 527), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(230, 586), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(700, 40), QColor(255, 0, 0));
  // Pixels just outside the changed ones, which catch a band painted one row or column off, and
  // one far from both.
  for (const QPoint p : {QPoint(229, 527), QPoint(231, 560), QPoint(230, 587), QPoint(400, 300),
                         QPoint(701, 40), QPoint(700, 41)})
    EXPECT_EQ(shown.pixelColor(p), QColor(0, 0, 255)) << p.x() << "," << p.y();

  // The same frame again holds no difference, so no part is left to repaint.
  w.Present(frame);
  EXPECT_TRUE(w.LastChangedParts().empty());
}

TEST(TrackedPointer, MouseEventsThenThePlatformAfterLeaving) {
  if (!OneToOneScreen()) GTEST_SKIP() << "needs the 800 x 600 offscreen screen";
  TGameWindow w;
  w.ShowOnScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QCursor::setPos(w.mapToGlobal(QPoint(100, 120)));
  EXPECT_EQ(w.Position().X, 100);
  EXPECT_EQ(w.Position().Y, 120);

  // Sent straight to the window, so the platform's cursor stays at (100, 120). The halves show
  // that fractions are dropped: 300.5 gives 300.
  QMouseEvent move(QEvent::MouseMove, QPointF(300.5, 200.5), w.mapToGlobal(QPointF(300.5, 200.5)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &move);
  EXPECT_EQ(w.Position().X, 300);
  EXPECT_EQ(w.Position().Y, 200);

  // Leaving discards the tracked (300, 200), and the cursor set at the start counts again.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&w, &leave);
  EXPECT_EQ(w.Position().X, 100);
  EXPECT_EQ(w.Position().Y, 120);
}

TEST(TimerResolution, OneMillisecondRequestsTickEveryTenAndLongerOnesAsAsked) {
  TQtTimers timers;
  EXPECT_EQ(timers.Interval(TimerId::TimerTradeAnim), 1);  // what the game asked for
  EXPECT_TRUE(timers.Running(TimerId::TimerTradeAnim));
  EXPECT_EQ(timers.RunningInterval(TimerId::TimerTradeAnim), kTimerResolutionMs);
  EXPECT_EQ(timers.RunningInterval(TimerId::TimerDice), 100);
  // 3 is below the resolution and is raised to it, while 300 is above it and runs unchanged.
  timers.SetInterval(TimerId::TimerDice, 3);
  EXPECT_EQ(timers.RunningInterval(TimerId::TimerDice), kTimerResolutionMs);
  timers.SetInterval(TimerId::TimerDice, 300);
  EXPECT_EQ(timers.RunningInterval(TimerId::TimerDice), 300);
}
