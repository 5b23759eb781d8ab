// The software surface: pictures in RGB565, blits, blends and boxed text.
#include "platform/surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>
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

constexpr TSpan kWhole{0, TSurface::kWidth, 0, TSurface::kHeight};

// Within `bound` (the surface, or the part of it being redrawn).
TSpan Clip(int left, int top, int right, int bottom, const TSpan& bound = kWhole) {
  return {std::max(left, bound.x0), std::min(right, bound.x1), std::max(top, bound.y0),
          std::min(bottom, bound.y1)};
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
  auto pixels = std::make_shared<std::vector<uint16_t>>(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    uint16_t* out = pixels->data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) out[x] = Pack565(row[x]);
  }
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  keyRuns_.reset();
  keyRunsKey_ = -1;
}

void TPicture::SetRgb(int w, int h, const uint32_t* rgb) {
  if (w <= 0 || h <= 0 || rgb == nullptr) {
    Clear();
    return;
  }
  auto pixels = std::make_shared<std::vector<uint16_t>>(size_t(w) * size_t(h));
  for (size_t i = 0; i < pixels->size(); ++i) (*pixels)[i] = Pack565(rgb[i]);
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  keyRuns_.reset();
  keyRunsKey_ = -1;
}

void TPicture::Clear() {
  width_ = height_ = 0;
  pixels_.reset();
  keyRuns_.reset();
  keyRunsKey_ = -1;
}

const TPicture::TKeyRuns& TPicture::KeyRuns(uint16_t key) const {
  if (keyRunsKey_ == int(key) && keyRuns_) return *keyRuns_;
  auto fresh = std::make_shared<TKeyRuns>();
  TKeyRuns& runs = *fresh;
  // Gaps shorter than this are cheaper to select through than to skip.
  constexpr int kMergeGap = 8;
  runs.RowFirst.assign(size_t(height_) + 1, 0);
  runs.Runs.clear();
  for (int y = 0; y < height_; ++y) {
    runs.RowFirst[size_t(y)] = int(runs.Runs.size());
    const uint16_t* row = Pixels() + size_t(y) * size_t(width_);
    const size_t rowFirst = runs.Runs.size();
    int x = 0;
    while (x < width_) {
      while (x < width_ && row[x] == key) ++x;
      if (x == width_) break;
      const int start = x;
      while (x < width_ && row[x] != key) ++x;
      if (runs.Runs.size() > rowFirst && start - runs.Runs.back().End < kMergeGap) {
        runs.Runs.back().End = x;
        runs.Runs.back().Keyed = true;
      } else {
        runs.Runs.push_back({start, x, false});
      }
    }
  }
  runs.RowFirst[size_t(height_)] = int(runs.Runs.size());
  keyRuns_ = std::move(fresh);
  keyRunsKey_ = int(key);
  return *keyRuns_;
}

uint16_t* Bits(TSurface& s) { return s.pixels_.data(); }

