// The software surface: pictures in RGB565, blits, blends and boxed text.
#include "platform/surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "game/services.h"
#include "platform/display.h"
#include "platform/files.h"

namespace plat {

namespace {

inline uint16_t Pack565(uint32_t rgb) {
  return uint16_t(((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x001F));
}

// The part of the surface a destination rectangle covers after clipping.
struct TSpan {
  int x0, x1, y0, y1;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

TSpan Clip(int left, int top, int right, int bottom) {
  return {std::max(left, 0), std::min(right, TSurface::kWidth), std::max(top, 0),
          std::min(bottom, TSurface::kHeight)};
}

// Eight pixels at a time: the compiler turns these into plain vector
// instructions at any optimisation level, which its auto-vectoriser does not
// do for an unknown row length at -O2.
using TLanes = uint16_t __attribute__((vector_size(16)));
constexpr int kLanes = int(sizeof(TLanes) / sizeof(uint16_t));

inline TLanes LoadLanes(const uint16_t* p) {
  TLanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void StoreLanes(uint16_t* p, TLanes v) { std::memcpy(p, &v, sizeof v); }

// A plain row copy; short rows (a tile, a run of a flag) inline, since a
// library call per run would cost more than the copy.
inline void CopyRow(uint16_t* d, const uint16_t* s, int n) {
  if (n >= 64) {
    std::memcpy(d, s, size_t(n) * sizeof(uint16_t));
  } else if (n >= kLanes) {
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) StoreLanes(d + i, LoadLanes(s + i));
    if (i < n) StoreLanes(d + n - kLanes, LoadLanes(s + n - kLanes));
  } else {
    for (int i = 0; i < n; ++i) d[i] = s[i];
  }
}

// One row of a keyed copy, as a select with no branch per pixel.
inline void KeyRow(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
  const TLanes keys = TLanes{} + key;
  auto lanes = [&](int i) {
    const TLanes v = LoadLanes(s + i);
    const TLanes keep = TLanes(v == keys);  // all ones where the source is the key
    StoreLanes(d + i, (LoadLanes(d + i) & keep) | (v & ~keep));
  };
  if (n >= kLanes) {
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) lanes(i);
    // The last lanes again, overlapping: a keyed copy over itself changes nothing.
    if (i < n) lanes(n - kLanes);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const uint16_t v = s[i];
    const uint16_t keep = uint16_t(-uint16_t(v == key));
    d[i] = uint16_t((d[i] & keep) | (v & ~keep));
  }
}

// Source column (or row) for each destination column: 16.16 steps of
// source size / destination size, starting from the rectangle's edge.
void SampleTable(std::vector<int>& out, int srcSize, int dstSize, int first, int last,
                 int origin) {
  const uint64_t step = (uint64_t(srcSize) << 16) / uint64_t(dstSize);
  out.resize(size_t(last - first));
  for (int i = first; i < last; ++i) out[size_t(i - first)] = int((uint64_t(i - origin) * step) >> 16);
}

inline uint16_t Mix565(uint16_t s, uint16_t d, uint32_t a, uint32_t b) {
  const uint32_t r = (((s >> 11) & 31) * a + ((d >> 11) & 31) * b) >> 8;
  const uint32_t g = (((s >> 5) & 63) * a + ((d >> 5) & 63) * b) >> 8;
  const uint32_t bl = ((s & 31) * a + (d & 31) * b) >> 8;
  return uint16_t((r << 11) | (g << 5) | bl);
}

// One row of a blend at weights a and b (a + b == 256), keyed or not;
// source and destination pixel for pixel.
inline void BlendRow(uint16_t* d, const uint16_t* s, int n, uint32_t a, uint32_t b, bool keyed,
                     uint16_t key) {
  const TLanes va = TLanes{} + uint16_t(a), vb = TLanes{} + uint16_t(b);
  const TLanes keys = TLanes{} + key;
  const uint16_t keyOn = keyed ? 0xFFFF : 0;
  const TLanes keying = TLanes{} + keyOn;  // all zero: no lane is kept
  int i = 0;
  // Every product and sum fits in 16 bits: at most 63 * 256.
  for (; i + kLanes <= n; i += kLanes) {
    const TLanes v = LoadLanes(s + i), w = LoadLanes(d + i);
    const TLanes r = (((v >> 11) * va + (w >> 11) * vb) >> 8) << 11;
    const TLanes g = ((((v >> 5) & 63) * va + ((w >> 5) & 63) * vb) >> 8) << 5;
    const TLanes bl = ((v & 31) * va + (w & 31) * vb) >> 8;
    const TLanes keep = TLanes(v == keys) & keying;
    StoreLanes(d + i, (w & keep) | ((r | g | bl) & ~keep));
  }
  for (; i < n; ++i) {
    const uint16_t v = s[i];
    if (keyed && v == key) continue;
    d[i] = Mix565(v, d[i], a, b);
  }
}

}  // namespace

void TPicture::Load(const std::string& path) {
  const std::vector<char> bytes = ReadRegularFile(path, kPictureFileLimit, path);
  LoadData(bytes.data(), bytes.size(), path);
}

void TPicture::LoadData(const char* data, size_t size, const std::string& path) {
  QImage image;
  if (size > size_t(INT32_MAX) ||
      !image.loadFromData(reinterpret_cast<const uchar*>(data), int(size)))
    throw TFileError(path, "cannot decode the picture");
  image = image.convertToFormat(QImage::Format_RGB32);
  if (image.isNull() || image.width() <= 0 || image.height() <= 0)
    throw TFileError(path, "the picture is empty");
  const int w = image.width(), h = image.height();
  std::vector<uint16_t> pixels(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    uint16_t* out = pixels.data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) out[x] = Pack565(row[x]);
  }
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  keyRunsKey_ = -1;
}

void TPicture::SetRgb(int w, int h, const uint32_t* rgb) {
  if (w <= 0 || h <= 0 || rgb == nullptr) {
    Clear();
    return;
  }
  pixels_.resize(size_t(w) * size_t(h));
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = Pack565(rgb[i]);
  width_ = w;
  height_ = h;
  keyRunsKey_ = -1;
}

void TPicture::Clear() {
  width_ = height_ = 0;
  pixels_.clear();
  keyRuns_ = {};
  keyRunsKey_ = -1;
}

const TPicture::TKeyRuns& TPicture::KeyRuns(uint16_t key) const {
  if (keyRunsKey_ == int(key)) return keyRuns_;
  // Gaps shorter than this are cheaper to select through than to skip.
  constexpr int kMergeGap = 8;
  keyRuns_.RowFirst.assign(size_t(height_) + 1, 0);
  keyRuns_.Runs.clear();
  for (int y = 0; y < height_; ++y) {
    keyRuns_.RowFirst[size_t(y)] = int(keyRuns_.Runs.size());
    const uint16_t* row = pixels_.data() + size_t(y) * size_t(width_);
    const size_t rowFirst = keyRuns_.Runs.size();
    int x = 0;
    while (x < width_) {
      while (x < width_ && row[x] == key) ++x;
      if (x == width_) break;
      const int start = x;
      while (x < width_ && row[x] != key) ++x;
      if (keyRuns_.Runs.size() > rowFirst && start - keyRuns_.Runs.back().End < kMergeGap) {
        keyRuns_.Runs.back().End = x;
        keyRuns_.Runs.back().Keyed = true;
      } else {
        keyRuns_.Runs.push_back({start, x, false});
      }
    }
  }
  keyRuns_.RowFirst[size_t(height_)] = int(keyRuns_.Runs.size());
  keyRunsKey_ = int(key);
  return keyRuns_;
}

TSurface::TSurface() : pixels_(size_t(kWidth) * kHeight, 0) {}

void TSurface::Fill(uint16_t colour) {
  const TLanes lanes = TLanes{} + colour;
  uint16_t* p = pixels_.data();
  const size_t n = pixels_.size();  // 480000, a multiple of the lane count
  static_assert((size_t(kWidth) * kHeight) % kLanes == 0);
  for (size_t i = 0; i < n; i += kLanes) StoreLanes(p + i, lanes);
}

void Draw(TSurface& s, const TPicture& p, int x, int y, bool keyed, uint16_t key) {
  if (p.Empty()) return;
  const TSpan c = Clip(x, y, x + p.Width(), y + p.Height());
  if (c.Empty()) return;
  const int n = c.x1 - c.x0;
  if (!keyed) {
    for (int dy = c.y0; dy < c.y1; ++dy) {
      const uint16_t* src = p.Pixels() + size_t(dy - y) * size_t(p.Width()) + size_t(c.x0 - x);
      CopyRow(s.Pixels() + size_t(dy) * TSurface::kWidth + size_t(c.x0), src, n);
    }
    return;
  }
  // Picture columns [a, b) are drawn, run by run; rows that are copied whole
  // across the full surface width go out as one block.
  const TPicture::TKeyRuns& runs = p.KeyRuns(key);
  const int a = c.x0 - x, b = c.x1 - x;
  const bool fullWidth = a == 0 && n == TSurface::kWidth && p.Width() == TSurface::kWidth;
  int blockStart = -1;  // first surface row of a pending block copy
  auto flush = [&](int end) {
    if (blockStart < 0) return;
    const uint16_t* src = p.Pixels() + size_t(blockStart - y) * size_t(p.Width());
    std::copy(src, src + size_t(end - blockStart) * TSurface::kWidth,
              s.Pixels() + size_t(blockStart) * TSurface::kWidth);
    blockStart = -1;
  };
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const int row = dy - y;
    const int first = runs.RowFirst[size_t(row)], last = runs.RowFirst[size_t(row) + 1];
    if (fullWidth && last - first == 1 && !runs.Runs[size_t(first)].Keyed &&
        runs.Runs[size_t(first)].Start == 0 && runs.Runs[size_t(first)].End == n) {
      if (blockStart < 0) blockStart = dy;
      continue;
    }
    flush(dy);
    // Both at picture column a.
    const uint16_t* src = p.Pixels() + size_t(row) * size_t(p.Width()) + size_t(a);
    uint16_t* dst = s.Pixels() + size_t(dy) * TSurface::kWidth + size_t(c.x0);
    for (int r = first; r < last; ++r) {
      const TPicture::TRun& run = runs.Runs[size_t(r)];
      const int k0 = std::max(run.Start, a) - a, k1 = std::min(run.End, b) - a;
      if (k1 <= k0) continue;
      if (run.Keyed)
        KeyRow(dst + k0, src + k0, k1 - k0, key);
      else
        CopyRow(dst + k0, src + k0, k1 - k0);
    }
  }
  flush(c.y1);
}

