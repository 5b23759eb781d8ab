#include "platform/scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

// Every bit of a widened pixel comes from one bit of the RGB565 value, so
// the high and the low byte widen on their own and the halves are or-ed.
struct TWidenTables {
  std::array<uint32_t, 256> High{}, Low{};
  TWidenTables() {
    const auto widen = [](uint32_t c) {
      const uint32_t r = (c >> 11) & 0x1f, g = (c >> 5) & 0x3f, b = c & 0x1f;
      return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
    };
    for (uint32_t i = 0; i < 256; ++i) {
      High[i] = widen(i << 8) | 0xff000000u;
      Low[i] = widen(i);
    }
  }
};

const TWidenTables& Tables() {
  static const TWidenTables tables;
  return tables;
}

// A scaled row is written once and read next by the display server: streamed
// past the cache, its lines need not be read in first, and the backing
// store's rows lie a page or more apart, so they would come in cold.
void StreamRow(uint32_t* out, const uint32_t* row, int n) {
#if defined(__SSE2__)
  // Only whole lines go past the cache: a part of one would cost more.
  int i = 0;
  for (; i < n && (reinterpret_cast<uintptr_t>(out + i) & 63) != 0; ++i) out[i] = row[i];
  for (; i + 16 <= n; i += 16)
    for (int k = 0; k < 16; k += 4)
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + i + k),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i + k)));
  for (; i < n; ++i) out[i] = row[i];
#else
  std::memcpy(out, row, size_t(n) * sizeof(uint32_t));
#endif
}

// Streamed stores are ordered before anyone reads the image.
void FinishStreaming() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace

void WidenRow(const uint16_t* in, uint32_t* out, int n) {
  const TWidenTables& t = Tables();
  for (int i = 0; i < n; ++i) out[i] = t.High[in[i] >> 8] | t.Low[in[i] & 0xff];
}

// The painter's own fixed-point stepping (16.16, the first sample taken at
// the centre of the first target pixel), so that every pixel lands exactly
// where a repaint through the painter puts it.
bool NearestSteps(int width, int height, const QRectF& source, const QRectF& target,
                  const QRect& clip, TNearestSteps& steps) {
  if (target.width() <= 0 || target.height() <= 0) return false;
  const double sx = source.width() / target.width();
  const double sy = source.height() / target.height();
  const int ix = int(0x10000 * sx);
  const int iy = int(0x10000 * sy);
  const QRect tr = target.normalized().toRect().intersected(clip);
  if (tr.isEmpty()) return false;
  int w = tr.width(), h = tr.height();
  const uint32_t basex =
      uint32_t(source.left() * 65536) +
      uint32_t(int(std::ceil((tr.left() + 0.5 - target.left()) * sx * 65536)) - 1);
  const uint32_t basey =
      uint32_t(source.top() * 65536) +
      uint32_t(int(std::ceil((tr.top() + 0.5 - target.top()) * sy * 65536)) - 1);
  // Rounding above may reach one pixel past the picture; the painter then
  // leaves the last column or row alone, and so do we.
  if (int((basey + uint32_t(iy) * uint32_t(h - 1)) >> 16) >= height) --h;
  if (int((basex + uint32_t(ix) * uint32_t(w - 1)) >> 16) >= width) --w;
  if (w <= 0 || h <= 0) return false;
  steps = {QRect(tr.left(), tr.top(), w, h), basex, basey, ix, iy};
  return true;
}

void ScaleNearest(const uint16_t* from, int width, int height, const QRectF& source, QImage& onto,
                  const QRectF& target, const QRect& clip) {
  TNearestSteps steps;
  if (!NearestSteps(width, height, source, target, clip.intersected(onto.rect()), steps)) return;
  const QRect& tr = steps.Dest;
  const int w = tr.width(), h = tr.height(), ix = steps.StepX, iy = steps.StepY;
  const uint32_t basex = steps.X;
  uint32_t srcy = steps.Y;

  // The source columns each target column shows, counted from the first.
  thread_local std::vector<int> columns;
  thread_local std::vector<uint32_t> widened;
  columns.resize(size_t(w));
  const int first = int(basex >> 16);
  uint32_t x = basex;
  for (int i = 0; i < w; ++i, x += uint32_t(ix)) columns[size_t(i)] = int(x >> 16) - first;
  const int span = columns[size_t(w - 1)] + 1;
  widened.resize(size_t(span));

  thread_local std::vector<uint32_t> built;
  built.resize(size_t(w));
  uchar* const bits = onto.bits();
  const qsizetype stride = onto.bytesPerLine();
  const int* const col = columns.data();
  uint32_t* const in = widened.data();
  uint32_t* const row = built.data();
  int lastRow = -1;
  for (int y = tr.top(); y < tr.top() + h; ++y, srcy += uint32_t(iy)) {
    auto* out = reinterpret_cast<uint32_t*>(bits + y * stride) + tr.left();
    const int r = int(srcy >> 16);
    if (r != lastRow) {
      WidenRow(from + size_t(r) * size_t(width) + size_t(first), in, span);
      for (int i = 0; i < w; ++i) row[i] = in[col[i]];
      lastRow = r;
    }
    StreamRow(out, row, w);
  }
  FinishStreaming();
}

}  // namespace plat