namespace {

void FillIn(TSurface& s, uint16_t colour, const TSpan& bound) {
  const TLanes lanes = TLanes{} + colour;
  uint16_t* p = Bits(s);
  if (bound.x0 == 0 && bound.x1 == TSurface::kWidth && bound.y0 == 0 &&
      bound.y1 == TSurface::kHeight) {
    const size_t n = size_t(TSurface::kWidth) * TSurface::kHeight;  // a multiple of the lane count
    static_assert((size_t(TSurface::kWidth) * TSurface::kHeight) % kLanes == 0);
    for (size_t i = 0; i < n; i += kLanes) StoreLanes(p + i, lanes);
    return;
  }
  for (int y = bound.y0; y < bound.y1; ++y)
    std::fill(p + size_t(y) * TSurface::kWidth + size_t(bound.x0),
              p + size_t(y) * TSurface::kWidth + size_t(bound.x1), colour);
}

void DrawIn(TSurface& s, const TPicture& p, int x, int y, bool keyed, uint16_t key,
            const TSpan& bound) {
  if (p.Empty()) return;
  const TSpan c = Clip(x, y, x + p.Width(), y + p.Height(), bound);
  if (c.Empty()) return;
  const int n = c.x1 - c.x0;
  if (!keyed) {
    for (int dy = c.y0; dy < c.y1; ++dy) {
      const uint16_t* src = p.Pixels() + size_t(dy - y) * size_t(p.Width()) + size_t(c.x0 - x);
      CopyRow(Bits(s) + size_t(dy) * TSurface::kWidth + size_t(c.x0), src, n);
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
              Bits(s) + size_t(blockStart) * TSurface::kWidth);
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
    uint16_t* dst = Bits(s) + size_t(dy) * TSurface::kWidth + size_t(c.x0);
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

// Seven eighths darker: each channel an eighth of what it was.
void DarkenIn(TSurface& s, const TSpan& c) {
  for (int y = c.y0; y < c.y1; ++y) {
    uint16_t* row = Bits(s) + size_t(y) * TSurface::kWidth;
    for (int x = c.x0; x < c.x1; ++x) row[x] = uint16_t((row[x] >> 3) & 0x18E3);
  }
}

void DrawScaledIn(TSurface& s, const TPicture& p, TRect r, bool keyed, uint16_t key,
                  const TSpan& bound) {
  if (p.Empty()) return;
  const int dw = r.Right - r.Left, dh = r.Bottom - r.Top;
  if (dw <= 0 || dh <= 0) return;
  if (dw == p.Width() && dh == p.Height()) return DrawIn(s, p, r.Left, r.Top, keyed, key, bound);
  const TSpan c = Clip(r.Left, r.Top, r.Right, r.Bottom, bound);
  if (c.Empty()) return;
  thread_local std::vector<int> cols, rows;
  SampleTable(cols, p.Width(), dw, c.x0, c.x1, r.Left);
  SampleTable(rows, p.Height(), dh, c.y0, c.y1, r.Top);
  const int n = c.x1 - c.x0;
  const int* col = cols.data();
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const uint16_t* src = p.Pixels() + size_t(rows[size_t(dy - c.y0)]) * size_t(p.Width());
    uint16_t* dst = Bits(s) + size_t(dy) * TSurface::kWidth + size_t(c.x0);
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

void DrawBlendedIn(TSurface& s, const TPicture& p, TRect r, int alpha, bool keyed, uint16_t key,
                   const TSpan& bound) {
  if (alpha <= 0 || p.Empty()) return;
  if (alpha >= 255) return DrawScaledIn(s, p, r, keyed, key, bound);
  const int dw = r.Right - r.Left, dh = r.Bottom - r.Top;
  if (dw <= 0 || dh <= 0) return;
  const TSpan c = Clip(r.Left, r.Top, r.Right, r.Bottom, bound);
  if (c.Empty()) return;
  const uint32_t a = uint32_t(alpha), b = 256u - uint32_t(alpha);
  const int n = c.x1 - c.x0;
  if (dw == p.Width() && dh == p.Height()) {
    // Unscaled: the sample tables would be the identity.
    for (int dy = c.y0; dy < c.y1; ++dy) {
      const uint16_t* src =
          p.Pixels() + size_t(dy - r.Top) * size_t(p.Width()) + size_t(c.x0 - r.Left);
      BlendRow(Bits(s) + size_t(dy) * TSurface::kWidth + size_t(c.x0), src, n, a, b, keyed,
               key);
    }
    return;
  }
  thread_local std::vector<int> cols, rows;
  SampleTable(cols, p.Width(), dw, c.x0, c.x1, r.Left);
  SampleTable(rows, p.Height(), dh, c.y0, c.y1, r.Top);
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const uint16_t* src = p.Pixels() + size_t(rows[size_t(dy - c.y0)]) * size_t(p.Width());
    uint16_t* dst = Bits(s) + size_t(dy) * TSurface::kWidth + size_t(c.x0);
    for (int i = 0; i < n; ++i) {
      const uint16_t v = src[cols[size_t(i)]];
      if (keyed && v == key) continue;
      dst[i] = Mix565(v, dst[i], a, b);
    }
  }
}

}  // namespace

// ---- The back buffer's recorder -------------------------------------

// One drawing call as recorded: enough to compare it with last frame's and
// to carry it out within any part of the surface. The picture is a copy
// (shared pixels and key runs), so its content stays alive and is named by
// its buffer; a call the same as last frame's at its place takes over that
// call's copy, which it names as well.
struct TDrawOp {
  enum TKind : uint8_t { kDraw, kScaled, kBlended, kFill, kDarken } Kind = kDraw;
  bool Keyed = false;
  uint16_t Key = 0;  // kFill: the colour
  int Alpha = 0;
  TRect Dest;  // where it lands, before clipping
  const void* Pixels = nullptr;  // the picture's buffer
  int Width = 0;
  TPicture Picture;
  bool operator==(const TDrawOp& o) const {
    return Kind == o.Kind && Keyed == o.Keyed && Key == o.Key && Alpha == o.Alpha &&
           Dest == o.Dest && Pixels == o.Pixels && Width == o.Width;
  }
  // Drawing it twice in a row leaves what drawing it once leaves (copies,
  // keyed or not, and fills do; a partial blend and a darkening do not).
  bool Repeatable() const { return Kind != kDarken && (Kind != kBlended || Alpha >= 255); }
};

class TFrameRecorder {
 public:
  explicit TFrameRecorder(TSurface& s) : s_(s) { s_.recorder_ = this; }

  // A call, drawing `picture` unless it is a fill.
  void Add(TDrawOp op, const TPicture* picture = nullptr) {
    // A frame like the last one copies no picture: each copy's reference
    // counts are a write to memory far apart from the rest.
    const size_t at = ops_.size();
    if (picture && at < base_.size() && base_[at] == op && base_[at].Picture.Buffer()) {
      op.Picture = std::move(base_[at].Picture);
    } else if (picture) {
      // Key runs are worked out once, on the original, and shared by the copy.
      if (op.Keyed && op.Kind == TDrawOp::kDraw) picture->KeyRuns(op.Key);
      op.Picture = *picture;
    }
    ops_.push_back(std::move(op));
    // Drawing that is never presented (a test's, a tool's) is carried out
    // before it piles up; it cannot be compared then, as after a write.
    if (ops_.size() >= kMostPending) {
      Settle();
      ops_.clear();
      done_ = 0;
      written_ = true;
    }
  }
  // Someone reads the pixels: what is pending is drawn now.
  void Settle() {
    for (; done_ < ops_.size(); ++done_) Run(ops_[done_], kWhole);
    if (!ops_.empty()) settled_ = true;
  }
  // Someone writes the pixels: neither this frame nor the next can be
  // compared with the one before it (what the writer changed is not a call).
  void Invalidate() {
    Settle();
    written_ = true;
  }
  // The end of a frame: draws it where it differs from the last one and
  // returns those parts (disjoint).
  const std::vector<TRect>& Finish();

 private:
  static void Run(const TDrawOp& op, const TSpan& bound);
  static bool Covers(const TDrawOp& op, const TRect& part);
  void Changed(std::vector<TRect>& rects, const TDrawOp& op) const;

  static constexpr size_t kMostPending = 4096;
  // The pixels small covered parts were carried out to, with the calls that
  // made them (their pictures held, so that a buffer names one picture).
  struct TKept {
    TRect Part;
    std::vector<TDrawOp> Calls;
    std::vector<uint16_t> Pixels;
    uint64_t Used = 0;
  };
  static constexpr int64_t kKeptArea = 100 * 100;
  static constexpr size_t kKeptParts = 64;
  bool Recall(const TRect& part);
  void Keep(const TRect& part);
  std::vector<TKept> kept_;
  std::vector<size_t> calls_;  // the calls of the part being carried out
  uint64_t uses_ = 0;
  TSurface& s_;
  std::vector<TDrawOp> ops_, base_;
  size_t done_ = 0;
  bool settled_ = false;
  bool written_ = false;
  bool baseValid_ = false;
  std::vector<TRect> parts_;
};

void TFrameRecorder::Run(const TDrawOp& op, const TSpan& bound) {
  TSurface& s = BackBuffer();
  switch (op.Kind) {
    case TDrawOp::kDraw:
      DrawIn(s, op.Picture, op.Dest.Left, op.Dest.Top, op.Keyed, op.Key, bound);
      break;
    case TDrawOp::kScaled: DrawScaledIn(s, op.Picture, op.Dest, op.Keyed, op.Key, bound); break;
    case TDrawOp::kBlended:
      DrawBlendedIn(s, op.Picture, op.Dest, op.Alpha, op.Keyed, op.Key, bound);
      break;
    case TDrawOp::kFill: {
      const TSpan c = Clip(op.Dest.Left, op.Dest.Top, op.Dest.Right, op.Dest.Bottom, bound);
      if (!c.Empty()) FillIn(s, op.Key, c);
      break;
    }
    case TDrawOp::kDarken: {
      const TSpan c = Clip(op.Dest.Left, op.Dest.Top, op.Dest.Right, op.Dest.Bottom, bound);
      if (!c.Empty()) DarkenIn(s, c);
      break;
    }
  }
}

namespace {

TRect OnSurface(const TRect& r) {
  const TSpan c = Clip(r.Left, r.Top, r.Right, r.Bottom);
  return c.Empty() ? TRect{} : TRect{c.x0, c.y0, c.x1, c.y1};
}

TRect Bounds(const TDrawOp& op) { return OnSurface(op.Dest); }

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

int64_t Area(const TRect& r) { return int64_t(r.Right - r.Left) * (r.Bottom - r.Top); }

// Overlapping parts become one (a partial blend must not be drawn twice on a
// pixel), and so do parts whose union costs little more than the two.
void Merge(std::vector<TRect>& rects) {
  constexpr int64_t kSlack = 2048;
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const TRect u = Union(rects[i], rects[j]);
        if (Overlap(rects[i], rects[j]) || Area(u) <= Area(rects[i]) + Area(rects[j]) + kSlack) {
          rects[i] = u;
          rects.erase(rects.begin() + long(j));
          merged = true;
          break;
        }
      }
  }
}

}  // namespace

