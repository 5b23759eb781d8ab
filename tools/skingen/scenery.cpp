// Drawing pieces shared by several families: stars, nebulae, sky, planets, the crate.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "tools/skingen/skingen.h"

namespace skingen {

// Paints the shared scenery straight onto the caller's painter, in whatever coordinates that
// painter has at the time. Random placement comes from a TLcg seeded by the caller, so one seed
// repeats one picture, and adding or dropping a draw shifts everything scattered after it. Sky
// builds on Nebula and Starfield, while Planet and Crate stand alone. Pen and brush are left
// changed on return, so callers set their own before drawing on.
void Starfield(QPainter& p, const QRectF& r, uint32_t seed, int count, QColor star) {
  TLcg rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
    // One draw sets both size and opacity, so large stars are also the bright ones. With b = 0.9
    // the radius is 1.0 and alpha is 237; about 3 in 100 stars get the largest radius.
    const double b = rng.Unit();
    const double size = b > 0.97 ? 1.6 : (b > 0.85 ? 1.0 : 0.6);
    p.setBrush(WithAlpha(star, int(80 + 175 * b)));
    p.drawEllipse(at, size, size);
    if (b > 0.985) {  // a few bright stars with glints
      p.setPen(QPen(WithAlpha(star, 120), 0.7));
      p.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
      p.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
      // The glint needed a pen; without this reset the next stars would be drawn with an outline.
      p.setPen(Qt::NoPen);
    }
  }
}

