// The game window: activation on show, pointer mapping, clicks, and the
// changed-region present. WideScreen tests run on a 1920 x 1080 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "platform/window.h"

using namespace plat;

namespace {

// primaryScreen() is null when the platform has no screen; that counts as a mismatch, so the
// callers skip instead of crashing.
bool ScreenIs(int w, int h) {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s && s->geometry().width() == w && s->geometry().height() == h;
}

// Puts the pointer over the window pixel that shows surface pixel (sx, sy).
QPoint WindowPixelOf(const TGameWindow& w, int sx, int sy) {
  const QRectF area = w.SurfaceArea();
  // The half pixel aims at the middle of the scaled pixel. At scale 1.8 with a left edge of 240,
  // sx = 1 gives 242.7, cut to 242, inside its span of 241.8 to 243.6. Without the half it would
  // be 241, which starts in surface pixel 0.
  return QPoint(int(area.left() + (sx + 0.5) * area.width() / TSurface::kWidth),
                int(area.top() + (sy + 0.5) * area.height() / TSurface::kHeight));
}

// Moves the real cursor, in screen coordinates. The tests read Position() right afterwards without
// processing events, so the answer must not wait for a delivered mouse move.
void PointAt(const TGameWindow& w, QPoint local) { QCursor::setPos(w.mapToGlobal(local)); }

}  // namespace

TEST(GameWindow, BecomesActiveWhenShownAndMapsOneToOne) {
  if (!ScreenIs(800, 600)) GTEST_SKIP() << "needs the 800 x 600 offscreen screen";
  TGameWindow w;
  std::vector<bool> changes;
  // Set before the window is shown, so that the activation is recorded. Several changes may
  // arrive; the last one has to be true.
  w.OnActiveChanged = [&](bool active) { changes.push_back(active); };
  w.ShowOnScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.geometry(), QRect(0, 0, 800, 600));
  EXPECT_TRUE(w.Active());
  ASSERT_FALSE(changes.empty());
  EXPECT_TRUE(changes.back());
  EXPECT_EQ(w.SurfaceArea(), QRectF(0, 0, 800, 600));

  for (QPoint p : {QPoint(0, 0), QPoint(123, 45), QPoint(799, 599)}) {
    PointAt(w, p);
    EXPECT_EQ(w.Position().X, p.x());
    EXPECT_EQ(w.Position().Y, p.y());
  }

  // The installed pointer answers through the window.
  InstallPointer(&w);
  PointAt(w, QPoint(10, 20));
  EXPECT_EQ(PointerPos().X, 10);
  EXPECT_TRUE(InHotRect(9, 19, 3, 3));
  // The installed pointer is global state, so it is cleared while w still exists; otherwise it
  // would outlive the window.
  InstallPointer(nullptr);

  w.SetShape(TPointerShape::Hidden);
  EXPECT_EQ(w.cursor().shape(), Qt::BlankCursor);
  w.SetShape(TPointerShape::Hand);
  EXPECT_EQ(w.cursor().shape(), Qt::PointingHandCursor);
}

TEST(GameWindow, ClickAndCloseCallbacks) {
  TGameWindow w;
  int clicks = 0, closes = 0;
  w.OnClick = [&] { ++clicks; };
  w.OnClose = [&] { ++closes; };
  w.ShowOnScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::mouseMove(&w, QPoint(50, 50));
  // A press and its release make one click. The right button and the lone release below must leave
  // the count at 1.
  QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(50, 50));
  QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(50, 50));  // no press before it
  EXPECT_EQ(clicks, 1);
  w.close();
  EXPECT_EQ(closes, 1);
}

// The window is never shown here: LastChanged() is settled by Present() itself, without events or
// painting.
TEST(GameWindow, PresentRepaintsOnlyTheChangedRectangle) {
  TGameWindow w;
  TSurface frame;
  frame.Fill(0x1111);
  w.Present(frame);
  EXPECT_EQ(w.LastChanged().Left, 0);
  EXPECT_EQ(w.LastChanged().Bottom, 600);

  // Pixels (10, 20) and (30, 5). The rectangle around both runs from the smaller left and top to
  // one past the larger right and bottom: 10, 5, 30 + 1, 20 + 1.
  frame.Pixels()[20 * 800 + 10] = 0xF800;
  frame.Pixels()[5 * 800 + 30] = 0x07E0;
  w.Present(frame);
  const TRect r = w.LastChanged();
  EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}),
            (std::vector<int>{10, 5, 31, 21}));

  // The same frame again leaves nothing to show, which reads as a rectangle of zero width.
  w.Present(frame);
  EXPECT_EQ(w.LastChanged().Right - w.LastChanged().Left, 0);

  // The last pixel of the surface: its exclusive right and bottom edges land exactly on 800 and
  // 600.
  frame.Pixels()[599 * 800 + 799] = 0;
  w.Present(frame);
  EXPECT_EQ((std::vector<int>{w.LastChanged().Left, w.LastChanged().Top, w.LastChanged().Right,
                              w.LastChanged().Bottom}),
            (std::vector<int>{799, 599, 800, 600}));
}

