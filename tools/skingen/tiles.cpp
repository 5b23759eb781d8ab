// Board tiles: the special squares' art, the street planets and the square card's big pictures.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

// Paints the ground under a tile's art. Later strokes cover earlier ones, so the fill comes first,
// then the edge, then the coloured frame; the empty brush set for the edge also keeps the frame
// from filling the tile.
void TileBase(QPainter& p, const TPalette& pal, QColor frame) {
  QLinearGradient g(0, 0, 60, 60);
  g.setColorAt(0, pal.TileTop);
  g.setColorAt(1, pal.TileBottom);
  p.fillRect(QRectF(0, 0, 60, 60), g);
  p.setPen(QPen(pal.TileEdge, 1));
  p.setBrush(Qt::NoBrush);
  // Half-pixel coordinates put a 1-wide pen exactly on the outermost pixels: a line centred on 0.5
  // covers row 0, and the far side at 0.5 + 59 = 59.5 covers row 59.
  p.drawRect(QRectF(0.5, 0.5, 59, 59));
  p.setPen(QPen(frame, 2));
  p.drawRoundedRect(QRectF(2.5, 2.5, 55, 55), 4, 4);
}


// Builds a lumpy outline from 14 corners at random distances, then shades it and pits it. Corners
// and craters draw on one generator in turn, so changing the number of corners also moves the
// craters.
void Asteroid(QPainter& p, QPointF c, double r, uint32_t seed) {
  TLcg rng(seed);
  QPainterPath path;
  for (int i = 0; i < 14; ++i) {
    const double a = 2 * kPi * i / 14;
    const double rr = r * rng.Range(0.82, 1.05);
    // The rock is wider than it is tall. With r = 19 a corner on the horizontal axis lies about
    // 17.4 to 22.3 from the centre, one straight above or below at most about 18.
    const QPointF pt(c.x() + std::cos(a) * rr * 1.12, c.y() + std::sin(a) * rr * 0.9);
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  // The extra unit on each side leaves room for the outline, whose pen reaches half a unit beyond
  // the path.
  QRectF box = path.boundingRect().adjusted(-1, -1, 1, 1);
  InLayer(p, box, [&](QPainter& q) {
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(170, 156, 140));
    g.setColorAt(1, QColor(52, 46, 44));
    q.setPen(QPen(QColor(30, 26, 26), 1));
    q.setBrush(g);
    q.drawPath(path);
    // SourceAtop paints only where something is already drawn, so craters crossing the rim are cut
    // off at the rock's edge. That needs the separate layer: straight on a filled tile they would
    // spill over the background.
    q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      const QPointF at(c.x() + rng.Range(-0.8, 0.8) * r, c.y() + rng.Range(-0.7, 0.7) * r);
      const double cr = rng.Range(0.08, 0.16) * r;
      q.setBrush(QColor(40, 34, 34, 200));
      q.drawEllipse(at, cr, cr);
    }
  });
}

// Splits x0..x1 into n equal slots and centres a bar of width w in each. The cell window's call
// (21 to 39, n = 4) has slots of 4.5 and centres at 23.25, 27.75, 32.25 and 36.75. Bars stay apart
// only while w is less than a slot.
void Bars(QPainter& p, double x0, double x1, double y0, double y1, int n, double w) {
  for (int i = 0; i < n; ++i) {
    const double x = x0 + (x1 - x0) * (i + 0.5) / n;
    // Gradient coordinates are the painter's, not the shape's, so each bar needs its own gradient
    // to get the same highlight.
    QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
    g.setColorAt(0, QColor(70, 76, 90));
    g.setColorAt(0.4, QColor(220, 226, 240));
    g.setColorAt(1, QColor(60, 64, 78));
    p.setPen(QPen(QColor(20, 20, 30), 0.6));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x - w / 2, y0, w, y1 - y0), w / 2, w / 2);
  }
}

}  // namespace

