// Buttons of the board, title and trade screens, the dice, chips, arrows and the marker.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <vector>

#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

// Paints a button's face into r for Button, DiceButton and Arrow. Both states share one geometry,
// so a button does not shift or resize when it lights up: only the colours, the pen width and the
// halo differ. It leaves its last pen and brush set, so callers choose their own before drawing on
// top.
void ButtonFace(QPainter& p, const TPalette& pal, const QRectF& r, bool lit, double radius) {
  if (lit) {
    // The halo fills the whole of r and must come first: the face then covers all but its rim.
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(pal.LitEdge, 150));
    p.drawRoundedRect(r, radius + 1, radius + 1);
  }
  const QRectF face = r.adjusted(1, 1, -1, -1);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, lit ? pal.LitTop : pal.BtnTop);
  g.setColorAt(1, lit ? pal.LitBottom : pal.BtnBottom);
  p.setPen(QPen(lit ? pal.LitEdge : pal.BtnEdge, lit ? 1.5 : 1));
  p.setBrush(g);
  // With the inset above, the outline runs 1.5 pixels inside r: a 20 x 22 arrow button gets its
  // outline from 1.5 to 18.5 across.
  p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, lit ? 170 : 90), 1));
  // The highlight stops one corner radius short of each side, keeping to the straight part of the
  // top edge.
  p.drawLine(QPointF(face.left() + radius, face.top() + 2), QPointF(face.right() - radius, face.top() + 2));
}

// Expects n from 1 to 6. Sizes follow r, so the same code serves the 21, 22 and 24 pixel dice.
void DieFace(QPainter& p, const QRectF& r, int n, bool lit) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, lit ? QColor(255, 255, 230) : QColor(255, 255, 255));
  g.setColorAt(1, lit ? QColor(255, 210, 120) : QColor(196, 204, 224));
  p.setPen(QPen(QColor(20, 24, 50), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, r.height() * 0.18, r.height() * 0.18);
  const double cx = r.center().x(), cy = r.center().y();
  // For a 21-pixel die the pips sit about 5.7 pixels from the centre and have a radius of about 2.
  const double dx = r.width() * 0.27, dy = r.height() * 0.27, pr = r.height() * 0.095;
  std::vector<QPointF> pips;
  // The pips add up by steps: 5 takes the centre and both diagonals, while 6 skips the centre and
  // adds the middle pair to the diagonals.
  if (n % 2) pips.push_back({cx, cy});
  if (n >= 2) {
    pips.push_back({cx - dx, cy - dy});
    pips.push_back({cx + dx, cy + dy});
  }
  if (n >= 4) {
    pips.push_back({cx + dx, cy - dy});
    pips.push_back({cx - dx, cy + dy});
  }
  if (n == 6) {
    pips.push_back({cx - dx, cy});
    pips.push_back({cx + dx, cy});
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 24, 70));
  for (const QPointF& q : pips) p.drawEllipse(q, pr, pr);
}

}  // namespace

QImage Button(const TPalette& pal, int w, int h, bool lit, double radius) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Begin(p);
  ButtonFace(p, pal, QRectF(0, 0, w, h), lit, radius);
  // Painting has to end before the image is handed on, while no painter is active on it.
  p.end();
  return Keyed(img, pal.Matte);
}

// Drawn at y 575 on a 600-pixel surface: the face ends two rows above the
// toolbar's bottom frame, so its outline shows all round.
QImage Die(const TPalette& pal, int n) {
  QImage img = Canvas(28, 22);
  QPainter p(&img);
  Begin(p);
  DieFace(p, QRectF(3.5, 0.5, 21, 21), n, false);
  p.end();
  return Keyed(img, pal.Matte);
}

QImage DiceButton(const TPalette& pal, bool lit) {
  QImage img = Canvas(64, 57);
  QPainter p(&img);
  Begin(p);
  ButtonFace(p, pal, QRectF(0, 0, 64, 57), lit, 8);
  p.save();
  p.translate(20, 20);
  p.rotate(-12);
  // Centred on the origin so that the die turns about its own middle, which the translation puts
  // at (20, 20).
  DieFace(p, QRectF(-12, -12, 24, 24), 5, lit);
  p.restore();
  // The restore above matters here: without it this die's shift and turn would be added to the
  // first one's.
  p.save();
  p.translate(44, 24);
  p.rotate(10);
  DieFace(p, QRectF(-11, -11, 22, 22), 3, lit);
  p.restore();
  p.end();
  return Keyed(img, pal.Matte);
}

QImage Chip(const TPalette& pal, int amount, bool lit) {
  QImage img = Canvas(40, 22);
  QPainter p(&img);
  Begin(p);
  // Only exact amounts have a colour of their own; any other amount gets the grey.
  QColor c = amount == 1000 ? QColor(230, 180, 40)
             : amount == 500 ? QColor(150, 80, 220)
             : amount == 200 ? QColor(40, 110, 230)
             : amount == 100 ? QColor(30, 160, 80)
             : amount == 50  ? QColor(210, 50, 50)
                             : QColor(120, 130, 150);
  // Done before the gradient is built, so both of its ends brighten.
  if (lit) c = c.lighter(118);
  if (lit) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200, 170));
    p.drawRoundedRect(QRectF(0, 0, 40, 22), 10, 10);
  }
  QLinearGradient g(0, 1, 0, 21);
  g.setColorAt(0, c.lighter(130));
  g.setColorAt(1, c.darker(150));
  p.setPen(QPen(lit ? QColor(255, 255, 220) : QColor(10, 10, 20), lit ? 1.6 : 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1.5, 1.5, 37, 19), 9, 9);
  p.setPen(QPen(QColor(255, 255, 255, 130), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4, 4, 32, 14), 6, 6);
  // Four digits get the smaller size to fit between the dashes.
  Label(p, QRectF(0, 0, 40, 22), QString::number(amount), amount >= 1000 ? 10 : 11, Qt::white, true);
  p.end();
  return Keyed(img, pal.Matte);
}

QImage Arrow(const TPalette& pal, bool right, bool lit) {
  QImage img = Canvas(20, 22);
  QPainter p(&img);
  Begin(p);
  ButtonFace(p, pal, QRectF(0, 0, 20, 22), lit, 4);
  // The left arrow mirrors the right one about x 10: 7 becomes 13 and 14 becomes 6.
  QPolygonF tri = right ? QPolygonF({QPointF(7, 6), QPointF(14, 11), QPointF(7, 16)})
                        : QPolygonF({QPointF(13, 6), QPointF(6, 11), QPointF(13, 16)});
  p.setPen(Qt::NoPen);
  p.setBrush(lit ? pal.LitText : pal.BtnText);
  p.drawPolygon(tri);
  p.end();
  return Keyed(img, pal.Matte);
}

QImage SelectMarker(const TPalette& pal) {
  QImage img = Canvas(20, 20);
  QPainter p(&img);
  Begin(p);
  QRadialGradient g(QPointF(10, 10), 10);
  g.setColorAt(0, WithAlpha(pal.Accent, 200));
  g.setColorAt(1, WithAlpha(pal.Accent, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // The circle stops at 9 of the gradient's 10 pixels, so the glow ends at a faint alpha of about
  // 20, not at zero.
  p.drawEllipse(QPointF(10, 10), 9, 9);
  p.setPen(QPen(pal.Outline, 1));
  p.setBrush(pal.Accent.lighter(110));
  p.drawPolygon(QPolygonF({QPointF(5, 4), QPointF(17, 10), QPointF(5, 16)}));
  p.end();
  return Keyed(img, pal.Matte);
}

}  // namespace skingen