// Whether the call leaves no pixel of `part` as it was: a fill, or a picture
// drawn at its size over all of it, copied whole or, keyed, through runs of
// its rows without key pixels.
bool TFrameRecorder::Covers(const TDrawOp& op, const TRect& part) {
  if (op.Kind == TDrawOp::kFill) {
    const TRect& d = op.Dest;
    return d.Left <= part.Left && d.Top <= part.Top && d.Right >= part.Right && d.Bottom >= part.Bottom;
  }
  if (op.Kind != TDrawOp::kDraw || op.Picture.Empty()) return false;
  const TRect& d = op.Dest;
  if (d.Left > part.Left || d.Top > part.Top || d.Right < part.Right || d.Bottom < part.Bottom)
    return false;
  if (!op.Keyed) return true;
  const TPicture::TKeyRuns& runs = op.Picture.KeyRuns(op.Key);
  const int a = part.Left - d.Left, b = part.Right - d.Left;
  for (int row = part.Top - d.Top; row < part.Bottom - d.Top; ++row) {
    bool whole = false;
    for (int r = runs.RowFirst[size_t(row)]; r < runs.RowFirst[size_t(row) + 1] && !whole; ++r) {
      const TPicture::TRun& run = runs.Runs[size_t(r)];
      whole = !run.Keyed && run.Start <= a && run.End >= b;
    }
    if (!whole) return false;
  }
  return true;
}