// The art leaves a tile's lowest rows (from 40 on) clear for the word the
// game writes there on some squares.
void SpecialArt(QPainter& p, const TPalette& pal, ESpecial kind) {
  // Every case draws in the coordinates of a 60 by 60 tile and paints no ground, so the caller
  // supplies the background and may scale the painter first. Pen and brush are left as the last
  // shape set them.
  switch (kind) {
    case kStart: {
      // Launch pad with the arrow of travel (the ring runs leftwards from here).
      p.setPen(Qt::NoPen);
      QRadialGradient glow(QPointF(30, 38), 20);
      glow.setColorAt(0, QColor(120, 255, 160, 150));
      glow.setColorAt(1, QColor(120, 255, 160, 0));
      p.setBrush(glow);
      p.drawEllipse(QPointF(30, 36), 24, 14);
      p.setBrush(QColor(90, 100, 130));
      p.setPen(QPen(pal.Outline, 1));
      p.drawEllipse(QRectF(12, 34, 36, 9));
      QPainterPath arrow;
      // The tip is at x = 8 on row 22, and the head (rows 8 to 36) and shaft (rows 16 to 28) are
      // symmetric about that row.
      arrow.moveTo(8, 22);
      arrow.lineTo(24, 8);
      arrow.lineTo(24, 16);
      arrow.lineTo(52, 16);
      arrow.lineTo(52, 28);
      arrow.lineTo(24, 28);
      arrow.lineTo(24, 36);
      arrow.closeSubpath();
      QLinearGradient ag(0, 8, 0, 36);
      ag.setColorAt(0, QColor(170, 255, 150));
      ag.setColorAt(1, QColor(30, 170, 70));
      p.setBrush(ag);
      p.setPen(QPen(QColor(10, 60, 20), 1.2));
      p.drawPath(arrow);
      break;
    }
    case kJailOut:
    case kJailIn: {
      // Both jail squares use the same seed and so show the same rock; only the gate tells them
      // apart.
      Asteroid(p, QPointF(30, 24), 19, 77);
      // A lit cell window in the rock.
      p.setPen(QPen(QColor(20, 16, 10), 1));
      p.setBrush(QColor(255, 210, 90));
      p.drawRoundedRect(QRectF(21, 17, 18, 13), 2, 2);
      // The bars span exactly the window's rectangle, 21 to 39 across and 17 to 30 down; move the
      // two together.
      Bars(p, 21, 39, 17, 30, 4, 2.2);
      if (kind == kJailIn) {
        // The gate slams: heavy bars across the whole picture.
        Bars(p, 6, 54, 4, 46, 5, 4.2);
        p.setPen(QPen(QColor(20, 20, 30), 0.8));
        p.setBrush(QColor(150, 156, 170));
        p.drawRect(QRectF(5, 20, 50, 4));
      }
      break;
    }
    case kPark: {
      // The sign stands below row 15, clear of the square's name when
      // "Planet names" writes it over the top rows.
      p.save();
      // Pad and shuttle move left to make room for the sign. With the second shift the shuttle's
      // nose lands at 48 - 6 = 42, just short of the sign's edge at 43. The restore comes before
      // the sign, which is placed in plain tile coordinates.
      p.translate(-4, 0);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 80, 110));
      p.drawEllipse(QRectF(8, 30, 44, 12));
      p.setBrush(QColor(120, 220, 255, 160));
      for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(11 + i * 7.6, 36), 1.2, 1.2);
      // A parked shuttle.
      p.translate(-2, 0);
      QPainterPath body;
      body.moveTo(14, 31);
      body.cubicTo(16, 22, 36, 20, 46, 27);
      body.lineTo(48, 31);
      body.closeSubpath();
      QLinearGradient bg(0, 20, 0, 32);
      bg.setColorAt(0, QColor(250, 250, 255));
      bg.setColorAt(1, QColor(150, 160, 190));
      p.setBrush(bg);
      p.setPen(QPen(pal.Outline, 1));
      p.drawPath(body);
      p.setBrush(QColor(60, 150, 240));
      p.drawEllipse(QRectF(36, 24, 7, 4));
      p.setBrush(QColor(200, 60, 60));
      p.drawPolygon(QPolygonF({QPointF(18, 27), QPointF(12, 19), QPointF(24, 25)}));
      p.restore();
      // Parking sign.
      p.setBrush(QColor(40, 100, 220));
      p.setPen(QPen(Qt::white, 1.2));
      p.drawRoundedRect(QRectF(43, 15, 13, 13), 3, 3);
      // The fully transparent last colour replaces the label's default dark shadow.
      Label(p, QRectF(43, 15, 13, 13), "P", 11, Qt::white, true, Qt::AlignCenter, QColor(0, 0, 0, 0));
      break;
    }
    case kChance: {
      Nebula(p, QPointF(22, 22), 22, QColor(255, 60, 200), 200);
      Nebula(p, QPointF(38, 28), 20, QColor(60, 200, 255), 200);
      Nebula(p, QPointF(30, 40), 16, QColor(255, 210, 60), 190);
      Starfield(p, QRectF(6, 6, 48, 48), 31, 30, Qt::white);
      QPainterPath q;
      q.addText(0, 0, Font(36, true), "?");
      const QRectF b = q.boundingRect();
      // Text is added from its baseline, so the glyph is centred by the box of its actual shape,
      // whatever the font's metrics are.
      q.translate(30 - b.center().x(), 29 - b.center().y());
      // The wide stroke goes down first and the white fill then covers its inner half, leaving a
      // rim of 1.5.
      p.setPen(QPen(QColor(80, 0, 90, 200), 3));
      p.setBrush(Qt::NoBrush);
      p.drawPath(q);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawPath(q);
      break;
    }
    case kChest: {
      Crate(p, QPointF(27, 28), 14);
      break;
    }
    case kTax:
    case kLuxTax: {
      // Customs gate: two pylons, a lit arch and a striped barrier.
      p.setPen(QPen(pal.Outline, 1));
      QLinearGradient pg(0, 0, 8, 0);
      pg.setColorAt(0, QColor(120, 130, 160));
      pg.setColorAt(1, QColor(200, 210, 235));
      p.setBrush(pg);
      p.drawRect(QRectF(9, 12, 8, 32));
      p.drawRect(QRectF(43, 12, 8, 32));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(255, 200, 60), 3));
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
      // is the upper half of the ellipse.
      p.drawArc(QRectF(12, 2, 36, 24), 0, 180 * 16);
      for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(250, 250, 250) : QColor(220, 30, 30));
        // Five stripes of 5.2 fill the 26 units between the pylons, from 17 to 43, with red at
        // both ends.
        p.drawRect(QRectF(17 + i * 5.2, 28, 5.2, 5));
      }
      p.setPen(QPen(pal.Outline, 0.8));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(17, 28, 26, 5));
      if (kind == kLuxTax) {
        QPolygonF gem({QPointF(30, 9), QPointF(37, 15), QPointF(30, 25), QPointF(23, 15)});
        p.setBrush(QColor(140, 240, 255));
        p.setPen(QPen(QColor(20, 60, 90), 1));
        p.drawPolygon(gem);
      } else {
        Label(p, QRectF(18, 10, 24, 16), "\u00a4", 14, QColor(255, 220, 90), true);
      }
      break;
    }
    case kStarport: {
      // A docking ring seen at an angle with a ship at its hub.
      p.save();
      p.translate(30, 25);
      p.rotate(-15);
      QPen ringPen(QColor(200, 210, 230), 6);
      // The same ellipse is stroked three times, ever narrower: 8 for the outline, 6 for the ring,
      // 2 for the seam. The wider strokes stay visible as borders, so the order matters.
      p.setPen(QPen(pal.Outline, 8));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(-22, -10, 44, 20));
      p.setPen(ringPen);
      p.drawEllipse(QRectF(-22, -10, 44, 20));
      p.setPen(QPen(QColor(120, 130, 160), 2));
      p.drawEllipse(QRectF(-22, -10, 44, 20));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 10; ++i) {
        // The lamps use the ring's own half-axes, 22 and 10, and so sit on its centre line. Their
        // even number lets the two colours alternate all the way round.
        const double a = 2 * kPi * i / 10;
        p.setBrush(i % 2 ? QColor(255, 220, 80) : QColor(90, 220, 255));
        p.drawEllipse(QPointF(std::cos(a) * 22, std::sin(a) * 10), 1.4, 1.4);
      }
      p.setPen(QPen(QColor(160, 170, 200), 1.5));
      p.drawLine(QPointF(-22, 0), QPointF(22, 0));
      p.drawLine(QPointF(0, -10), QPointF(0, 10));
      p.setPen(QPen(pal.Outline, 1));
      p.setBrush(QColor(240, 240, 250));
      p.drawEllipse(QRectF(-6, -4, 12, 8));
      p.restore();
      break;
    }
    case kElectro: {
      // Reactor core between two solar wings.
      p.setPen(QPen(pal.Outline, 1));
      for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? 3 : 41;
        p.setBrush(QColor(30, 60, 150));
        p.drawRect(QRectF(x, 16, 16, 18));
        p.setPen(QPen(QColor(120, 170, 255), 0.7));
        for (int k = 1; k < 4; ++k) p.drawLine(QPointF(x + k * 4, 16), QPointF(x + k * 4, 34));
        p.drawLine(QPointF(x, 25), QPointF(x + 16, 25));
        // Puts the outline pen back after the grid lines; otherwise the second wing would be edged
        // in the grid's blue.
        p.setPen(QPen(pal.Outline, 1));
      }
      // The glow is fully transparent at radius 14, inside the ellipse of 15 that carries it, so
      // no hard rim shows.
      QRadialGradient core(QPointF(30, 25), 14);
      core.setColorAt(0, QColor(255, 255, 255));
      core.setColorAt(0.45, QColor(120, 240, 255));
      core.setColorAt(1, QColor(0, 90, 200, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(core);
      p.drawEllipse(QPointF(30, 25), 15, 15);
      QPolygonF bolt({QPointF(32, 11), QPointF(23, 27), QPointF(29, 27), QPointF(26, 39), QPointF(37, 22),
                      QPointF(31, 22)});
      p.setPen(QPen(QColor(90, 60, 0), 1));
      p.setBrush(QColor(255, 230, 40));
      p.drawPolygon(bolt);
      break;
    }
    case kWater: {
      Planet(p, QPointF(26, 26), 16, QColor(200, 236, 255), kCraters, 5);
      p.setPen(QPen(QColor(90, 150, 200), 1));
      p.drawLine(QPointF(16, 20), QPointF(28, 28));
      p.drawLine(QPointF(28, 28), QPointF(34, 22));
      QPainterPath drop;
      drop.moveTo(44, 22);
      drop.cubicTo(48, 30, 53, 34, 50, 39);
      drop.cubicTo(48, 43, 40, 43, 38, 39);
      drop.cubicTo(35, 34, 40, 30, 44, 22);
      QLinearGradient dg(38, 24, 50, 42);
      dg.setColorAt(0, QColor(160, 230, 255));
      dg.setColorAt(1, QColor(20, 110, 220));
      p.setPen(QPen(QColor(10, 40, 90), 1));
      p.setBrush(dg);
      p.drawPath(drop);
      break;
    }
  }
}

