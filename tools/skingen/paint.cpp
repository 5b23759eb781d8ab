// Drawing helpers every picture shares, and the bitmap writer.

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/skingen/skingen.h"

namespace skingen {

QColor WithAlpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

QFont Font(int px, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(px);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QImage Canvas(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Text with a one-pixel drop shadow so it reads on any backdrop.
void Label(QPainter& p, const QRectF& r, const QString& s, int px, QColor c, bool bold, int flags,
           QColor shadow) {
  p.setFont(Font(px, bold));
  if (shadow.alpha() > 0) {
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), flags, s);
  }
  p.setPen(c);
  p.drawText(r, flags, s);
}

// Draws into a private layer at device resolution, so shading can be clipped
// with SourceAtop and keep antialiased edges; the layer is then composed.
void InLayer(QPainter& p, const QRectF& r, const std::function<void(QPainter&)>& draw) {
  const double s = std::max(0.01, std::abs(p.transform().m11()));
  const int w = std::max(1, int(std::ceil(r.width() * s)));
  const int h = std::max(1, int(std::ceil(r.height() * s)));
  QImage layer = Canvas(w, h);
  {
    QPainter q(&layer);
    Begin(q);
    q.scale(s, s);
    q.translate(-r.topLeft());
    draw(q);
  }
  p.drawImage(QRectF(r.topLeft(), QSizeF(w / s, h / s)), layer);
}

// Keyed picture: soft edges are laid over the matte they will mostly stand
// on; what stays almost clear becomes the fuchsia key.
QImage Keyed(const QImage& src, QColor matte) {
  const QImage a = src.convertToFormat(QImage::Format_ARGB32);
  QImage out(a.size(), QImage::Format_RGB888);
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    uchar* o = out.scanLine(y);
    for (int x = 0; x < a.width(); ++x) {
      const int al = qAlpha(in[x]);
      int r = 255, g = 0, b = 255;
      if (al >= 110) {
        r = (qRed(in[x]) * al + matte.red() * (255 - al)) / 255;
        g = (qGreen(in[x]) * al + matte.green() * (255 - al)) / 255;
        b = (qBlue(in[x]) * al + matte.blue() * (255 - al)) / 255;
        if (r == 255 && g == 0 && b == 255) g = 1;  // painted pixels never read as the key
      }
      o[3 * x] = uchar(r);
      o[3 * x + 1] = uchar(g);
      o[3 * x + 2] = uchar(b);
    }
  }
  return out;
}

QImage Opaque(const QImage& src) { return Keyed(src, QColor(0, 0, 0)); }

// 24-bit Windows bitmap, bottom-up rows padded to four bytes.
bool WriteBmp(const QString& path, const QImage& rgb) {
  const QImage img = rgb.convertToFormat(QImage::Format_RGB888);
  const int w = img.width(), h = img.height();
  const int stride = (w * 3 + 3) & ~3;
  const uint32_t dataSize = uint32_t(stride * h);
  std::vector<uint8_t> f(54 + dataSize, 0);
  auto put16 = [&](size_t at, uint32_t v) {
    f[at] = uint8_t(v);
    f[at + 1] = uint8_t(v >> 8);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, uint32_t(f.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < h; ++y) {
    const uchar* s = img.constScanLine(h - 1 - y);
    uint8_t* d = f.data() + 54 + size_t(y) * size_t(stride);
    for (int x = 0; x < w; ++x) {
      d[3 * x] = s[3 * x + 2];
      d[3 * x + 1] = s[3 * x + 1];
      d[3 * x + 2] = s[3 * x];
    }
  }
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return out.write(reinterpret_cast<const char*>(f.data()), qint64(f.size())) == qint64(f.size());
}

}  // namespace skingen