void TFrameRecorder::Changed(std::vector<TRect>& rects, const TDrawOp& op) const {
  const TRect r = Bounds(op);
  if (!r.Empty()) rects.push_back(r);
}

// A pixel outside every part returned is covered, now and last frame, by the
// same calls in the same order, all repeatable: it is what it was.
const std::vector<TRect>& TFrameRecorder::Finish() {
  parts_.clear();
  if (!baseValid_ || settled_ || written_ || WholeFrames()) {
    Settle();
    parts_.push_back({0, 0, TSurface::kWidth, TSurface::kHeight});
  } else {
    size_t head = 0;
    const size_t most = std::min(ops_.size(), base_.size());
    while (head < most && ops_[head] == base_[head]) ++head;
    size_t tail = 0;
    while (tail < most - head && ops_[ops_.size() - 1 - tail] == base_[base_.size() - 1 - tail])
      ++tail;
    // Between them, equal calls are paired off in order (a short look ahead
    // gets past a call added or dropped); every call left unpaired, old or
    // new, marks its place. Any such pairing keeps the order of the calls on
    // a pixel, so pixels under paired calls alone stay as they are.
    constexpr size_t kLookAhead = 8;
    size_t i = head, j = head;
    const size_t iEnd = ops_.size() - tail, jEnd = base_.size() - tail;
    while (i < iEnd && j < jEnd) {
      if (ops_[i] == base_[j]) {
        ++i, ++j;
        continue;
      }
      size_t skipNew = 0, skipOld = 0;
      for (size_t d = 1; d <= kLookAhead && !skipNew && !skipOld; ++d) {
        if (i + d < iEnd && ops_[i + d] == base_[j]) skipNew = d;
        else if (j + d < jEnd && ops_[i] == base_[j + d]) skipOld = d;
      }
      if (!skipNew && !skipOld) skipNew = skipOld = 1;
      for (; skipNew > 0; --skipNew) Changed(parts_, ops_[i++]);
      for (; skipOld > 0; --skipOld) Changed(parts_, base_[j++]);
    }
    for (; i < iEnd; ++i) Changed(parts_, ops_[i]);
    for (; j < jEnd; ++j) Changed(parts_, base_[j]);
    // A partial blend lands on what it blends over: always drawn afresh.
    for (const TDrawOp& op : ops_)
      if (!op.Repeatable()) Changed(parts_, op);
    if (parts_.size() > 64) {
      TRect all = parts_.front();
      for (const TRect& r : parts_) all = Union(all, r);
      parts_.assign(1, all);
    }
    Merge(parts_);
    for (const TRect& part : parts_) {
      const TSpan bound{part.Left, part.Right, part.Top, part.Bottom};
      const bool whole = Area(part) == int64_t(TSurface::kWidth) * TSurface::kHeight;
      // The last call that covers the part with opaque pixels hides every
      // call before it there (a panel over the background, say): what lies
      // under it is never read.
      size_t first = ops_.size();
      while (first > 0 && !Covers(ops_[first - 1], part)) --first;
      const bool covered = first > 0;
      if (first > 0) --first;
      calls_.clear();
      for (size_t k = first; k < ops_.size(); ++k)
        if (whole || Overlap(Bounds(ops_[k]), part)) calls_.push_back(k);
      // What a covered part shows depends on its calls alone: a pulse comes
      // back to the same calls every cycle, and then to the same pixels.
      const bool keep = covered && Area(part) <= kKeptArea;
      if (keep && Recall(part)) continue;
      for (const size_t k : calls_) Run(ops_[k], bound);
      if (keep) Keep(part);
    }
  }
  base_.swap(ops_);
  ops_.clear();
  done_ = 0;
  settled_ = false;
  baseValid_ = !written_;
  written_ = false;
  return parts_;
}