// The recorder's parts say where to look: a pulse that turns redraws its part
// with the same pixels, and only some of a part's pixels change.
TEST(GameWindow, PresentPartsShowsOnlyWhatDiffersInsideThem) {
  TGameWindow w;
  TSurface frame;
  frame.Fill(0x1111);
  w.Present(frame);
  // Pixels (40, 30) and (45, 35), both in the first part, are joined into one rectangle, 40, 30,
  // 46, 36. The second part holds no change and so adds no entry.
  frame.Pixels()[30 * 800 + 40] = 0xF800;
  frame.Pixels()[35 * 800 + 45] = 0xF800;
  frame.Pixels()[300 * 800 + 300] = 0x07E0;  // in no part: not looked at
  const std::vector<TRect> parts = {{20, 20, 100, 100}, {500, 500, 600, 600}};
  const auto shownParts = [&] {
    std::vector<std::vector<int>> out;
    for (const TRect& r : w.LastChangedParts()) out.push_back({r.Left, r.Top, r.Right, r.Bottom});
    return out;
  };
  w.PresentParts(frame, parts);
  EXPECT_EQ(shownParts(), (std::vector<std::vector<int>>{{40, 30, 46, 36}}));
  w.PresentParts(frame, parts);
  EXPECT_TRUE(shownParts().empty());
  // A full Present compares everything and still finds (300, 300): PresentParts must not record
  // pixels outside its parts as shown, or this change would be lost.
  w.Present(frame);
  EXPECT_EQ(shownParts(), (std::vector<std::vector<int>>{{300, 300, 301, 301}}));
}

// The switch for anyone who suspects a stale pixel: every frame goes out
// whole, carried out and shown, whatever the recorder or the window found.
TEST(GameWindow, WholeFramesShowEveryPixelEveryTime) {
  TGameWindow w;
  TSurface frame;
  frame.Fill(0x1111);
  w.Present(frame);
  // The switch is not tied to one window, so it is turned off again below. The frame has not
  // changed since the last Present, yet the whole surface must be reported.
  SetWholeFrames(true);
  const std::vector<TRect> parts = {{20, 20, 30, 30}};
  w.PresentParts(frame, parts);
  ASSERT_EQ(w.LastChangedParts().size(), 1u);
  EXPECT_EQ(w.LastChangedParts()[0], (TRect{0, 0, TSurface::kWidth, TSurface::kHeight}));
  EXPECT_FALSE(w.PaintedStraight());
  SetWholeFrames(false);
  w.PresentParts(frame, parts);
  EXPECT_TRUE(w.LastChangedParts().empty()) << "and back to what changed";
}

TEST(WideScreen, PointerMapsBackToTheSurfacePixel) {
  if (!ScreenIs(1920, 1080)) GTEST_SKIP() << "needs the 1920 x 1080 offscreen screen";
  TGameWindow w;
  w.ShowOnScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QCoreApplication::processEvents();
  // The smaller of 1920 / 800 = 2.4 and 1080 / 600 = 1.8 sets the scale, which leaves (1920 -
  // 1440) / 2 = 240 pixels on each side.
  ASSERT_EQ(w.size(), QSize(1920, 1080));
  // Scaled by 1.8 to 1440 x 1080, centred.
  EXPECT_EQ(w.SurfaceArea(), QRectF(240, 0, 1440, 1080));

  const QPoint cases[] = {{0, 0}, {100, 200}, {799, 599}, {400, 300}, {1, 598}};
  for (QPoint s : cases) {
    PointAt(w, WindowPixelOf(w, s.x(), s.y()));
    EXPECT_EQ(w.Position().X, s.x()) << s.x() << "," << s.y();
    EXPECT_EQ(w.Position().Y, s.y()) << s.x() << "," << s.y();
  }
  // Both window pixels of a 1.8-wide surface pixel map to it.
  PointAt(w, QPoint(240 + 180, 360));
  // 180 / 1.8 is exactly 100, the first window pixel of that column; 181 / 1.8 is about 100.6 and
  // must round down to it too.
  EXPECT_EQ(w.Position().X, 100);
  PointAt(w, QPoint(240 + 181, 361));
  EXPECT_EQ(w.Position().X, 100);
  EXPECT_EQ(w.Position().Y, 200);
  // The black margins lie outside the surface.
  PointAt(w, QPoint(100, 500));
  // Not clamped to the edge: (100 - 240) / 1.8 is about -78, so a pointer in the margin cannot
  // pass for one over column 0.
  EXPECT_LT(w.Position().X, 0);
  PointAt(w, QPoint(1900, 500));
  EXPECT_GE(w.Position().X, 800);
}

