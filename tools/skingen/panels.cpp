// The lower-band panels: toolbar, trade and build.

#include <QLinearGradient>
#include <QPainter>

#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

void Well(QPainter& p, const TPalette& pal, const QRectF& r, double radius = 5) {
  p.setPen(QPen(pal.WellEdge, 1));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, pal.Well.darker(pal.Dark ? 130 : 110));
  g.setColorAt(1, pal.Well);
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Shared body of the three lower-band panels (800 x 121, drawn at y 479).
void PanelBase(QPainter& p, const TPalette& pal) {
  QLinearGradient g(0, 0, 0, 121);
  g.setColorAt(0, pal.PanelTop);
  g.setColorAt(1, pal.PanelBottom);
  p.fillRect(QRectF(0, 0, 800, 121), g);
  if (pal.Dark) Starfield(p, QRectF(0, 0, 800, 121), 99, 90, QColor(200, 210, 255));
  p.setPen(QPen(pal.PanelLine, 2));
  p.drawLine(QPointF(0, 1), QPointF(800, 1));
  p.setPen(QPen(WithAlpha(pal.PanelLine, 90), 1));
  p.drawLine(QPointF(0, 4.5), QPointF(800, 4.5));
}

// The square card's place, lower right.
void SquareCardWell(QPainter& p, const TPalette& pal) { Well(p, pal, QRectF(578, 18, 222, 103), 6); }

}  // namespace

QImage Toolbar(const TPalette& pal) {
  QImage img = Canvas(800, 121);
  QPainter p(&img);
  Begin(p);
  PanelBase(p, pal);
  Well(p, pal, QRectF(3, 6, 155, 113));    // eight buttons
  Well(p, pal, QRectF(157, 36, 62, 85));   // dice button and faces
  // The four seats' places: a seat in the game covers its own with its card,
  // an empty seat leaves a quiet well.
  for (int k = 0; k < 4; ++k) Well(p, pal, QRectF(220 + 90 * k, 45, 84, 66), 4);
  Label(p, QRectF(222, 8, 350, 30), "SPACE ZELVORIA", 20, WithAlpha(pal.Accent, 220), true, Qt::AlignCenter,
        pal.Dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200));
  SquareCardWell(p, pal);
  p.end();
  return Opaque(img);
}

QImage TradePanel(const TPalette& pal) {
  QImage img = Canvas(800, 121);
  QPainter p(&img);
  Begin(p);
  PanelBase(p, pal);
  for (int k = 1; k <= 10; ++k) {
    const double x1 = k <= 5 ? 40 * (k - 1) + 20 : 40 * (k - 6) + 20;
    const double x2 = k <= 5 ? 780 - 40 * k : 780 - 40 * (k - 5);
    const double y = (k <= 5 ? 500 : 540) - 479;
    Well(p, pal, QRectF(x1 + 1, y + 1, 38, 38), 3);
    Well(p, pal, QRectF(x2 + 1, y + 1, 38, 38), 3);
  }
  // The words (each side's player, what its total pays, the bank's lists)
  // are the game's own, written in the player's language over this panel.
  Well(p, pal, QRectF(296, 47, 168, 68), 5);   // the two cards
  p.end();
  // The trade screen draws the two player cards before this panel: leave
  // their places transparent so they show through.
  QImage out = Opaque(img);
  for (int y = 530 - 479; y < 590 - 479; ++y)
    for (int x = 300; x < 460; ++x) out.setPixelColor(x, y, QColor(255, 0, 255));
  return out;
}

QImage BuildPanel(const TPalette& pal) {
  QImage img = Canvas(800, 121);
  QPainter p(&img);
  Begin(p);
  PanelBase(p, pal);
  Well(p, pal, QRectF(18, 44, 120, 74));  // card, name and price texts
  // The heading and each level's name below its slot are the game's words.
  for (int i = 0; i <= 5; ++i) {
    const double x = 142 + 70 * i;
    Well(p, pal, QRectF(x - 4, 44, 68, 77), 5);
  }
  SquareCardWell(p, pal);
  p.end();
  return Opaque(img);
}

}  // namespace skingen
