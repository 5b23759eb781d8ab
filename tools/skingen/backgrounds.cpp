// The board's background and the title screen's logo.

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>

#include "tools/skingen/skingen.h"

namespace skingen {

QImage Background(const TPalette& pal) {
  QImage img = Canvas(800, 600);
  QPainter p(&img);
  Begin(p);
  Sky(p, pal, QRectF(0, 0, 800, 600), 1);
  // A quiet galaxy in the middle of the ring, and the game's name faintly.
  p.save();
  p.translate(390, 240);
  p.rotate(-20);
  for (int i = 0; i < 3; ++i) {
    QRadialGradient g(QPointF(0, 0), 150 - i * 40);
    g.setColorAt(0, WithAlpha(pal.Dark ? QColor(255, 230, 200) : QColor(255, 255, 255), 90));
    g.setColorAt(1, WithAlpha(pal.Dark ? pal.NebulaA : pal.NebulaB, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 200 - i * 40, 60 - i * 12);
  }
  p.restore();
  {
    QPainterPath t;
    t.addText(0, 0, Font(44, true), "SPACE ZELVORIA");
    const QRectF b = t.boundingRect();
    t.translate(390 - b.center().x(), 240 - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(pal.Dark ? QColor(200, 210, 255, 38) : QColor(40, 70, 140, 40));
    p.drawPath(t);
  }
  // Darker beds where the tiles lie, so the ring stands out.
  p.setPen(Qt::NoPen);
  for (const QPoint& u : BoardCoordinates()) {
    const QRectF t(u.x() * 30, u.y() * 30, 60, 60);
    p.setBrush(pal.Dark ? QColor(0, 0, 10, 60) : QColor(30, 50, 90, 40));
    p.drawRoundedRect(t.adjusted(-5, -5, 5, 5), 8, 8);
    p.setBrush(pal.Dark ? QColor(0, 0, 10, 110) : QColor(30, 50, 90, 60));
    p.drawRoundedRect(t.adjusted(-2, -2, 2, 2), 4, 4);
  }
  p.end();
  return Opaque(img);
}

QImage Logo(const TPalette& pal) {
  QImage img = Canvas(800, 600);
  QPainter p(&img);
  Begin(p);
  Sky(p, pal, QRectF(0, 0, 800, 600), 5);
  // Planet-rise: a huge world along the bottom with a glowing limb.
  const QPointF c(400, 1240);
  const double r = 800;
  QRadialGradient atm(c, r + 80);
  atm.setColorAt(double(r) / (r + 80) - 0.01, WithAlpha(QColor(120, 200, 255), 200));
  atm.setColorAt(1, WithAlpha(QColor(120, 200, 255), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(atm);
  p.drawEllipse(c, r + 80, r + 80);
  QRadialGradient world(QPointF(400, 460), 520);
  world.setColorAt(0, pal.Dark ? QColor(60, 110, 200) : QColor(90, 160, 230));
  world.setColorAt(1, pal.Dark ? QColor(6, 14, 40) : QColor(30, 70, 140));
  p.setBrush(world);
  p.drawEllipse(c, r, r);
  Nebula(p, QPointF(610, 448), 70, QColor(255, 240, 200), 230);  // sunrise on the limb
  // A ringed planet on the left balances the buttons on the right.
  Planet(p, QPointF(170, 330), 62, kGroup[6], kDoubleRing, 9);
  Planet(p, QPointF(690, 290), 22, kGroup[3], kRing, 4);
  // Title.
  QPainterPath t;
  t.addText(0, 0, Font(76, true), "Space Zelvoria");
  const QRectF b = t.boundingRect();
  t.translate(400 - b.center().x(), 135 - b.center().y());
  for (int i = 6; i >= 1; --i) {
    p.setPen(QPen(WithAlpha(pal.Dark ? QColor(120, 160, 255) : QColor(255, 255, 255), 26), i * 3.0,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
  }
  QLinearGradient tg(0, 90, 0, 180);
  tg.setColorAt(0, pal.Dark ? QColor(255, 250, 220) : QColor(40, 60, 150));
  tg.setColorAt(1, pal.Dark ? QColor(255, 170, 60) : QColor(10, 20, 70));
  p.setPen(QPen(pal.Dark ? QColor(60, 20, 0) : QColor(255, 255, 255), 2));
  p.setBrush(tg);
  p.drawPath(t);
  // The line under the name (y 184 to 214) is the game's to write. A soft
  // bed behind the title's five buttons at x 340, y 250, 322, 394, 466 and
  // 538, running on past the bottom edge.
  p.setPen(QPen(WithAlpha(pal.PanelLine, 160), 1));
  p.setBrush(pal.Dark ? QColor(8, 10, 30, 150) : QColor(255, 255, 255, 120));
  p.drawRoundedRect(QRectF(324, 236, 232, 400), 14, 14);
  p.end();
  return Opaque(img);
}

}  // namespace skingen