bool TFrameRecorder::Recall(const TRect& part) {
  for (TKept& k : kept_) {
    if (k.Part != part || k.Calls.size() != calls_.size()) continue;
    bool same = true;
    for (size_t i = 0; i < calls_.size() && same; ++i) same = k.Calls[i] == ops_[calls_[i]];
    if (!same) continue;
    const int w = part.Right - part.Left;
    for (int y = part.Top; y < part.Bottom; ++y)
      std::memcpy(Bits(s_) + size_t(y) * TSurface::kWidth + size_t(part.Left),
                  k.Pixels.data() + size_t(y - part.Top) * size_t(w), size_t(w) * sizeof(uint16_t));
    k.Used = ++uses_;
    return true;
  }
  return false;
}

void TFrameRecorder::Keep(const TRect& part) {
  TKept* k = nullptr;
  if (kept_.size() < kKeptParts) {
    k = &kept_.emplace_back();
  } else {
    k = &*std::min_element(kept_.begin(), kept_.end(),
                           [](const TKept& a, const TKept& b) { return a.Used < b.Used; });
  }
  k->Part = part;
  k->Calls.clear();
  for (const size_t i : calls_) k->Calls.push_back(ops_[i]);
  const int w = part.Right - part.Left;
  k->Pixels.resize(size_t(w) * size_t(part.Bottom - part.Top));
  for (int y = part.Top; y < part.Bottom; ++y)
    std::memcpy(k->Pixels.data() + size_t(y - part.Top) * size_t(w),
                Bits(s_) + size_t(y) * TSurface::kWidth + size_t(part.Left), size_t(w) * sizeof(uint16_t));
  k->Used = ++uses_;
}

