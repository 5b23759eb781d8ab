// The game window on a real X server (Xvfb): the changed pixels scaled
// straight into the backing store show exactly what a repaint draws, at the
// window sizes players use and some awkward ones, and an exposure shows the
// newest pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <random>

#include "platform/window.h"

using namespace plat;

namespace {

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QImage Shown(QWidget& w) {
  return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Repainted(TGameWindow& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The rectangle excludes its right and bottom edges. Each pixel takes one draw, cut to 16 bits.
void Scribble(TSurface& frame, std::mt19937& random, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      frame.Pixels()[y * TSurface::kWidth + x] = uint16_t(random());
}

}  // namespace

TEST(XWindow, StraightPresentsShowWhatARepaintDraws) {
  if (!OnX()) GTEST_SKIP() << "needs an X server";
  // A fixed seed keeps a failure repeatable.
  std::mt19937 random(11);
  TSurface frame;
  Scribble(frame, random, {0, 0, TSurface::kWidth, TSurface::kHeight});
  // Fitting 800 x 600 into these gives scales such as 1.8, 1.28, 2.4 and, for 801 x 601, 1.00125,
  // where rounding is hardest to match; 800 x 600 needs no scaling.
  for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(1366, 768), QSize(1280, 1024),
                           QSize(801, 601), QSize(2560, 1440), QSize(1000, 999), QSize(800, 600)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    TGameWindow w;
    w.setGeometry(QRect(QPoint(0, 0), size));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Present(frame);
    QCoreApplication::processEvents();
    std::uniform_int_distribution<int> x(0, TSurface::kWidth - 1), y(0, TSurface::kHeight - 1);
    std::uniform_int_distribution<int> extent(1, 90);
    int straight = 0;
    for (int i = 0; i < 24; ++i) {
      // An extent of at least 1 keeps the rectangle from being empty, and the clipping keeps it on
      // the surface: left 780 with extent 60 ends at 800.
      const int left = x(random), top = y(random);
      Scribble(frame, random,
               {left, top, std::min(left + extent(random), TSurface::kWidth),
                std::min(top + extent(random), TSurface::kHeight)});
      w.Present(frame);
      straight += w.PaintedStraight();
      QCoreApplication::processEvents();
      // Compares after changes 5, 11, 17 and 23, so each check also covers what earlier presents
      // left behind.
      if (i % 6 == 5) {
        ASSERT_EQ(Shown(w), Repainted(w)) << "after change " << i;
      }
    }
    // Without enough straight presents, the comparisons would mostly set one repaint against
    // another.
    EXPECT_GT(straight, 12);
  }
}

TEST(XWindow, AnExposureShowsTheNewestPixels) {
  if (!OnX()) GTEST_SKIP() << "needs an X server";
  std::mt19937 random(12);
  TSurface frame;
  Scribble(frame, random, {0, 0, TSurface::kWidth, TSurface::kHeight});
  TGameWindow w;
  w.setGeometry(QRect(0, 0, 1920, 1080));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.Present(frame);
  QCoreApplication::processEvents();
  Scribble(frame, random, {300, 200, 380, 260});
  w.Present(frame);
  // The newest pixels must have gone out without a repaint, or the exposure below would prove
  // nothing about them.
  ASSERT_TRUE(w.PaintedStraight());
  ASSERT_EQ(Shown(w), Repainted(w));

  QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint);
  cover.setAutoFillBackground(true);
  cover.setPalette(QPalette(Qt::red));
  // The scribbled area shows at about 780 to 924 by 360 to 468 in the window, wholly under this
  // cover.
  cover.setGeometry(QRect(w.mapToGlobal(QPoint(700, 300)), QSize(400, 300)));
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  cover.hide();
  // The server reports the exposure in its own time, so this keeps processing events and comparing
  // for up to five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(w) == Repainted(w); }, 5000));
}