void DrawScaled(TSurface& s, const TPicture& p, TRect r, bool keyed, uint16_t key) {
  if (p.Empty()) return;
  const int dw = r.Right - r.Left, dh = r.Bottom - r.Top;
  if (dw <= 0 || dh <= 0) return;
  if (dw == p.Width() && dh == p.Height()) return Draw(s, p, r.Left, r.Top, keyed, key);
  const TSpan c = Clip(r.Left, r.Top, r.Right, r.Bottom);
  if (c.Empty()) return;
  thread_local std::vector<int> cols, rows;
  SampleTable(cols, p.Width(), dw, c.x0, c.x1, r.Left);
  SampleTable(rows, p.Height(), dh, c.y0, c.y1, r.Top);
  const int n = c.x1 - c.x0;
  const int* col = cols.data();
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const uint16_t* src = p.Pixels() + size_t(rows[size_t(dy - c.y0)]) * size_t(p.Width());
    uint16_t* dst = s.Pixels() + size_t(dy) * TSurface::kWidth + size_t(c.x0);
    if (keyed) {
      for (int i = 0; i < n; ++i) {
        const uint16_t v = src[col[i]];
        const uint16_t keep = uint16_t(-uint16_t(v == key));
        dst[i] = uint16_t((dst[i] & keep) | (v & ~keep));
      }
    } else {
      for (int i = 0; i < n; ++i) dst[i] = src[col[i]];
    }
  }
}