namespace {

TFrameRecorder& Recorder() {
  static TFrameRecorder recorder(BackBuffer());
  return recorder;
}

// Recorded when drawn into the back buffer.
bool Recording(const TSurface& s) { return &s == &BackBuffer(); }

void AddPicture(TDrawOp::TKind kind, const TPicture& p, TRect dest, bool keyed, uint16_t key,
                int alpha = 0) {
  TDrawOp op;
  op.Kind = kind;
  op.Keyed = keyed;
  op.Key = keyed ? key : 0;
  op.Alpha = alpha;
  op.Dest = dest;
  op.Pixels = p.Buffer().get();
  op.Width = p.Width();
  Recorder().Add(std::move(op), &p);
}

}  // namespace

TSurface::TSurface() : pixels_(size_t(kWidth) * kHeight, 0) {}
TSurface::TSurface(const TSurface& other) : pixels_(other.Pixels(), other.Pixels() + other.pixels_.size()) {}
TSurface& TSurface::operator=(const TSurface& other) {
  if (this == &other) return *this;
  const uint16_t* from = other.Pixels();
  if (recorder_) recorder_->Invalidate();
  std::copy(from, from + other.pixels_.size(), pixels_.data());
  return *this;
}

uint16_t* TSurface::Pixels() {
  if (recorder_) recorder_->Invalidate();
  return pixels_.data();
}

void TSurface::Settle() const { recorder_->Settle(); }

void TSurface::Fill(uint16_t colour) {
  if (Recording(*this)) {
    TDrawOp op;
    op.Kind = TDrawOp::kFill;
    op.Key = colour;
    op.Dest = {0, 0, kWidth, kHeight};
    return Recorder().Add(std::move(op));
  }
  FillIn(*this, colour, kWhole);
}

void Draw(TSurface& s, const TPicture& p, int x, int y, bool keyed, uint16_t key) {
  if (p.Empty()) return;
  if (!Recording(s)) return DrawIn(s, p, x, y, keyed, key, kWhole);
  const TSpan c = Clip(x, y, x + p.Width(), y + p.Height());
  if (c.Empty()) return;
  AddPicture(TDrawOp::kDraw, p, {x, y, x + p.Width(), y + p.Height()}, keyed, key);
}

void DrawScaled(TSurface& s, const TPicture& p, TRect r, bool keyed, uint16_t key) {
  if (p.Empty() || r.Empty()) return;
  if (!Recording(s)) return DrawScaledIn(s, p, r, keyed, key, kWhole);
  if (OnSurface(r).Empty()) return;
  AddPicture(TDrawOp::kScaled, p, r, keyed, key);
}

void FillRect(TSurface& s, TRect r, uint16_t colour) {
  const TRect on = OnSurface(r);
  if (on.Empty()) return;
  if (!Recording(s)) return FillIn(s, colour, TSpan{on.Left, on.Right, on.Top, on.Bottom});
  TDrawOp op;
  op.Kind = TDrawOp::kFill;
  op.Key = colour;
  op.Dest = on;
  Recorder().Add(std::move(op));
}

