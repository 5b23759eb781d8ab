// What is drawn over a tile: owner flags, the mortgage mark and the buildings.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

// The pennant's outline, one shape per token, so that owners differ by
// shape as well as colour: 1 triangle, 2 banner, 3 swallowtail, 4 disc,
// 5 double pennant, 6 diamond; all fly from the pole at x 52, y 4..16.
QPainterPath PennantShape(int token) {
  QPainterPath path;
  switch (token) {
    case 2: path.addPolygon(QPolygonF({QPointF(52, 4), QPointF(39, 4), QPointF(39, 15), QPointF(52, 15)})); break;
    case 3:
      path.addPolygon(QPolygonF({QPointF(52, 4), QPointF(37, 4), QPointF(43.5, 9.5), QPointF(37, 15),
                                 QPointF(52, 15)}));
      break;
    case 4: path.addEllipse(QPointF(45, 9.5), 6.5, 6.5); break;
    case 5:
      path.addPolygon(QPolygonF({QPointF(52, 3), QPointF(39, 6.5), QPointF(52, 10)}));
      path.addPolygon(QPolygonF({QPointF(52, 10.5), QPointF(39, 14), QPointF(52, 17.5)}));
      break;
    case 6:
      path.addPolygon(QPolygonF({QPointF(45, 2.5), QPointF(38, 9.5), QPointF(45, 16.5), QPointF(52, 9.5)}));
      break;
    default: path.addPolygon(QPolygonF({QPointF(52, 4), QPointF(38, 9.5), QPointF(52, 15)})); break;
  }
  path.closeSubpath();
  return path;
}

}  // namespace

// Owner's pennant in the lower-right corner of a tile, and a colour strip
// along its bottom edge; the rest is the key.
QImage Flag(const TPalette& pal, int token) {
  QImage img = Canvas(60, 30);
  QPainter p(&img);
  Begin(p);
  const QColor c = kPlayer[token];
  p.setPen(QPen(pal.Outline, 1));
  p.setBrush(c);
  p.drawRect(QRectF(3, 25, 54, 3.5));
  p.setPen(QPen(pal.Outline, 1.8));
  p.drawLine(QPointF(52, 2), QPointF(52, 26));
  p.setPen(QPen(pal.Outline, 1));
  QLinearGradient g(37, 0, 52, 0);
  g.setColorAt(0, c.lighter(115));
  g.setColorAt(1, c.darker(130));
  p.setBrush(g);
  p.drawPath(PennantShape(token));
  p.end();
  return Keyed(img, pal.Matte);
}

// Mortgage mark: a red hatch over the planet's lower half and a stamp; the
// pennant corner stays clear so the owner still shows.
QImage MortgageMask(const TPalette& pal) {
  QImage img = Canvas(60, 30);
  QPainter p(&img);
  Begin(p);
  p.setClipRect(QRectF(3, 0, 33, 30));
  p.setPen(QPen(QColor(230, 30, 30), 2));
  for (int k = -30; k < 60; k += 6) p.drawLine(QPointF(k, 30), QPointF(k + 30, 0));
  p.setClipping(false);
  p.setPen(QPen(QColor(120, 0, 0), 1));
  p.setBrush(QColor(230, 30, 30));
  p.drawRoundedRect(QRectF(3, 10, 33, 12), 2, 2);  // the game writes the stamp's word
  p.end();
  return Keyed(img, pal.Matte);
}

// Buildings: 1..4 domes in a row near the top edge, 5 a space station, 0 an
// empty plot. With "Planet names" on, the square's name covers the tile's top
// rows (14 in the game's default font), so every mark starts below them.
QImage House(const TPalette& pal, int level) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  p.translate(0, kBuildingsTop - 1);
  if (level == 0) {
    QPen pen(pal.Dark ? QColor(200, 210, 240) : QColor(40, 50, 90), 1.4, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 3, 44, 11), 3, 3);
  } else if (level <= 4) {
    const double w = 11, gap = 2.5;
    const double total = level * w + (level - 1) * gap;
    for (int i = 0; i < level; ++i) {
      const double x = 30 - total / 2 + i * (w + gap);
      QRadialGradient g(QPointF(x + 3.5, 5), 9);
      g.setColorAt(0, QColor(255, 255, 255));
      g.setColorAt(0.5, QColor(140, 255, 170));
      g.setColorAt(1, QColor(20, 140, 70));
      p.setPen(QPen(pal.Outline, 1));
      p.setBrush(g);
      QPainterPath dome;
      dome.moveTo(x, 12);
      dome.arcTo(QRectF(x, 3, w, 18), 180, -180);
      dome.closeSubpath();
      p.drawPath(dome);
      p.setBrush(QColor(150, 156, 176));
      p.drawRect(QRectF(x - 0.5, 11.5, w + 1, 2.5));
    }
  } else {
    p.setPen(QPen(pal.Outline, 1));
    p.setBrush(QColor(255, 200, 60));
    p.drawRect(QRectF(28, 1, 4, 16));
    QPen ring(pal.Outline, 6);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 4, 36, 12));
    p.setPen(QPen(QColor(255, 90, 60), 4));
    p.drawEllipse(QRectF(12, 4, 36, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 140));
    for (int i = 0; i < 8; ++i) {
      const double a = 2 * kPi * i / 8;
      p.drawEllipse(QPointF(30 + std::cos(a) * 18, 10 + std::sin(a) * 6), 1.1, 1.1);
    }
    QRadialGradient hub(QPointF(28, 8), 7);
    hub.setColorAt(0, Qt::white);
    hub.setColorAt(1, QColor(220, 120, 40));
    p.setPen(QPen(pal.Outline, 1));
    p.setBrush(hub);
    p.drawEllipse(QPointF(30, 10), 6, 5);
  }
  p.end();
  return Keyed(img, pal.Matte);
}

// The square card's building picture: what domes and a station look like.
QImage HouseLegend(const TPalette& pal) {
  QImage img = Canvas(79, 69);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 0, 69);
  g.setColorAt(0, pal.BigTop);
  g.setColorAt(1, pal.BigBottom);
  p.fillRect(QRectF(0, 0, 79, 69), g);
  Planet(p, QPointF(40, 96), 52, kGroup[7], kContinents, 3);
  const QImage dome = House(pal, 2), station = House(pal, 5);
  auto keyedOver = [&](const QImage& k, QPointF at) {
    QImage a = k.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixelColor(x, y) == kFuchsia) a.setPixelColor(x, y, Qt::transparent);
    p.drawImage(at, a);
  };
  keyedOver(dome, QPointF(-12, 29 - kBuildingsTop));
  keyedOver(station, QPointF(30, 23 - kBuildingsTop));
  // The two top lines are left for the game's words on what the levels are.
  p.setPen(QPen(pal.TileEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 78, 68));
  p.end();
  return Opaque(img);
}

}  // namespace skingen
