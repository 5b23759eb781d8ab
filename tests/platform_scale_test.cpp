// The window's own pixel work against Qt's: the same widening of every
// RGB565 value, and the same pixels, touched and untouched, for the parts a
// frame repaints at the window sizes players use and some awkward ones.
#include <gtest/gtest.h>

#include <QPainter>

#include <random>

#include "platform/scale.h"
#include "platform/surface.h"
#include "platform/window.h"

using namespace plat;

namespace {

// The smaller ratio makes the whole surface fit, and the space left over is split evenly into two
// bars. An 800x600 surface in a 1920x1080 window gets scale min(2.4, 1.8) = 1.8, so the area is
// 1440x1080 starting at x = 240.
QRectF AreaIn(QSize window) {
  const double scale = std::min(double(window.width()) / TSurface::kWidth,
                                double(window.height()) / TSurface::kHeight);
  const double w = TSurface::kWidth * scale, h = TSurface::kHeight * scale;
  return {(window.width() - w) / 2.0, (window.height() - h) / 2.0, w, h};
}

}  // namespace

TEST(NearestScaling, WidensAsQtConverts) {
  std::vector<uint16_t> all(65536);
  for (size_t i = 0; i < all.size(); ++i) all[i] = uint16_t(i);
  // Wraps the vector's memory without copying it, so the vector must outlive the conversion. 512
  // is the row length in bytes: 256 pixels of two bytes.
  const QImage qt = QImage(reinterpret_cast<const uchar*>(all.data()), 256, 256, 512,
                           QImage::Format_RGB16)
                        .convertToFormat(QImage::Format_RGB32);
  std::vector<uint32_t> ours(all.size());
  WidenRow(all.data(), ours.data(), int(all.size()));
  // Whole 32-bit words are compared, so WidenRow must also write the 0xff that Qt puts in the
  // unused top byte.
  for (size_t i = 0; i < all.size(); ++i)
    ASSERT_EQ(ours[i], reinterpret_cast<const uint32_t*>(qt.constBits())[i]) << "RGB565 " << i;
}

TEST(NearestScaling, PaintsWhatThePainterPaints) {
  std::mt19937 random(7);
  std::vector<uint16_t> pixels(size_t(TSurface::kWidth) * TSurface::kHeight);
  for (uint16_t& p : pixels) p = uint16_t(random());
  QImage frame(TSurface::kWidth, TSurface::kHeight, QImage::Format_RGB32);
  for (int y = 0; y < frame.height(); ++y)
    WidenRow(pixels.data() + size_t(y) * TSurface::kWidth,
             reinterpret_cast<uint32_t*>(frame.scanLine(y)), TSurface::kWidth);

  // Some sizes give fractional edges: for an 800x600 surface, 1000x999 gives a height of 750 and a
  // top of 124.5.
  for (const QSize window : {QSize(1920, 1080), QSize(1024, 768), QSize(1366, 768), QSize(1280, 1024),
                             QSize(801, 601), QSize(2560, 1440), QSize(1000, 999), QSize(800, 600)}) {
    const QRectF area = AreaIn(window);
    const QRect covered = TGameWindow::Covered(area);
    QImage painted(window, QImage::Format_ARGB32_Premultiplied);
    painted.fill(0xff123456u);
    QImage scaled = painted;
    std::uniform_int_distribution<int> x(covered.left(), covered.right());
    std::uniform_int_distribution<int> y(covered.top(), covered.bottom());
    std::uniform_int_distribution<int> extent(1, 200);
    // The bottom of a QRect is inclusive, so 21 rows from bottom - 20 end exactly on the last row.
    std::vector<QRect> parts = {covered, {covered.topLeft(), QSize(1, 1)},
                                {covered.bottomRight(), QSize(1, 1)},
                                QRect(covered.left(), covered.bottom() - 20, 30, 21)};
    // The corner is drawn from inside the covered area, so the intersection is never empty.
    for (int i = 0; i < 300; ++i)
      parts.push_back(QRect(x(random), y(random), extent(random), extent(random)).intersected(covered));
    for (const QRect& part : parts) {
      QRectF source, target;
      if (!TGameWindow::PartOf(area, part, source, target)) continue;
      {
        // The inner scope ends the painting before the image is compared.
        QPainter painter(&painted);
        painter.setClipRect(part);
        painter.drawImage(target, frame, source);
      }
      ScaleNearest(pixels.data(), TSurface::kWidth, TSurface::kHeight, source, scaled, target, part);
      // Compares the whole images, so a pixel written outside the part fails too.
      ASSERT_EQ(scaled, painted) << window.width() << "x" << window.height() << " part " << part.x()
                                 << "," << part.y() << " " << part.width() << "x" << part.height();
    }
  }
}