void Darken(TSurface& s, TRect r) {
  const TRect on = OnSurface(r);
  if (on.Empty()) return;
  if (!Recording(s)) return DarkenIn(s, TSpan{on.Left, on.Right, on.Top, on.Bottom});
  TDrawOp op;
  op.Kind = TDrawOp::kDarken;
  op.Dest = on;
  Recorder().Add(std::move(op));
}

void DrawBlended(TSurface& s, const TPicture& p, TRect r, int alpha, bool keyed, uint16_t key) {
  if (alpha <= 0 || p.Empty() || r.Empty()) return;
  if (!Recording(s)) return DrawBlendedIn(s, p, r, alpha, keyed, key, kWhole);
  if (OnSurface(r).Empty()) return;
  AddPicture(TDrawOp::kBlended, p, r, keyed, key, alpha);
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

std::function<void(std::string_view)>& Watch() {
  static std::function<void(std::string_view)> watch;
  return watch;
}

void Tell(std::string_view text) {
  if (Watch() && !text.empty()) Watch()(text);
}

void DrawCachedText(TSurface& s, int x, int y, std::string_view text, TRgb fore, TRgb back,
                    int pixelSize, int maxWidth = 0) {
  Tell(text);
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

namespace {

QFont LabelFont(int pixelSize, bool bold) {
  QFont font = TextFont(pixelSize);
  font.setBold(bold);
  return font;
}

// The text's lines at this size, greedily filled between blanks; empty when
// one word alone is wider than `width`.
QStringList Broken(const QString& text, const QFontMetrics& m, int width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (m.horizontalAdvance(word) > width) return {};
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (!line.isEmpty() && m.horizontalAdvance(longer) > width) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines;
}

struct TLaidOut {
  QFont Font;
  QStringList Lines;
};

TLaidOut LayOut(const TPictureText& t) {
  const QString text = Decode(t.Text);
  const int w = t.Box.Right - t.Box.Left, h = t.Box.Bottom - t.Box.Top;
  const int largest = std::max(1, t.PixelSize);
  auto oneLine = [&](int px) -> bool {
    const QFontMetrics m(LabelFont(px, t.Bold));
    return !text.contains(QLatin1Char('\n')) && m.horizontalAdvance(text) <= w;
  };
  auto wrapped = [&](int px, QStringList& lines) -> bool {
    const QFontMetrics m(LabelFont(px, t.Bold));
    lines = Broken(text, m, w);
    return !lines.isEmpty() && int(lines.size()) * m.height() <= h;
  };
  QStringList lines;
  if (!t.Wrap)
    for (int px = largest; px >= std::max(7, largest * 3 / 4); --px)
      if (oneLine(px)) return {LabelFont(px, t.Bold), {text}};
  for (int px = largest; px >= 7; --px)
    if (wrapped(px, lines)) return {LabelFont(px, t.Bold), lines};
  const int smallest = std::min(7, largest);
  lines = Broken(text, QFontMetrics(LabelFont(smallest, t.Bold)), w);
  if (lines.isEmpty()) lines = text.split(QLatin1Char('\n'));
  return {LabelFont(smallest, t.Bold), lines};
}

void Lay(QPainter& p, const TPictureText& t) {
  const TLaidOut laid = LayOut(t);
  const QFontMetrics m(laid.Font);
  const QRectF box(t.Box.Left, t.Box.Top, t.Box.Right - t.Box.Left, t.Box.Bottom - t.Box.Top);
  const double height = double(laid.Lines.size()) * m.height();
  const double top = t.Top ? box.top() : box.top() + (box.height() - height) / 2;
  const int align = (t.Align < 0 ? Qt::AlignLeft : t.Align > 0 ? Qt::AlignRight : Qt::AlignHCenter) |
                    Qt::AlignTop;
  p.save();
  if (t.Degrees != 0) {
    p.translate(box.center());
    p.rotate(t.Degrees);
    p.translate(-box.center());
  }
  p.setFont(laid.Font);
  for (int pass = t.ShadowAlpha > 0 ? 0 : 1; pass < 2; ++pass) {
    const double d = pass == 0 ? 1 : 0;
    p.setPen(pass == 0 ? QColor(t.Shadow.R, t.Shadow.G, t.Shadow.B, std::clamp(t.ShadowAlpha, 0, 255))
                       : QColor(t.Colour.R, t.Colour.G, t.Colour.B));
    for (qsizetype i = 0; i < laid.Lines.size(); ++i)
      p.drawText(QRectF(box.left() + d, top + d + double(i) * m.height(), box.width(), m.height()),
                 align, laid.Lines[i]);
  }
  p.restore();
}

}  // namespace

TPicture WithTexts(const TPicture& picture, const std::vector<TPictureText>& texts, bool keyed,
                   uint16_t key) {
  for (const TPictureText& t : texts) Tell(t.Text);
  if (picture.Empty() || texts.empty() || QGuiApplication::instance() == nullptr) return picture;
  const int w = picture.Width(), h = picture.Height();
  const uint16_t* px = picture.Pixels();
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Bit-replicated, so that an untouched pixel packs back to itself.
      const uint16_t v = px[size_t(y) * size_t(w) + size_t(x)];
      const uint32_t r5 = v >> 11, g6 = (v >> 5) & 63, b5 = v & 31;
      row[x] = 0xFF000000u | (((r5 << 3) | (r5 >> 2)) << 16) | (((g6 << 2) | (g6 >> 4)) << 8) |
               ((b5 << 3) | (b5 >> 2));
    }
  }
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TPictureText& t : texts)
      if (!t.Text.empty()) Lay(p, t);
  }
  std::vector<uint32_t> rgb(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const size_t i = size_t(y) * size_t(w) + size_t(x);
      uint32_t v = row[x] & 0xFFFFFFu;
      if (keyed && px[i] == key) v = (uint32_t(key >> 11) << 19) | (uint32_t((key >> 5) & 63) << 10) |
                                     (uint32_t(key & 31) << 3);
      else if (keyed && Pack565(v) == key) v ^= 0x000400u;  // a painted pixel never reads as the key
      rgb[i] = v;
    }
  }
  TPicture out;
  out.SetRgb(w, h, rgb.data());
  return out;
}

