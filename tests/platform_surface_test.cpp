// Blits, blends, the colour key, clipping, scaling and boxed text.
#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "game/services.h"
#include "platform/surface.h"

using namespace plat;

namespace {

constexpr uint16_t kKey = ToRgb565(kFuchsia);

// A w x h picture whose pixels are all different; every 5th is fuchsia.
TPicture Pattern(int w, int h) {
  std::vector<uint32_t> rgb(size_t(w) * size_t(h));
  for (size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = (i % 5 == 4) ? 0xFF00FFu : uint32_t(0x102030 + i * 0x080408);
  TPicture p;
  p.SetRgb(w, h, rgb.data());
  return p;
}

TPicture Solid(int w, int h, uint32_t rgb) {
  std::vector<uint32_t> px(size_t(w) * size_t(h), rgb);
  TPicture p;
  p.SetRgb(w, h, px.data());
  return p;
}

// A busy background, so that "unchanged" means something.
void Stripes(TSurface& s) {
  for (int y = 0; y < TSurface::kHeight; ++y)
    for (int x = 0; x < TSurface::kWidth; ++x)
      s.Pixels()[y * TSurface::kWidth + x] = uint16_t(x * 31 + y * 7);
}

bool Same(const TSurface& a, const TSurface& b) {
  return std::equal(a.Pixels(), a.Pixels() + TSurface::kWidth * TSurface::kHeight, b.Pixels());
}

}  // namespace

TEST(PictureLoad, ConvertsByTopBitsAndFailsNamingThePath) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(0x87, 0x43, 0xFF));
  image.setPixel(1, 0, qRgb(255, 0, 255));
  const std::string path = testing::TempDir() + "zelvoria_load.bmp";
  ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
  TPicture p;
  p.Load(path);
  ASSERT_EQ(p.Width(), 2);
  EXPECT_EQ(p.Pixels()[0], ToRgb565({0x87, 0x43, 0xFF}));
  EXPECT_EQ(p.Pixels()[1], kKey);

  try {
    p.Load(path + ".missing");
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_EQ(e.Path, path + ".missing");
  }
  EXPECT_EQ(p.Width(), 2) << "a failed load keeps the old picture";
}

TEST(DrawBlended, AlphaZeroDrawsNothingAndFullAlphaEqualsDrawScaled) {
  const TPicture p = Pattern(7, 5);
  for (bool keyed : {false, true}) {
    for (TRect r : {TRect{3, 4, 16, 13}, TRect{-4, -2, 10, 7}, TRect{790, 595, 812, 610}}) {
      TSurface base, blended, scaled;
      Stripes(base);
      blended = base;
      scaled = base;
      DrawBlended(blended, p, r, 0, keyed, kKey);
      DrawBlended(blended, p, r, -5, keyed, kKey);
      EXPECT_TRUE(Same(blended, base));
      DrawBlended(blended, p, r, 255, keyed, kKey);
      DrawScaled(scaled, p, r, keyed, kKey);
      EXPECT_TRUE(Same(blended, scaled)) << "keyed " << keyed << " left " << r.Left;
      EXPECT_FALSE(Same(scaled, base));
    }
  }
}

TEST(DrawBlended, MixesEachChannelByAlphaOver256) {
  TSurface s;
  s.Fill(ToRgb565(kWhite));  // 31, 63, 31
  // (200, 100, 50) is 25, 25, 6 in RGB565.
  DrawBlended(s, Solid(1, 1, 0xC86432), TRect{10, 10, 11, 11}, 64, true, kKey);
  // r (25*64 + 31*192) >> 8 = 29, g (25*64 + 63*192) >> 8 = 53, b (6*64 + 31*192) >> 8 = 24
  EXPECT_EQ(s.At(10, 10), uint16_t((29 << 11) | (53 << 5) | 24));
  EXPECT_EQ(s.At(11, 10), ToRgb565(kWhite));
  // Equal colours stay exactly as they are.
  const TPicture grey = Solid(1, 1, 0x8844CC);
  s.Fill(grey.Pixels()[0]);
  DrawBlended(s, grey, TRect{0, 0, 1, 1}, 100, false, kKey);
  EXPECT_EQ(s.At(0, 0), grey.Pixels()[0]);
}

