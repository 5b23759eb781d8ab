// The fast blits (keyed copies run by run, eight pixels at a time, unscaled
// blends in lanes) against a plain per-pixel reference, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/surface.h"

using namespace plat;

namespace {

constexpr uint16_t kKey = ToRgb565(kFuchsia);
constexpr int kW = TSurface::kWidth, kH = TSurface::kHeight;

// Column x of row y is key where `isKey` says so; every other pixel is a
// distinct colour that never packs to the key (green stays at 0x80).
TPicture Shape(int w, int h, bool (*isKey)(int x, int y, int w)) {
  std::vector<uint32_t> rgb(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgb[size_t(y) * size_t(w) + size_t(x)] =
          isKey(x, y, w) ? 0xFF00FFu : (uint32_t((x * 37 + y * 11) & 0xFF) << 16) | 0x8000u |
                                           uint32_t((x * 5 + y * 53) & 0xFF);
  TPicture p;
  p.SetRgb(w, h, rgb.data());
  return p;
}

struct TShape {
  const char* name;
  bool (*isKey)(int x, int y, int w);
};
const TShape kShapes[] = {
    {"opaque", [](int, int, int) { return false; }},
    {"all key", [](int, int, int) { return true; }},
    {"key at the edges", [](int x, int, int w) { return x < 3 || x >= w - 2; }},
    // An icon: rows without anything, short gaps (selected through) and
    // long ones (skipped).
    {"sparse icon",
     [](int x, int y, int) { return y % 4 == 0 || !((x % 23 < 5) || (x % 23 > 7 && x % 23 < 10)); }},
    {"every fifth", [](int x, int y, int w) { return (y * w + x) % 5 == 4; }},
    {"key inside only", [](int x, int, int w) { return x > 1 && x < w - 1 && x % 2; }},
};

// A busy background, so that "left alone" means something.
void Stripes(TSurface& s) {
  static const TSurface stripes = [] {
    TSurface t;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) t.Pixels()[y * kW + x] = uint16_t(x * 31 + y * 7 + 1);
    return t;
  }();
  s = stripes;
}

void ReferenceDraw(TSurface& s, const TPicture& p, int x, int y, bool keyed, uint16_t key) {
  for (int j = 0; j < p.Height(); ++j)
    for (int i = 0; i < p.Width(); ++i) {
      const int dx = x + i, dy = y + j;
      if (dx < 0 || dy < 0 || dx >= kW || dy >= kH) continue;
      const uint16_t v = p.Pixels()[j * p.Width() + i];
      if (!keyed || v != key) s.Pixels()[dy * kW + dx] = v;
    }
}

uint16_t ReferenceMix(uint16_t s, uint16_t d, int a) {
  const int b = 256 - a;
  const int r = (((s >> 11) & 31) * a + ((d >> 11) & 31) * b) >> 8;
  const int g = (((s >> 5) & 63) * a + ((d >> 5) & 63) * b) >> 8;
  const int bl = ((s & 31) * a + (d & 31) * b) >> 8;
  return uint16_t((r << 11) | (g << 5) | bl);
}

void ReferenceBlend(TSurface& s, const TPicture& p, int x, int y, int alpha, bool keyed) {
  for (int j = 0; j < p.Height(); ++j)
    for (int i = 0; i < p.Width(); ++i) {
      const int dx = x + i, dy = y + j;
      if (dx < 0 || dy < 0 || dx >= kW || dy >= kH) continue;
      const uint16_t v = p.Pixels()[j * p.Width() + i];
      if (keyed && v == kKey) continue;
      uint16_t& d = s.Pixels()[dy * kW + dx];
      d = ReferenceMix(v, d, alpha);
    }
}

// The first differing pixel, or "" when the surfaces are equal.
std::string FirstDifference(const TSurface& got, const TSurface& want) {
  if (std::memcmp(got.Pixels(), want.Pixels(), size_t(kW) * kH * sizeof(uint16_t)) == 0) return "";
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (got.At(x, y) != want.At(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " +
               std::to_string(got.At(x, y)) + " instead of " + std::to_string(want.At(x, y));
  return "";
}

struct TPlace {
  int x, y;
};
// Inside, and past each edge and corner.
std::vector<TPlace> Places(int w, int h) {
  return {{0, 0},          {37, 91},         {-w / 2, 10},        {kW - w / 2, 20},
          {30, -h / 2},    {40, kH - h / 2}, {-w / 3, -h / 3},    {kW - w + 1, kH - h + 1},
          {-w + 1, 300},   {kW - 1, 300}};
}

}  // namespace

TEST(FastBlit, KeyedAndPlainDrawsMatchThePerPixelReference) {
  TSurface got, want;
  const int sizes[][2] = {{1, 3}, {7, 5}, {8, 8}, {9, 4}, {60, 60}, {61, 7}, {800, 121}};
  for (const TShape& shape : kShapes)
    for (const auto& size : sizes)
      for (const bool keyed : {true, false}) {
        const TPicture p = Shape(size[0], size[1], shape.isKey);
        for (const TPlace& at : Places(size[0], size[1])) {
          Stripes(got);
          Stripes(want);
          Draw(got, p, at.x, at.y, keyed, kKey);
          ReferenceDraw(want, p, at.x, at.y, keyed, kKey);
          ASSERT_EQ(FirstDifference(got, want), "")
              << shape.name << " " << size[0] << "x" << size[1] << " at " << at.x << ", " << at.y
              << (keyed ? " keyed" : " plain");
        }
      }
}

TEST(FastBlit, FullScreenPictureWithKeyedRowsBetweenOpaqueBlocks) {
  // Rows 100..109 hold the key; the opaque rows around them go out as blocks.
  const TPicture p = Shape(kW, kH, [](int x, int y, int) { return y >= 100 && y < 110 && x % 3 == 0; });
  TSurface got, want;
  for (const int y : {0, -50, 95}) {
    Stripes(got);
    Stripes(want);
    Draw(got, p, 0, y, true, kKey);
    ReferenceDraw(want, p, 0, y, true, kKey);
    ASSERT_EQ(FirstDifference(got, want), "") << "at y " << y;
  }
}

TEST(FastBlit, KeyRunsFollowNewPixelsAndAnotherKey) {
  TPicture p = Shape(40, 10, kShapes[3].isKey);
  TSurface first;
  Stripes(first);
  Draw(first, p, 5, 5, true, kKey);  // works out the runs for kKey

  // New pixels of the same size: the old runs must not be reused.
  const TPicture other = Shape(40, 10, kShapes[2].isKey);
  std::vector<uint32_t> rgb(400);
  for (int i = 0; i < 400; ++i) {
    const uint16_t v = other.Pixels()[i];
    rgb[size_t(i)] = v == kKey ? 0xFF00FFu : (uint32_t(v >> 11) << 19) | (uint32_t((v >> 5) & 63) << 10) | (uint32_t(v & 31) << 3);
  }
  p.SetRgb(40, 10, rgb.data());
  TSurface got, want;
  Stripes(got);
  Stripes(want);
  Draw(got, p, 5, 5, true, kKey);
  ReferenceDraw(want, p, 5, 5, true, kKey);
  EXPECT_EQ(FirstDifference(got, want), "") << "after SetRgb";

  // The same picture through another key.
  const uint16_t otherKey = p.Pixels()[7];
  Stripes(got);
  Stripes(want);
  Draw(got, p, 5, 5, true, otherKey);
  ReferenceDraw(want, p, 5, 5, true, otherKey);
  EXPECT_EQ(FirstDifference(got, want), "") << "with another key";

  // A copy keeps drawing its own pixels once the original is cleared.
  const TPicture copy = p;
  p.Clear();
  Stripes(got);
  Draw(got, p, 5, 5, true, kKey);
  TSurface untouched;
  Stripes(untouched);
  EXPECT_EQ(FirstDifference(got, untouched), "") << "a cleared picture draws nothing";
  Stripes(got);
  Stripes(want);
  Draw(got, copy, 5, 5, true, kKey);
  ReferenceDraw(want, copy, 5, 5, true, kKey);
  EXPECT_EQ(FirstDifference(got, want), "") << "the copy";
}

TEST(FastBlit, UnscaledBlendMatchesThePerPixelMix) {
  TSurface got, want;
  const int sizes[][2] = {{7, 3}, {8, 2}, {60, 60}, {83, 9}};
  for (const TShape& shape : {kShapes[0], kShapes[3], kShapes[4]})
    for (const auto& size : sizes)
      for (const int alpha : {1, 80, 128, 254})
        for (const bool keyed : {true, false}) {
          const TPicture p = Shape(size[0], size[1], shape.isKey);
          for (const TPlace& at : Places(size[0], size[1])) {
            Stripes(got);
            Stripes(want);
            DrawBlended(got, p, {at.x, at.y, at.x + size[0], at.y + size[1]}, alpha, keyed, kKey);
            ReferenceBlend(want, p, at.x, at.y, alpha, keyed);
            ASSERT_EQ(FirstDifference(got, want), "")
                << shape.name << " " << size[0] << "x" << size[1] << " alpha " << alpha << " at "
                << at.x << ", " << at.y << (keyed ? " keyed" : " plain");
          }
        }
}
