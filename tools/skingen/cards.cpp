// Chance and cargo cards and the bankrupt stamp.

#include <QLinearGradient>
#include <QPainter>

#include "tools/skingen/skingen.h"

namespace skingen {

// A card of each deck, alike for every card of it: the game writes each
// card's words (game/cardtext.cpp) on it.
QImage Card(const TPalette& pal, bool chance) {
  QImage img = Canvas(158, 99);
  QPainter p(&img);
  Begin(p);
  const QColor top = chance ? QColor(255, 226, 120) : QColor(150, 236, 230);
  const QColor bottom = chance ? QColor(255, 150, 60) : QColor(60, 170, 190);
  QLinearGradient g(0, 0, 158, 99);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, 158, 99), g);
  // Watermark.
  if (chance) {
    p.setFont(Font(86, true));
    p.setPen(QColor(255, 255, 255, 70));
    p.drawText(QRectF(86, -6, 72, 110), Qt::AlignCenter, "?");
  } else {
    p.setOpacity(0.22);
    Crate(p, QPointF(126, 58), 18);
    p.setOpacity(1);
  }
  p.setPen(QPen(pal.Dark ? QColor(20, 20, 50) : QColor(60, 60, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 157, 98));
  p.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
  p.drawRoundedRect(QRectF(3, 3, 152, 93), 5, 5);
  // The heading goes above the rule and the card's words below it: the game writes both.
  p.setPen(QPen(QColor(24, 24, 56, 90), 1));
  p.drawLine(QPointF(8, 22.5), QPointF(150, 22.5));
  p.end();
  return Opaque(img);
}

QImage Bankrupt(const TPalette& pal) {
  QImage img = Canvas(158, 99);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 0, 99);
  g.setColorAt(0, pal.Dark ? QColor(60, 8, 12) : QColor(255, 226, 226));
  g.setColorAt(1, pal.Dark ? QColor(24, 2, 6) : QColor(240, 180, 180));
  p.fillRect(QRectF(0, 0, 158, 99), g);
  p.translate(79, 42);
  p.rotate(-12);
  p.setPen(QPen(QColor(230, 30, 30), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-70, -22, 140, 44), 6, 6);
  p.setPen(QPen(QColor(230, 30, 30), 1.5));
  p.drawRoundedRect(QRectF(-64, -16, 128, 32), 4, 4);
  // The stamp's word and the line below it are the game's to write.
  p.end();
  return Opaque(img);
}

}  // namespace skingen
