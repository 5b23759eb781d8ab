// Chance and cargo cards, their wording and pictures, and the bankrupt stamp.

#include <QLinearGradient>
#include <QPainter>

#include "game/cardtext.h"
#include "tools/skingen/skingen.h"

namespace skingen {

// Card n of each deck; the wording is ours (game/cardtext.cpp), the effect is that card number's.
QString ChanceText(int n) {
  // CardWording works in std::string, so the callback hands it each square's name as UTF-8 and the
  // finished text is turned back into a QString.
  return QString::fromStdString(
      CardWording(true, n, [](int square) { return SquareName(square).toStdString(); }));
}

QString ChestText(int n) { return QString::fromStdString(CardWording(false, n, nullptr)); }

// The number n picks the wording alone; colours, heading and watermark follow chance, and pal
// decides just the outer line.
QImage Card(const TPalette& pal, bool chance, int n) {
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
    // The painter's opacity fades the whole crate at once. It must go back to 1, or the frame and
    // text would be faded too.
    p.setOpacity(0.22);
    Crate(p, QPointF(126, 58), 18);
    p.setOpacity(1);
  }
  p.setPen(QPen(pal.Dark ? QColor(20, 20, 50) : QColor(60, 60, 90), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offset centres the one-pixel pen on pixels 0 and 157, so the border stays
  // sharp.
  p.drawRect(QRectF(0.5, 0.5, 157, 98));
  p.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
  p.drawRoundedRect(QRectF(3, 3, 152, 93), 5, 5);
  const QColor ink(24, 24, 56);
  Label(p, QRectF(8, 5, 142, 16), chance ? "CHANCE" : "CARGO CRATE", 12, chance ? QColor(140, 40, 0) : QColor(0, 70, 90),
        true, Qt::AlignLeft | Qt::AlignVCenter, QColor(255, 255, 255, 150));
  p.setPen(QPen(WithAlpha(ink, 90), 1));
  p.drawLine(QPointF(8, 22.5), QPointF(150, 22.5));
  p.setFont(Font(11, false));
  p.setPen(ink);
  // Text wraps at 140 pixels, and lines below y 94 are cut off, so longer wording must still fit
  // 68 pixels of height.
  p.drawText(QRectF(9, 26, 140, 68), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             chance ? ChanceText(n) : ChestText(n));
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
  // The stamp is drawn around the origin so it turns about its own centre. Tilted by 12 degrees it
  // reaches about 70*0.21 + 22*0.98 = 36 pixels up and down, from y 6 to 78, clear of the caption
  // at 81.
  p.translate(79, 42);
  p.rotate(-12);
  p.setPen(QPen(QColor(230, 30, 30), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-70, -22, 140, 44), 6, 6);
  p.setPen(QPen(QColor(230, 30, 30), 1.5));
  p.drawRoundedRect(QRectF(-64, -16, 128, 32), 4, 4);
  Label(p, QRectF(-70, -22, 140, 44), "BANKRUPT", 22, QColor(240, 40, 40), true, Qt::AlignCenter,
        QColor(0, 0, 0, 0));
  // Without this the caption would be moved and tilted along with the stamp.
  p.resetTransform();
  Label(p, QRectF(0, 81, 158, 16), "raise money to go on", 10, pal.Dark ? QColor(255, 180, 180) : QColor(140, 0, 0),
        false, Qt::AlignCenter, QColor(0, 0, 0, 0));
  p.end();
  return Opaque(img);
}

}  // namespace skingen