TEST(WideScreen, ShowsTheFrameScaledOnBlack) {
  if (!ScreenIs(1920, 1080)) GTEST_SKIP() << "needs the 1920 x 1080 offscreen screen";
  TGameWindow w;
  w.ShowOnScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  TSurface frame;
  // Channels of only 0 or 255 survive the trip through 16-bit colour, so the shot can be compared
  // exactly.
  frame.Fill(ToRgb565({0, 0, 255}));
  frame.Pixels()[200 * 800 + 100] = ToRgb565(kRed);
  w.Present(frame);
  // grab() has the widget paint itself into a pixmap, so no event needs processing after Present.
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(100, 500), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(1800, 500), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(WindowPixelOf(w, 100, 200)), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(WindowPixelOf(w, 101, 200)), QColor(0, 0, 255));
  EXPECT_EQ(shot.pixelColor(WindowPixelOf(w, 0, 0)), QColor(0, 0, 255));
  EXPECT_EQ(shot.pixelColor(WindowPixelOf(w, 799, 599)), QColor(0, 0, 255));
}

// Pulse-like changes go straight to the screen, with no repaint, and look
// exactly as a repaint draws them; where the record paints over them, or the
// window holds a widget there, Qt repaints them instead.
TEST(WideScreen, SmallChangesGoStraightToTheScreenAsARepaintDrawsThem) {
  if (!ScreenIs(1920, 1080)) GTEST_SKIP() << "needs the 1920 x 1080 offscreen screen";
  TGameWindow w;
  int repaints = 0;
  bool over = false;
  // Counts paint passes, while over stands in for an overlay that covers the changed region.
  w.PaintOver = [&](QPainter&, const QRegion&) { ++repaints; };
  w.PaintsOverIn = [&](const QRegion&) { return over; };
  w.ShowOnScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  TSurface frame;
  // Neighbours differ by 37 across and 101 down, wrapping at 16 bits, so a picture shifted by one
  // pixel would not compare equal.
  for (int y = 0; y < TSurface::kHeight; ++y)
    for (int x = 0; x < TSurface::kWidth; ++x)
      frame.Pixels()[y * TSurface::kWidth + x] = uint16_t(x * 37 + y * 101);
  w.Present(frame);
  // Lets the repaint of the first frame happen now, before counting starts.
  QCoreApplication::processEvents();

  const auto change = [&](uint16_t colour) {
    for (const TRect& r : {TRect{222, 527, 302, 587}, TRect{700, 390, 760, 450}})
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; x += 3) frame.Pixels()[y * TSurface::kWidth + x] = colour;
    const std::vector<TRect> parts = {{222, 527, 302, 587}, {700, 390, 760, 450}};
    w.PresentParts(frame, parts);
    // Runs any repaint that PresentParts queued, so that the count is complete when the caller
    // checks it.
    QCoreApplication::processEvents();
  };
  const auto shown = [&] { return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32); };
  // grab() paints the window and so raises repaints itself. The count must be checked before this
  // is called and set to 0 again afterwards.
  const auto repainted = [&] { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); };

  repaints = 0;
  change(ToRgb565(kRed));
  EXPECT_EQ(repaints, 0);
  EXPECT_EQ(shown().pixelColor(WindowPixelOf(w, 222, 527)), QColor(255, 0, 0));
  EXPECT_EQ(shown(), repainted());

  over = true;
  repaints = 0;
  change(ToRgb565({0, 255, 0}));
  EXPECT_GT(repaints, 0);
  EXPECT_EQ(shown().pixelColor(WindowPixelOf(w, 700, 390)), QColor(0, 255, 0));

  over = false;
  // Covers just a corner of the second part, which is enough to force a repaint. Declared after w,
  // it is destroyed first and leaves its parent before w deletes its children.
  QWidget inside(&w);
  inside.setGeometry(QRect(WindowPixelOf(w, 700, 390), QSize(20, 20)));
  inside.show();
  // The child's own first painting must be over before the count is reset.
  QCoreApplication::processEvents();
  repaints = 0;
  change(ToRgb565({0, 0, 255}));
  EXPECT_GT(repaints, 0);
}