void DrawBlended(TSurface& s, const TPicture& p, TRect r, int alpha, bool keyed, uint16_t key) {
  if (alpha <= 0 || p.Empty()) return;
  if (alpha >= 255) return DrawScaled(s, p, r, keyed, key);
  const int dw = r.Right - r.Left, dh = r.Bottom - r.Top;
  if (dw <= 0 || dh <= 0) return;
  const TSpan c = Clip(r.Left, r.Top, r.Right, r.Bottom);
  if (c.Empty()) return;
  const uint32_t a = uint32_t(alpha), b = 256u - uint32_t(alpha);
  const int n = c.x1 - c.x0;
  if (dw == p.Width() && dh == p.Height()) {
    // Unscaled: the sample tables would be the identity.
    for (int dy = c.y0; dy < c.y1; ++dy) {
      const uint16_t* src =
          p.Pixels() + size_t(dy - r.Top) * size_t(p.Width()) + size_t(c.x0 - r.Left);
      BlendRow(s.Pixels() + size_t(dy) * TSurface::kWidth + size_t(c.x0), src, n, a, b, keyed,
               key);
    }
    return;
  }
  thread_local std::vector<int> cols, rows;
  SampleTable(cols, p.Width(), dw, c.x0, c.x1, r.Left);
  SampleTable(rows, p.Height(), dh, c.y0, c.y1, r.Top);
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const uint16_t* src = p.Pixels() + size_t(rows[size_t(dy - c.y0)]) * size_t(p.Width());
    uint16_t* dst = s.Pixels() + size_t(dy) * TSurface::kWidth + size_t(c.x0);
    for (int i = 0; i < n; ++i) {
      const uint16_t v = src[cols[size_t(i)]];
      if (keyed && v == key) continue;
      dst[i] = Mix565(v, dst[i], a, b);
    }
  }
}

