// The game window on a real X server (Xvfb): the server's scaling of the
// changed pixels, sent either way, shows exactly what our scaling and a
// repaint draw, at the window sizes players use and some awkward ones, and a
// part the server drew that Qt's backing store has not caught up with is
// repainted before an exposure shows the older pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <random>

#include "platform/scale.h"
#include "platform/serverscale.h"
#include "platform/window.h"

using namespace plat;

namespace {

// Reading back what a server scaled needs Qt's X11 platform plugin; on other platforms these tests
// skip.
bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// What the X server holds for the window, whoever drew it. Both this and Repainted convert to
// RGB32, so that comparing them compares pixels only.
QImage Shown(QWidget& w) {
  return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Repainted(TGameWindow& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Fills r, with right and bottom exclusive, with the low 16 bits of successive random numbers. The
// generators have fixed seeds, so a failing run repeats.
void Scribble(TSurface& frame, std::mt19937& random, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      frame.Pixels()[y * TSurface::kWidth + x] = uint16_t(random());
}

}  // namespace

// Pixels sent in shared memory or in requests (rows of odd widths padded),
// whole or in parts, scaled as ScaleNearest scales them.
TEST(XServerScaling, EitherWayOfSendingShowsWhatOurScalingDraws) {
  if (!OnX()) GTEST_SKIP() << "needs an X server";
  QWidget plain(nullptr, Qt::Window);
  // Qt does not erase the background of a widget that promises to paint all its pixels, so it has
  // no reason to wipe what the server draws.
  plain.setAttribute(Qt::WA_OpaquePaintEvent);
  plain.setGeometry(QRect(0, 0, 1920, 1080));
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
  QCoreApplication::processEvents();
  const QRectF area(240, 0, 1440, 1080);
  std::mt19937 random(13);
  for (const auto sending : {TServerScaling::TSending::Shared, TServerScaling::TSending::Requests}) {
    auto server = TServerScaling::Open(uint32_t(plain.winId()), TSurface::kWidth, TSurface::kHeight, sending);
    ASSERT_TRUE(server);
    // Without this check a silent switch to the other way of sending would pass, and one of the
    // two would go untested.
    EXPECT_EQ(server->Sending(), sending);
    TSurface frame;
    Scribble(frame, random, {0, 0, TSurface::kWidth, TSurface::kHeight});
    // The image starts uninitialised. The first show fills all of the covered area, and the
    // comparison at the end looks at nothing else.
    QImage expected(plain.size(), QImage::Format_RGB32);
    const auto show = [&](const QRect& part) {
      // The part is scaled and rounded outwards to whole window pixels. Surface column 1 covers
      // 241.8 to 243.6, so it exposes 241 up to 244, which includes slivers of the columns beside
      // it.
      const QRect exposed = QRectF(area.left() + part.left() * 1.8, part.top() * 1.8,
                                   part.width() * 1.8, part.height() * 1.8)
                                .toAlignedRect()
                                .intersected(TGameWindow::Covered(area));
      QRectF source, target;
      ASSERT_TRUE(TGameWindow::PartOf(area, exposed, source, target));
      // Sending comes before drawing, because drawing scales the pixels the server already holds.
      // Our own scaling then gets the same source, target and exposed rectangle.
      server->Send(frame.Pixels(), part);
      server->Draw(source, target, exposed);
      ScaleNearest(frame.Pixels(), TSurface::kWidth, TSurface::kHeight, source, expected, target, exposed);
    };
    // The whole frame goes first: later parts are rounded outwards and touch neighbouring pixels,
    // which the server must already have.
    show(QRect(0, 0, TSurface::kWidth, TSurface::kHeight));
    std::uniform_int_distribution<int> x(0, TSurface::kWidth - 1), y(0, TSurface::kHeight - 1);
    std::uniform_int_distribution<int> extent(1, 120);
    for (int i = 0; i < 40; ++i) {
      const int left = x(random), top = y(random);
      // Clipped to the surface: left 790 with an extent of 50 ends at 800 and not at 840.
      const TRect r{left, top, std::min(left + extent(random), TSurface::kWidth),
                    std::min(top + extent(random), TSurface::kHeight)};
      Scribble(frame, random, r);
      show(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
    }
    // Requests may still wait in the client's buffer; they must be on their way before the window
    // is read back.
    server->Flush();
    const QRect covered = TGameWindow::Covered(area);
    // Only the covered area is compared, since nothing here draws the margins.
    EXPECT_EQ(Shown(plain).copy(covered), expected.copy(covered));
  }
}

TEST(XWindow, ServerScalingShowsWhatARepaintDraws) {
  if (!OnX()) GTEST_SKIP() << "needs an X server";
  std::mt19937 random(11);
  TSurface frame;
  Scribble(frame, random, {0, 0, TSurface::kWidth, TSurface::kHeight});
  // The ratios differ widely: 768 / 600 is 1.28, 801 / 800 is barely above one, and 800 x 600 is
  // exactly one. The frame carries over from size to size while the window is new each time.
  for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(1366, 768), QSize(1280, 1024),
                           QSize(801, 601), QSize(2560, 1440), QSize(1000, 999), QSize(800, 600)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    TGameWindow w;
    w.setGeometry(QRect(QPoint(0, 0), size));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The whole frame is shown first, so that the presents in the loop differ from it only in the
    // scribbled part.
    w.Present(frame);
    QCoreApplication::processEvents();
    std::uniform_int_distribution<int> x(0, TSurface::kWidth - 1), y(0, TSurface::kHeight - 1);
    std::uniform_int_distribution<int> extent(1, 90);
    int onServer = 0;
    for (int i = 0; i < 24; ++i) {
      const int left = x(random), top = y(random);
      Scribble(frame, random,
               {left, top, std::min(left + extent(random), TSurface::kWidth),
                std::min(top + extent(random), TSurface::kHeight)});
      w.Present(frame);
      onServer += w.ScaledOnServer();
      QCoreApplication::processEvents();
      // Compares after changes 5, 11, 17 and 23. Damage left by any change in between is still
      // visible then, and fewer full window images are fetched.
      if (i % 6 == 5) {
        ASSERT_EQ(Shown(w), Repainted(w)) << "after change " << i;
      }
    }
    // If the changes went by ordinary repaints, the comparisons would hold without testing the
    // server. More than half of the 24 must therefore be scaled there.
    EXPECT_GT(onServer, 12);
  }
}

TEST(XWindow, AnExposureShowsWhatTheServerScaledLast) {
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
  // The rest of the test means nothing unless the server drew this part, so it ends here if it did
  // not.
  ASSERT_TRUE(w.ScaledOnServer());
  // Qt's own repaints (a window shot) leave the backing store as it was.
  ASSERT_EQ(Shown(w), Repainted(w));

  QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint);
  cover.setAutoFillBackground(true);
  cover.setPalette(QPalette(Qt::red));
  // The cover spans window columns 700 to 1099 and rows 300 to 599. The changed part, scaled by
  // 1.8, lies at 780 to 924 and 360 to 468, so it is hidden completely.
  cover.setGeometry(QRect(w.mapToGlobal(QPoint(700, 300)), QSize(400, 300)));
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  // Hiding the cover uncovers the window again, which leads to the exposure under test.
  cover.hide();
  // The exposure arrives from the server at its own time, so events are handled and the images
  // compared until they agree or five seconds pass.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(w) == Repainted(w); }, 5000));
}
