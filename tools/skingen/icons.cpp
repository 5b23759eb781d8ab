/*
 * Draws the program icon afresh at nine sizes and saves each as a PNG in a hicolor icon theme
 * tree. WriteIcons makes the folder for a size, asks Icon for the picture and stops at the first
 * failure. Icon paints from back to front in a unit square: panel, stars, far ring half, planet,
 * near ring half. That order alone makes the ring seem to pass around the planet.
 */
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

#include "tools/skingen/skingen.h"

namespace skingen {
namespace {

// A ringed planet rising on a night panel, drawn for one size so small
// icons get thicker lines instead of a blurred big one.
QImage Icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size, size);
  const bool tiny = size <= 24;
  // Pen widths are scaled as well, so a minimum thickness has to be given through px; at size 32
  // it is 0.03125.
  const double px = 1.0 / size;  // one pixel in unit coordinates

  QRadialGradient night(0.35, 0.25, 0.95);
  night.setColorAt(0, QColor(0x3a, 0x23, 0x7a));
  night.setColorAt(1, QColor(0x08, 0x07, 0x22));
  p.setPen(Qt::NoPen);
  p.setBrush(night);
  const double inset = tiny ? 0 : 0.04;
  p.drawRoundedRect(QRectF(inset, inset, 1 - 2 * inset, 1 - 2 * inset), 0.2, 0.2);

  if (!tiny) {
    p.setBrush(QColor(0xf4, 0xf0, 0xff));
    const double stars[][3] = {{0.18, 0.2, 1.6}, {0.8, 0.16, 1.2}, {0.86, 0.8, 1.4},
                               {0.14, 0.78, 1.0}, {0.62, 0.1, 0.9}, {0.3, 0.9, 0.8}};
    for (const auto& s : stars) {
      // Stars never get smaller than 0.8 pixel in radius: at size 32 that is 0.025, more than the
      // largest star's own 0.016.
      const double r = std::max(px * 0.8, s[2] / 100.0);
      p.drawEllipse(QPointF(s[0], s[1]), r, r);
    }
  }

  const QPointF centre(0.5, 0.54);
  const double radius = tiny ? 0.3 : 0.27;
  // At 16 the ring is 2/16 = 0.125 wide, at 32 it is 1.5/32 = 0.047, and from 48 up the fixed
  // 0.045 wins.
  const double ringWidth = std::max(tiny ? 2.0 * px : 1.5 * px, 0.045);
  QPainterPath ring;
  ring.addEllipse(QPointF(0, 0), 0.44, 0.13);
  QTransform tilt;
  tilt.translate(centre.x(), centre.y());
  tilt.rotate(-18);
  // The path is tilted, not the painter, so the clip rectangles below keep a level edge through
  // the planet's centre.
  const QPainterPath tilted = tilt.map(ring);
  const QPen ringPen(QColor(0x9f, 0xe8, 0xff), ringWidth);

  // The ring's far half behind the planet, the near half in front of it.
  p.save();
  p.setClipRect(QRectF(0, 0, 1, centre.y()));
  p.strokePath(tilted, ringPen);
  p.restore();

  QRadialGradient body(centre.x() - radius * 0.4, centre.y() - radius * 0.45, radius * 1.5);
  body.setColorAt(0, QColor(0xff, 0xe0, 0x8a));
  body.setColorAt(0.45, QColor(0xf0, 0x8a, 0x2e));
  body.setColorAt(1, QColor(0x5a, 0x17, 0x2a));
  p.setBrush(body);
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, radius, radius);
  if (!tiny) {
    // Two soft bands across the planet.
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // The bands are plain full-width rectangles; this clip trims them to the planet.
    p.setClipPath(disc);
    p.setBrush(QColor(0x8a, 0x2a, 0x1e, 90));
    p.drawRect(QRectF(0, centre.y() - radius * 0.15, 1, radius * 0.16));
    p.drawRect(QRectF(0, centre.y() + radius * 0.35, 1, radius * 0.12));
    p.restore();
  }

  p.save();
  p.setClipRect(QRectF(0, centre.y(), 1, 1));
  p.strokePath(tilted, ringPen);
  p.restore();
  return image;
}

}  // namespace

int WriteIcons(const QString& dir, const QString& name) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    // Both %2 marks take the size, so 48 gives DIR/hicolor/48x48/apps.
    const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !Icon(size).save(file, "PNG")) {
      std::fprintf(stderr, "zelvoria-skingen: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

}  // namespace skingen
