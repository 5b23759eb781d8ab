// Tokens, their small start-dialog twins, the player and bank cards and the net.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

// Draws in a fixed design space centred on x 30, with shapes reaching at most from about x 17.5 to
// 42.5. Callers fit it to their picture through the painter's transform, so moving a coordinate
// here changes Token, SmallToken and PlayerCard together. The pen, brush and outline are set here
// and left changed on return. A number outside 1 to 6 draws nothing, but the callers index kPlayer
// with it first, so it must be valid there.
void TokenShape(QPainter& p, const TPalette& pal, int token, QColor col) {
  const QPen outline(pal.Outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The gradient is in the painter's logical coordinates, so it scales along with the shape. It
  // runs from a light left edge to a dark right one.
  QLinearGradient body(18, 0, 42, 0);
  body.setColorAt(0, col.lighter(125));
  body.setColorAt(0.45, col);
  body.setColorAt(1, col.darker(170));
  p.setPen(outline);
  p.setBrush(body);
  switch (token) {
    case 1: {  // rocket
      // Fins and flame come first so that the hull, drawn over them, hides their inner edges.
      QPainterPath fins;
      fins.moveTo(24, 30);
      fins.lineTo(18, 44);
      fins.lineTo(25, 41);
      fins.closeSubpath();
      fins.moveTo(36, 30);
      fins.lineTo(42, 44);
      fins.lineTo(35, 41);
      fins.closeSubpath();
      p.setBrush(QColor(220, 50, 50));
      p.drawPath(fins);
      p.setBrush(QColor(255, 170, 40));
      p.drawPolygon(QPolygonF({QPointF(26, 42), QPointF(30, 52), QPointF(34, 42)}));
      QPainterPath hull;
      hull.moveTo(30, 7);
      hull.cubicTo(38, 14, 38, 30, 35.5, 42);
      hull.lineTo(24.5, 42);
      hull.cubicTo(22, 30, 22, 14, 30, 7);
      p.setBrush(body);
      p.drawPath(hull);
      p.setBrush(QColor(60, 160, 240));
      p.drawEllipse(QPointF(30, 23), 3.8, 3.8);
      break;
    }
    case 2: {  // saucer
      // The dome reaches down to y 34 and the body starts at y 28, so the body has to be drawn
      // second to cover the dome's lower part.
      p.setBrush(QColor(150, 230, 255, 230));
      p.drawEllipse(QRectF(23, 19, 14, 15));
      p.setBrush(body);
      p.drawEllipse(QRectF(18, 28, 24, 10));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 240, 120));
      // The four lights sit at x 23, 27.7, 32.4 and 37.1, which is even around x 30.
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(23 + i * 4.7, 33.5), 1.3, 1.3);
      p.setPen(outline);
      p.drawLine(QPointF(24, 37), QPointF(21, 43));
      p.drawLine(QPointF(36, 37), QPointF(39, 43));
      break;
    }
    case 3: {  // satellite
      p.setBrush(QColor(40, 70, 170));
      p.drawRect(QRectF(18, 25, 7, 11));
      p.drawRect(QRectF(35, 25, 7, 11));
      // These short struts bridge the one-unit gaps between the panels, which end at x 25 and
      // start at x 35, and the body from x 26 to 34.
      p.drawLine(QPointF(25, 30.5), QPointF(26, 30.5));
      p.drawLine(QPointF(34, 30.5), QPointF(35, 30.5));
      p.setBrush(body);
      p.drawRoundedRect(QRectF(26, 22, 8, 17), 2, 2);
      p.drawLine(QPointF(30, 22), QPointF(30, 15));
      // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
      // Starting at 180 and sweeping 180 gives the lower half of the ellipse, a dish open to the
      // top.
      p.drawArc(QRectF(24, 8, 12, 9), 180 * 16, 180 * 16);
      p.setBrush(QColor(255, 80, 80));
      p.drawEllipse(QPointF(30, 15), 1.8, 1.8);
      break;
    }
    case 4: {  // comet
      QPainterPath tail;
      tail.moveTo(19, 8);
      tail.cubicTo(28, 16, 36, 24, 42, 32);
      tail.lineTo(29, 43);
      tail.cubicTo(22, 34, 18, 22, 19, 8);
      // The tail fades towards its tip: alpha 60 at the upper left, the full colour where it meets
      // the head.
      QLinearGradient tg(18, 10, 36, 38);
      tg.setColorAt(0, WithAlpha(col, 60));
      tg.setColorAt(1, col);
      p.setBrush(tg);
      p.drawPath(tail);
      // The highlight is centred up and left of the head's own centre (35, 38). Beyond radius 9
      // the gradient stays at the token's colour.
      QRadialGradient hg(QPointF(33, 36), 9);
      hg.setColorAt(0, Qt::white);
      hg.setColorAt(1, col);
      p.setBrush(hg);
      p.drawEllipse(QPointF(35, 38), 7.5, 7.5);
      break;
    }
    case 5: {  // astronaut helmet
      p.setBrush(body);
      p.drawRoundedRect(QRectF(21, 38, 18, 7), 3, 3);
      p.drawEllipse(QPointF(30, 27), 11.5, 12);
      p.setBrush(QColor(30, 40, 80));
      p.drawRoundedRect(QRectF(22.5, 20, 15, 11), 5, 5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 200));
      p.drawEllipse(QRectF(25, 22, 5, 3));
      // The glint was drawn without a pen, so the outline must come back or the antenna line would
      // not show.
      p.setPen(outline);
      p.drawLine(QPointF(39, 20), QPointF(42, 13));
      break;
    }
    case 6: {  // robot
      p.drawLine(QPointF(30, 14), QPointF(30, 9));
      p.setBrush(QColor(255, 80, 80));
      p.drawEllipse(QPointF(30, 8.5), 2, 2);
      p.setBrush(body);
      p.drawRoundedRect(QRectF(22, 14, 16, 13), 3, 3);
      p.drawRoundedRect(QRectF(20, 29, 20, 15), 2, 2);
      // The arms touch the torso exactly: 17.5 + 2.5 is its left edge at 20, and the right arm
      // starts at its right edge, 40.
      p.drawRect(QRectF(17.5, 31, 2.5, 9));
      p.drawRect(QRectF(40, 31, 2.5, 9));
      p.setBrush(QColor(90, 240, 255));
      p.drawEllipse(QPointF(26.5, 20.5), 2.2, 2.2);
      p.drawEllipse(QPointF(33.5, 20.5), 2.2, 2.2);
      p.setBrush(QColor(40, 50, 90));
      p.drawRect(QRectF(25, 33, 10, 5));
      break;
    }
  }
}

}  // namespace