// Alpha falls to a third at half the radius and to zero at the rim, so the disc shows no edge and
// overlapping clouds blend.
void Nebula(QPainter& p, QPointF c, double r, QColor col, int alpha) {
  QRadialGradient g(c, r);
  g.setColorAt(0, WithAlpha(col, alpha));
  g.setColorAt(0.5, WithAlpha(col, alpha / 3));
  g.setColorAt(1, WithAlpha(col, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

// Paints back to front: gradient, nine clouds, then stars. Cloud centres lie inside r, but no clip
// is set, so clouds near the border spill past it unless the image ends there.
void Sky(QPainter& p, const TPalette& pal, const QRectF& r, uint32_t seed) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, pal.SkyTop);
  g.setColorAt(1, pal.SkyBottom);
  p.fillRect(r, g);
  TLcg rng(seed);
  const QColor neb[3] = {pal.NebulaA, pal.NebulaB, pal.NebulaC};
  for (int i = 0; i < 9; ++i) {
    const QPointF c(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
    // Radii are meant for a width of 800 and scale with r, so a 400 wide sky gets clouds of 45 to
    // 130.
    Nebula(p, c, rng.Range(90, 260) * r.width() / 800.0, neb[i % 3], pal.Dark ? 60 : 110);
  }
  // The offset seed gives the stars a sequence of their own, apart from the clouds. Star count
  // follows area: 800 by 600 gives 685 stars here and 80 in the light branch.
  if (pal.Dark) Starfield(p, r, seed + 7, int(r.width() * r.height() / 700), pal.Star);
  else Starfield(p, r, seed + 7, int(r.width() * r.height() / 6000), pal.Star);
}

// A shaded planet with its group's pattern; rings are split into a back and
// a front half around the sphere.
void Planet(QPainter& p, QPointF c, double r, QColor col, int pattern, uint32_t seed) {
  const bool ringed = pattern == kRing || pattern == kDoubleRing;
  const QColor ringCol = pattern == kRing ? QColor(250, 210, 240) : QColor(255, 245, 200);
  auto ring = [&](bool front) {
    for (int k = 0; k < (pattern == kDoubleRing ? 2 : 1); ++k) {
      // The second ring is wider and thinner than the first: half-widths are 1.55r and 1.83r, pen
      // widths 0.16r and 0.12r.
      const double rx = r * (1.55 + 0.28 * k), ry = r * (0.42 + 0.08 * k);
      p.save();
      p.translate(c);
      p.rotate(-18);
      QPen pen(WithAlpha(ringCol, 230), r * (0.16 - 0.04 * k));
      // The default square cap would make the two translucent halves overlap where they meet and
      // show a denser patch there.
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      const QRectF e(-rx, -ry, 2 * rx, 2 * ry);
      // Arc angles are sixteenths of a degree, counter-clockwise from three o'clock. Starting at
      // 180 gives the lower half, which passes in front of the sphere; starting at 0 gives the
      // upper half behind it.
      if (front) p.drawArc(e, 180 * 16, 180 * 16);
      else p.drawArc(e, 0, 180 * 16);
      p.restore();
    }
  };
  if (ringed) ring(false);
  // The sphere gets a layer of its own because the blend mode below depends on what is already
  // painted there. The extra unit on each side leaves room for the smoothed edge.
  InLayer(p, QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2), [&](QPainter& q) {
    q.setPen(Qt::NoPen);
    q.setBrush(col);
    q.drawEllipse(c, r, r);
    // From here on paint sticks only where the disc already is, which is why the patterns can use
    // plain rectangles and circles that overrun the rim.
    q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    TLcg rng(seed);
    switch (pattern) {
      case kCraters:
        for (int i = 0; i < 7; ++i) {
          const QPointF at(c.x() + rng.Range(-0.8, 0.8) * r, c.y() + rng.Range(-0.8, 0.8) * r);
          const double cr = rng.Range(0.1, 0.24) * r;
          q.setBrush(col.darker(170));
          q.drawEllipse(at, cr, cr);
          q.setBrush(col.lighter(130));
          // The lighter floor is shifted to the lower right, leaving the dark rim thickest at the
          // upper left. Its far edge reaches about 0.95 of cr, so it stays inside the crater.
          q.drawEllipse(at + QPointF(cr * 0.25, cr * 0.25), cr * 0.6, cr * 0.6);
        }
        break;
      case kBands:
        for (int i = -3; i <= 3; ++i) {
          // For negative odd i the remainder is -1, which still counts as true, so bands alternate
          // evenly on both sides of the equator.
          q.setBrush(i % 2 ? col.darker(135) : col.lighter(125));
          q.drawRect(QRectF(c.x() - r, c.y() + i * r * 0.28 - r * 0.09, 2 * r, r * 0.18));
        }
        break;
      case kStorm:
        for (int i = -2; i <= 2; ++i) {
          q.setBrush(i % 2 ? col.darker(150) : col.lighter(120));
          q.drawRect(QRectF(c.x() - r, c.y() + i * r * 0.36 - r * 0.11, 2 * r, r * 0.2));
        }
        q.setBrush(QColor(255, 240, 220));
        q.drawEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.3), r * 0.3, r * 0.18);
        q.setBrush(col.darker(200));
        q.drawEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.3), r * 0.16, r * 0.09);
        break;
      case kSpots:
        for (int i = 0; i < 9; ++i) {
          const QPointF at(c.x() + rng.Range(-0.9, 0.9) * r, c.y() + rng.Range(-0.9, 0.9) * r);
          q.setBrush(QColor(255, 230, 200, 200));
          q.drawEllipse(at, r * 0.11, r * 0.11);
        }
        break;
      case kContinents:
        // The sea covers the base colour entirely; the group's colour returns only in the land
        // blobs.
        q.setBrush(QColor(20, 80, 170));
        q.drawEllipse(c, r, r);
        q.setBrush(col.lighter(115));
        for (int i = 0; i < 4; ++i) {
          QPainterPath blob;
          const QPointF at(c.x() + rng.Range(-0.7, 0.7) * r, c.y() + rng.Range(-0.7, 0.7) * r);
          blob.addEllipse(at, rng.Range(0.25, 0.5) * r, rng.Range(0.18, 0.35) * r);
          q.drawPath(blob);
        }
        q.setBrush(QColor(255, 255, 255, 170));
        q.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, r * 0.22));
        break;
      case kRing:
      case kDoubleRing:
        q.setBrush(col.lighter(120));
        q.drawRect(QRectF(c.x() - r, c.y() - r * 0.15, 2 * r, r * 0.2));
        break;
      case kMoon:
        for (int i = 0; i < 5; ++i) {
          q.setBrush(QColor(160, 200, 255, 110));
          q.drawEllipse(QPointF(c.x() + rng.Range(-0.8, 0.8) * r, c.y() + rng.Range(-0.8, 0.8) * r),
                        r * 0.5, r * 0.12);
        }
        break;
    }
    // Light from the upper left, night side to the lower right.
    QRadialGradient shade(c + QPointF(-r * 0.45, -r * 0.5), r * 1.9);
    // The gradient's centre is off the sphere's, so the far lower right rim lies at about 0.88 of
    // its radius, where the shade has an alpha near 151. Between 0.25 and 0.62 it is clear and the
    // pattern shows unchanged.
    shade.setColorAt(0, QColor(255, 255, 255, 120));
    shade.setColorAt(0.25, QColor(255, 255, 255, 0));
    shade.setColorAt(0.62, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 20, 220));
    q.setBrush(shade);
    q.drawEllipse(c, r, r);
  });
  // Drawn after the layer so it covers the disc's rim, and before the front ring so the ring
  // crosses over it. Below r = 16 the width stays at 0.8.
  p.setPen(QPen(WithAlpha(col.darker(300), 160), std::max(0.8, r * 0.05)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  if (ringed) ring(true);
  if (pattern == kMoon) {
    // The moon reaches 1.25r to the right of c and 1.15r above it, which callers must leave free.
    const QPointF m = c + QPointF(r * 0.95, -r * 0.85);
    InLayer(p, QRectF(m.x() - r * 0.32, m.y() - r * 0.32, r * 0.64, r * 0.64), [&](QPainter& q) {
      QRadialGradient g(m + QPointF(-r * 0.1, -r * 0.1), r * 0.35);
      g.setColorAt(0, QColor(240, 240, 250));
      g.setColorAt(1, QColor(110, 110, 130));
      q.setPen(Qt::NoPen);
      q.setBrush(g);
      q.drawEllipse(m, r * 0.3, r * 0.3);
    });
  }
}

// The crate fills a box 2s wide and 1.8s high centred on c. The three faces reuse the same corner
// offsets from a, so a change to one corner has to be made in each face that shares it.
void Crate(QPainter& p, QPointF c, double s) {
  // Front face, top and side of a cargo crate in a light three-quarter view.
  const QPointF a = c + QPointF(-s, -s * 0.45);
  QPolygonF front({a, a + QPointF(s * 1.45, 0), a + QPointF(s * 1.45, s * 1.35), a + QPointF(0, s * 1.35)});
  QPolygonF top({a, a + QPointF(s * 0.55, -s * 0.45), a + QPointF(s * 2.0, -s * 0.45), a + QPointF(s * 1.45, 0)});
  QPolygonF side({a + QPointF(s * 1.45, 0), a + QPointF(s * 2.0, -s * 0.45), a + QPointF(s * 2.0, s * 0.9),
                  a + QPointF(s * 1.45, s * 1.35)});
  p.setPen(QPen(QColor(40, 20, 6), 1));
  QLinearGradient g(a, a + QPointF(0, s * 1.35));
  g.setColorAt(0, QColor(236, 150, 60));
  g.setColorAt(1, QColor(170, 90, 30));
  p.setBrush(g);
  p.drawPolygon(front);
  p.setBrush(QColor(250, 190, 100));
  p.drawPolygon(top);
  p.setBrush(QColor(140, 70, 24));
  p.drawPolygon(side);
  // Straps and a stencilled mark.
  p.setPen(QPen(QColor(70, 40, 20), s * 0.12));
  p.drawLine(a + QPointF(s * 0.35, 0), a + QPointF(s * 0.35, s * 1.35));
  p.drawLine(a + QPointF(s * 1.1, 0), a + QPointF(s * 1.1, s * 1.35));
  p.setPen(QPen(QColor(255, 236, 180), s * 0.1));
  p.drawLine(a + QPointF(s * 0.55, s * 0.45), a + QPointF(s * 0.9, s * 0.9));
  p.drawLine(a + QPointF(s * 0.9, s * 0.45), a + QPointF(s * 0.55, s * 0.9));
}

}  // namespace skingen