TEST(ColourKey, FuchsiaIsSkippedOnlyWhenKeyed) {
  const TPicture p = [] {
    std::vector<uint32_t> px{0xFF00FF, 0xFF0000};
    TPicture pic;
    pic.SetRgb(2, 1, px.data());
    return pic;
  }();
  const uint16_t blue = ToRgb565({0, 0, 255});
  struct Case {
    const char* name;
    void (*draw)(TSurface&, const TPicture&, bool);
  };
  const Case cases[] = {
      {"Draw", [](TSurface& s, const TPicture& pic, bool k) { Draw(s, pic, 5, 5, k, kKey); }},
      {"DrawScaled",
       [](TSurface& s, const TPicture& pic, bool k) { DrawScaled(s, pic, {5, 5, 7, 6}, k, kKey); }},
      {"DrawBlended", [](TSurface& s, const TPicture& pic, bool k) {
         DrawBlended(s, pic, {5, 5, 7, 6}, 255, k, kKey);
       }}};
  for (const Case& c : cases) {
    TSurface s;
    s.Fill(blue);
    c.draw(s, p, true);
    EXPECT_EQ(s.At(5, 5), blue) << c.name;
    EXPECT_EQ(s.At(6, 5), ToRgb565(kRed)) << c.name;
    c.draw(s, p, false);
    EXPECT_EQ(s.At(5, 5), kKey) << c.name;
  }
  // A half blend skips keyed pixels too.
  TSurface s;
  s.Fill(blue);
  DrawBlended(s, p, {5, 5, 7, 6}, 128, true, kKey);
  EXPECT_EQ(s.At(5, 5), blue);
  EXPECT_NE(s.At(6, 5), blue);
}

// Drawing across an edge gives exactly the pixels of the same drawing placed
// well inside, shifted; nothing outside the picture's rectangle changes.
TEST(Clipping, EveryEdgeMatchesTheUnclippedDrawing) {
  const TPicture p = Pattern(9, 6);
  const int at = 300;
  struct Edge {
    int x, y;
  };
  const Edge edges[] = {{-4, 100}, {796, 100}, {100, -3}, {100, 597}, {-5, -4}, {795, 596},
                        {-9, 100}, {800, 100},  {100, -6}, {100, 600}, {-100000, 5}, {5, 100000}};
  for (int mode = 0; mode < 3; ++mode) {
    for (const Edge& e : edges) {
      // One colour everywhere, so a blend gives the same pixels at any place.
      const uint16_t bg = 0x4A69;
      TSurface edge, inside;
      edge.Fill(bg);
      inside.Fill(bg);
      auto draw = [&](TSurface& s, int x, int y) {
        if (mode == 0) Draw(s, p, x, y, true, kKey);
        if (mode == 1) DrawScaled(s, p, {x, y, x + 14, y + 11}, true, kKey);
        if (mode == 2) DrawBlended(s, p, {x, y, x + 14, y + 11}, 100, true, kKey);
      };
      draw(edge, e.x, e.y);
      draw(inside, at, at);
      const int w = mode == 0 ? 9 : 14, h = mode == 0 ? 6 : 11;
      for (int y = 0; y < TSurface::kHeight; ++y)
        for (int x = 0; x < TSurface::kWidth; ++x) {
          const int ix = x - e.x, iy = y - e.y;
          const bool covered = ix >= 0 && ix < w && iy >= 0 && iy < h;
          const uint16_t want = covered ? inside.At(at + ix, at + iy) : bg;
          ASSERT_EQ(edge.At(x, y), want)
              << "mode " << mode << " at " << e.x << "," << e.y << " pixel " << x << "," << y;
        }
    }
  }
}

TEST(DrawScaled, SamplesTheNearestSourcePixel) {
  const std::vector<uint32_t> px{0x000008, 0x000010, 0x000018, 0x000020,  //
                                 0x000028, 0x000030, 0x000038, 0x000040,  //
                                 0x000048, 0x000050, 0x000058, 0x000060,  //
                                 0x000068, 0x000070, 0x000078, 0x000080};
  TPicture p;
  p.SetRgb(4, 4, px.data());
  auto src = [&](int x, int y) { return p.Pixels()[y * 4 + x]; };

  TSurface s;
  DrawScaled(s, p, {10, 10, 18, 18}, false, 0);  // doubled
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(s.At(10 + x, 10 + y), src(x / 2, y / 2)) << x << "," << y;

  DrawScaled(s, p, {50, 50, 52, 52}, false, 0);  // halved
  EXPECT_EQ(s.At(50, 50), src(0, 0));
  EXPECT_EQ(s.At(51, 50), src(2, 0));
  EXPECT_EQ(s.At(51, 51), src(2, 2));
  EXPECT_EQ(s.At(52, 51), 0);

  DrawScaled(s, p, {100, 100, 104, 101}, false, 0);  // squashed to one row
  for (int x = 0; x < 4; ++x) EXPECT_EQ(s.At(100 + x, 100), src(x, 0));

  TSurface before = s;
  DrawScaled(s, p, {200, 200, 200, 210}, false, 0);  // empty rectangles
  DrawScaled(s, p, {200, 200, 190, 210}, false, 0);
  DrawScaled(s, TPicture{}, {200, 200, 210, 210}, false, 0);
  EXPECT_TRUE(Same(s, before));
}

namespace {

struct TBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int ink = 0, paper = 0;
};