// Ground first, art on top. Squares without a colour of their own below keep the neutral frame,
// the way out of jail among them.
QImage SpecialTile(const TPalette& pal, ESpecial kind) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  QColor frame = pal.Dark ? QColor(120, 130, 170) : QColor(120, 130, 160);
  if (kind == kStart) frame = QColor(60, 200, 90);
  if (kind == kJailIn) frame = QColor(220, 60, 50);
  if (kind == kChance) frame = QColor(230, 80, 210);
  if (kind == kChest) frame = QColor(230, 150, 60);
  TileBase(p, pal, frame);
  SpecialArt(p, pal, kind);
  p.end();
  return Opaque(img);
}

// The group must be 1 to 8: it indexes the colour table directly, and group - 1 selects the
// EPattern value, so reordering that enum would change which planet a street shows.
QImage StreetTile(const TPalette& pal, int group) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  TileBase(p, pal, kGroup[group]);
  // Group number in the corner: a second cue besides colour and pattern.
  const int pattern = group - 1;
  // Ringed planets get a smaller disc, leaving 14 units instead of 10.5 between it and the frame's
  // inner edge at the sides.
  const double r = (pattern == kRing || pattern == kDoubleRing) ? 12.5 : 16;
  Planet(p, QPointF(30, 33), r, kGroup[group], pattern, uint32_t(group * 17));
  p.end();
  return Opaque(img);
}