void WatchTexts(std::function<void(std::string_view)> watch) { Watch() = std::move(watch); }

void TellText(std::string_view text) { Tell(text); }

TTextCacheStats TextCacheStats() { return {Cache().entries.size(), Cache().renders}; }

void ClearTextCache() { Cache().entries.clear(); }

// ---- Back buffer and display -----------------------------------------

namespace {
IDisplay* g_display = nullptr;

bool g_displayInStep = false;  // the display shows the back buffer as it stood at the last present
bool g_lastChanged = false;
bool g_wholeFrames = false;
}

bool WholeFrames() {
  static const bool fromEnvironment = [] {
    const char* v = std::getenv("ZELVORIA_WHOLE_FRAMES");
    return v && *v && std::string_view(v) != "0";
  }();
  return fromEnvironment || g_wholeFrames;
}

void SetWholeFrames(bool on) { g_wholeFrames = on; }

TSurface& BackBuffer() {
  static TSurface surface;
  return surface;
}

void InstallDisplay(IDisplay* display) {
  g_display = display;
  g_displayInStep = false;
}

void PresentFrame() {
  TSurface& s = BackBuffer();
  static const std::vector<TRect> kAll{{0, 0, TSurface::kWidth, TSurface::kHeight}};
  const std::vector<TRect>& parts = Recorder().Finish();
  g_lastChanged = !parts.empty() || (g_display && !g_displayInStep);
  if (!g_display) return;
  g_display->PresentParts(s, g_displayInStep ? parts : kAll);
  g_displayInStep = true;
}

bool LastFrameChanged() { return g_lastChanged; }

}  // namespace plat