TBox Changed(const TSurface& s, uint16_t background, uint16_t ink, uint16_t paper) {
  TBox b;
  for (int y = 0; y < TSurface::kHeight; ++y)
    for (int x = 0; x < TSurface::kWidth; ++x) {
      const uint16_t v = s.At(x, y);
      if (v == background) continue;
      b.left = std::min(b.left, x);
      b.top = std::min(b.top, y);
      b.right = std::max(b.right, x + 1);
      b.bottom = std::max(b.bottom, y + 1);
      b.ink += v == ink;
      b.paper += v == paper;
    }
  return b;
}

}  // namespace

TEST(Text, IsDrawnOnItsBoxAndCached) {
  const uint16_t red = ToRgb565(kRed), white = ToRgb565(kWhite);
  const TRgb blueRgb{0, 0, 255};
  const uint16_t blue = ToRgb565(blueRgb);
  TSurface s;
  s.Fill(red);
  ClearTextCache();
  const uint64_t renders = TextCacheStats().Renders;
  DrawText(s, 40, 30, "Starport 200", kWhite, blueRgb);
  const TBox box = Changed(s, red, white, blue);
  EXPECT_EQ(box.left, 40);
  EXPECT_EQ(box.top, 30);
  EXPECT_GT(box.right - box.left, 30);
  EXPECT_GT(box.bottom - box.top, 6);
  EXPECT_GT(box.ink, 10);
  EXPECT_GT(box.paper, box.ink);
  EXPECT_EQ(s.At(40, 30), blue);

  // The same text again is a blit of the cached picture, pixel for pixel.
  TSurface again;
  again.Fill(red);
  DrawText(again, 40, 30, "Starport 200", kWhite, blueRgb);
  EXPECT_TRUE(Same(s, again));
  EXPECT_EQ(TextCacheStats().Renders, renders + 1);
  DrawText(again, 40, 30, "Starport 200", kYellow, blueRgb);  // another colour: new entry
  DrawTextSized(again, 40, 30, "Starport 200", kWhite, blueRgb, 30);
  EXPECT_EQ(TextCacheStats().Renders, renders + 3);

  // Off the surface and empty texts are harmless.
  DrawText(again, 790, 595, "Clipped", kWhite, blueRgb);
  DrawText(again, -50, -5, "Clipped", kWhite, blueRgb);
  DrawText(again, 10, 10, "", kWhite, blueRgb);
}

TEST(Text, SizedTextGrowsWithThePixelSize) {
  const uint16_t black = ToRgb565(kBlack), white = ToRgb565(kWhite);
  TSurface small, large;
  DrawTextSized(small, 10, 10, "Rent", kWhite, kRed, 10);
  DrawTextSized(large, 10, 10, "Rent", kWhite, kRed, 30);
  const TBox a = Changed(small, black, white, ToRgb565(kRed));
  const TBox b = Changed(large, black, white, ToRgb565(kRed));
  EXPECT_GT(b.bottom - b.top, 2 * (a.bottom - a.top));
  EXPECT_GT(b.right - b.left, a.right - a.left);
}

TEST(Text, ClippedTextStopsAtItsWidth) {
  const uint16_t black = ToRgb565(kBlack), white = ToRgb565(kWhite);
  const TRgb blueRgb{0, 0, 255};
  TSurface whole, cut;
  DrawText(whole, 10, 10, "Aurelia Starport Orbit", kWhite, blueRgb);
  DrawTextClipped(cut, 10, 10, "Aurelia Starport Orbit", kWhite, blueRgb, 60);
  const TBox a = Changed(whole, black, white, ToRgb565(blueRgb));
  const TBox b = Changed(cut, black, white, ToRgb565(blueRgb));
  ASSERT_GT(a.right - a.left, 60);
  EXPECT_EQ(b.left, 10);
  EXPECT_EQ(b.right, 70);
  EXPECT_EQ(b.bottom, a.bottom);
  // A text that fits is drawn whole.
  TSurface shortText, shortCut;
  DrawText(shortText, 10, 10, "Orb", kWhite, blueRgb);
  DrawTextClipped(shortCut, 10, 10, "Orb", kWhite, blueRgb, 60);
  EXPECT_TRUE(Same(shortText, shortCut));
}

TEST(Text, CacheStaysBounded) {
  ClearTextCache();
  TSurface s;
  for (size_t i = 0; i < kTextCacheLimit + 100; ++i) {
    DrawText(s, 0, 0, std::to_string(i), kWhite, kBlack);
    ASSERT_LE(TextCacheStats().Entries, kTextCacheLimit);
  }
  // Still drawn correctly after the cache was flushed.
  s.Fill(ToRgb565(kRed));
  DrawText(s, 5, 5, "0", kWhite, kBlack);
  EXPECT_EQ(s.At(5, 5), ToRgb565(kBlack));
}