// Big picture of a special square for the square card: its art, with room
// for the name above and the rules to the right, which the game writes on.
QImage BigPicture(const TPalette& pal, ESpecial kind) {
  QImage img = Canvas(158, 99);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 0, 99);
  g.setColorAt(0, pal.BigTop);
  g.setColorAt(1, pal.BigBottom);
  p.fillRect(QRectF(0, 0, 158, 99), g);
  p.setPen(QPen(pal.TileEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 157, 98));
  p.setPen(QPen(pal.PanelLine, 1));
  p.drawRoundedRect(QRectF(2.5, 2.5, 153, 94), 4, 4);
  p.setPen(QPen(WithAlpha(pal.PanelLine, 140), 1));
  p.drawLine(QPointF(6, 21.5), QPointF(152, 21.5));
  p.save();
  p.translate(4, 24);
  // The 60-unit art becomes 72 pixels wide, covering 4 to 76 across and 24 to 96 down, below the
  // line at 21.5.
  p.scale(1.2, 1.2);
  // Set after the scaling, so the clip is in tile units and trims one unit off each side of the
  // art. The restore removes clip and scaling together.
  p.setClipRect(QRectF(1, 1, 58, 58));
  SpecialArt(p, pal, kind);
  p.restore();
  p.end();
  return Opaque(img);
}

}  // namespace skingen