// On the board: smaller than the tile and in its lower left, so that the
// domes along the top and the owner's pennant on the right stay in sight
// (the game draws those over the tokens as well).
QImage Token(const TPalette& pal, int token) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  p.translate(22, 39);
  p.scale(0.78, 0.78);
  p.translate(-30, -29.5);
  TokenShape(p, pal, token, kPlayer[token]);
  p.end();
  return Keyed(img, pal.Matte);
}

// For the start dialog: the token small, with its name beside it.
// The start dialog shows it between the computer choice and the spin
// buttons: 28 pixels of room, so the token alone, upright.
QImage SmallToken(const TPalette& pal, int token) {
  QImage img = Canvas(28, 36);
  QPainter p(&img);
  Begin(p);
  // The translation is set before the scale, so it counts in whole pixels: x lands on 0.9 * x -
  // 13. The design's centre (30, 30) comes to (14, 18), the middle of the 28 by 36 picture, and x
  // 17.5 to 42.5 becomes 2.75 to 25.25.
  p.translate(-13, -9);
  p.scale(0.9, 0.9);
  TokenShape(p, pal, token, kPlayer[token]);
  p.end();
  return Keyed(img, pal.Dialog);
}

// A seat's card: the game writes the name on the band along the top and the
// money on the one at the lower left, each on the band's own colour (it
// reads the colour from the picture), and its marks (a computer, the escape
// pod card) between them; the token stands on the right, clear of them all.
QImage PlayerCard(const TPalette& pal, int token) {
  QImage img = Canvas(80, 60);
  QPainter p(&img);
  Begin(p);
  const QColor c = kPlayer[token];
  QLinearGradient g(0, 0, 80, 60);
  g.setColorAt(0, c.darker(pal.Dark ? 180 : 115));
  g.setColorAt(1, c.darker(pal.Dark ? 420 : 200));
  p.fillRect(QRectF(0, 0, 80, 60), g);
  Starfield(p, QRectF(0, 0, 80, 60), uint32_t(token * 13), 25, QColor(255, 255, 255));
  const QColor band = c.darker(330);
  p.fillRect(QRectF(2, 2, 76, 16), band);
  p.fillRect(QRectF(2, 41, 48, 17), band);
  p.setPen(QPen(c.lighter(130), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 79, 59));
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  p.drawRect(QRectF(1.5, 1.5, 77, 57));
  p.save();
  p.translate(64, 40);
  p.scale(0.88, 0.88);
  p.translate(-30, -29.5);
  TokenShape(p, pal, token, c);
  p.restore();
  p.end();
  return Opaque(img);
}

QImage BankCard(const TPalette& pal) {
  QImage img = Canvas(80, 60);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 80, 60);
  g.setColorAt(0, QColor(120, 90, 20));
  g.setColorAt(1, QColor(50, 34, 6));
  p.fillRect(QRectF(0, 0, 80, 60), g);
  p.setPen(QPen(QColor(255, 220, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 79, 59));
  // A vault door.
  QRadialGradient d(QPointF(54, 28), 22);
  d.setColorAt(0, QColor(255, 236, 150));
  d.setColorAt(1, QColor(170, 120, 30));
  p.setPen(QPen(pal.Dark ? QColor(60, 40, 0) : QColor(90, 60, 0), 1.2));
  p.setBrush(d);
  p.drawEllipse(QPointF(57, 30), 18, 18);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(57, 30), 12, 12);
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * kPi * i / 6;
    p.drawLine(QPointF(57 + std::cos(a) * 4, 30 + std::sin(a) * 4),
               QPointF(57 + std::cos(a) * 11, 30 + std::sin(a) * 11));
  }
  p.setBrush(QColor(90, 60, 0));
  p.drawEllipse(QPointF(57, 30), 3.5, 3.5);
  p.end();  // the game writes the card's word at (4, 40)
  return Opaque(img);
}

// The shade the cards of the seats not on turn are dimmed towards: the game
// reads its colour and fades each such card into it, the panel's own shade,
// so that it sinks into the toolbar while its name and money still read.
QImage Net(const TPalette& pal) {
  QImage img(80, 60, QImage::Format_RGB888);
  img.fill(pal.Dark ? QColor(6, 8, 22) : QColor(204, 216, 236));
  return img;
}

}  // namespace skingen