// ---- Text -------------------------------------------------------------

namespace {

constexpr size_t kTextCacheCap = kTextCacheLimit;

using TTextKey = std::tuple<std::string, uint32_t, uint32_t, int, int>;

struct TTextCache {
  std::map<TTextKey, TPicture> entries;
  uint64_t renders = 0;
};

TTextCache& Cache() {
  static TTextCache cache;
  return cache;
}

uint32_t Packed(TRgb c) { return (uint32_t(c.R) << 16) | (uint32_t(c.G) << 8) | c.B; }

// Names come from text files that may be UTF-8 or an 8-bit code page.
QString Decode(std::string_view text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = utf8(QByteArrayView(text.data(), qsizetype(text.size())));
  if (!utf8.hasError()) return s;
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QFont TextFont(int pixelSize) {
  QFont font = QGuiApplication::font();
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  return font;
}

TPicture Render(std::string_view text, TRgb fore, TRgb back, int pixelSize, int maxWidth) {
  TPicture out;
  if (text.empty() || QGuiApplication::instance() == nullptr) return out;
  const QFont font = TextFont(pixelSize);
  const QString s = Decode(text);
  const QFontMetrics metrics(font);
  int w = metrics.horizontalAdvance(s);
  const int h = metrics.height();
  if (maxWidth > 0 && w > maxWidth) w = maxWidth;
  if (w <= 0 || h <= 0) return out;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(back.R, back.G, back.B));
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(fore.R, fore.G, fore.B));
    painter.drawText(0, metrics.ascent(), s);
  }
  out.SetRgb(w, h, reinterpret_cast<const uint32_t*>(image.constBits()));
  return out;
}

void DrawCachedText(TSurface& s, int x, int y, std::string_view text, TRgb fore, TRgb back,
                    int pixelSize, int maxWidth = 0) {
  if (text.empty()) return;
  TTextCache& cache = Cache();
  TTextKey key{std::string(text), Packed(fore), Packed(back), pixelSize, maxWidth};
  auto it = cache.entries.find(key);
  if (it == cache.entries.end()) {
    // A plain flush keeps the cache bounded; a screen uses far fewer texts.
    if (cache.entries.size() >= kTextCacheCap) cache.entries.clear();
    ++cache.renders;
    it = cache.entries.emplace(std::move(key), Render(text, fore, back, pixelSize, maxWidth)).first;
  }
  Draw(s, it->second, x, y, false, 0);
}

}  // namespace

void DrawText(TSurface& s, int x, int y, std::string_view text, TRgb textColour, TRgb back) {
  DrawCachedText(s, x, y, text, textColour, back, 0);
}

void DrawTextSized(TSurface& s, int x, int y, std::string_view text, TRgb textColour, TRgb back,
                   int pixelSize) {
  DrawCachedText(s, x, y, text, textColour, back, pixelSize);
}

void DrawTextClipped(TSurface& s, int x, int y, std::string_view text, TRgb textColour, TRgb back,
                     int maxWidth) {
  DrawCachedText(s, x, y, text, textColour, back, 0, maxWidth);
}

TTextSize TextSize(std::string_view text, int pixelSize) {
  if (text.empty() || QGuiApplication::instance() == nullptr) return {};
  const QFontMetrics metrics(TextFont(pixelSize));
  return {metrics.horizontalAdvance(Decode(text)), metrics.height()};
}

TTextCacheStats TextCacheStats() { return {Cache().entries.size(), Cache().renders}; }

void ClearTextCache() { Cache().entries.clear(); }

// ---- Back buffer and display -----------------------------------------

namespace {
IDisplay* g_display = nullptr;
}

TSurface& BackBuffer() {
  static TSurface surface;
  return surface;
}

void InstallDisplay(IDisplay* display) { g_display = display; }

void PresentFrame() {
  if (g_display) g_display->Present(BackBuffer());
}

}  // namespace plat
