// Blits, blends, the colour key, clipping, scaling and boxed text.
#include <gtest/gtest.h>

#include <QImage>

#include <random>
#include <span>
#include <utility>
#include <vector>

#include "game/services.h"
#include "platform/display.h"
#include "platform/surface.h"

using namespace plat;

namespace {

// The draw calls take the key as an RGB565 value, so fuchsia is converted once here.
constexpr uint16_t kKey = ToRgb565(kFuchsia);

// A w x h picture whose pixels are all different; every 5th is fuchsia.
TPicture Pattern(int w, int h) {
  std::vector<uint32_t> rgb(size_t(w) * size_t(h));
  // The step adds 8 to red, 4 to green and 8 to blue, which is one unit of each RGB565 channel, so
  // neighbours still differ after conversion. Fuchsia falls on indices 4, 9, 14 and so on; in a
  // picture 7 wide these are (4, 0), (2, 1) and (0, 2), not one straight column.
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
  // Neighbours differ by 31 across and 7 down, so a drawing shifted by one pixel would show.
  for (int y = 0; y < TSurface::kHeight; ++y)
    for (int x = 0; x < TSurface::kWidth; ++x)
      s.Pixels()[y * TSurface::kWidth + x] = uint16_t(x * 31 + y * 7);
}

// Covers the whole surface, so a stray write far from the drawn rectangle also makes two surfaces
// differ.
bool Same(const TSurface& a, const TSurface& b) {
  return std::equal(a.Pixels(), a.Pixels() + TSurface::kWidth * TSurface::kHeight, b.Pixels());
}

}  // namespace

TEST(PictureLoad, ConvertsByTopBitsAndFailsNamingThePath) {
  QImage image(2, 1, QImage::Format_RGB32);
  // The low bits tell cutting from rounding: green 0x43 >> 2 is 16, while rounding 67 * 63 / 255
  // would give 17.
  image.setPixel(0, 0, qRgb(0x87, 0x43, 0xFF));
  image.setPixel(1, 0, qRgb(255, 0, 255));
  // BMP keeps the pixel values exactly, so any difference after loading comes from the conversion.
  const std::string path = testing::TempDir() + "zelvoria_load.bmp";
  ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
  TPicture p;
  p.Load(path);
  ASSERT_EQ(p.Width(), 2);
  EXPECT_EQ(p.Pixels()[0], ToRgb565({0x87, 0x43, 0xFF}));
  EXPECT_EQ(p.Pixels()[1], kKey);

  try {
    // Loads into the picture that already holds the 2x1 image; the width check at the end needs
    // that earlier content.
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
    // One rectangle lies inside and enlarges 7x5 to 13x9, one crosses the top left corner, and one
    // crosses the right and bottom edges.
    for (TRect r : {TRect{3, 4, 16, 13}, TRect{-4, -2, 10, 7}, TRect{790, 595, 812, 610}}) {
      TSurface base, blended, scaled;
      Stripes(base);
      blended = base;
      scaled = base;
      DrawBlended(blended, p, r, 0, keyed, kKey);
      DrawBlended(blended, p, r, -5, keyed, kKey);
      EXPECT_TRUE(Same(blended, base));
      // The check above showed that this surface still equals the base, so both drawings start
      // from the same pixels.
      DrawBlended(blended, p, r, 255, keyed, kKey);
      DrawScaled(scaled, p, r, keyed, kKey);
      EXPECT_TRUE(Same(blended, scaled)) << "keyed " << keyed << " left " << r.Left;
      // Without this, two draws that did nothing would also count as equal.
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
  // The right edge of a rectangle is exclusive, so x = 11 keeps the background.
  EXPECT_EQ(s.At(11, 10), ToRgb565(kWhite));
  // Equal colours stay exactly as they are.
  const TPicture grey = Solid(1, 1, 0x8844CC);
  // Filled with the converted pixel, so source and target are identical. The weights 100 and 156
  // add up to 256, so v * 256 >> 8 gives v back with no rounding loss.
  s.Fill(grey.Pixels()[0]);
  DrawBlended(s, grey, TRect{0, 0, 1, 1}, 100, false, kKey);
  EXPECT_EQ(s.At(0, 0), grey.Pixels()[0]);
}

TEST(ColourKey, FuchsiaIsSkippedOnlyWhenKeyed) {
  // Two pixels side by side: the left one is the key and the right one is plain red, so one draw
  // shows both the skipped and the drawn case.
  const TPicture p = [] {
    std::vector<uint32_t> px{0xFF00FF, 0xFF0000};
    TPicture pic;
    pic.SetRgb(2, 1, px.data());
    return pic;
  }();
  const uint16_t blue = ToRgb565({0, 0, 255});
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the key they
    // use is a namespace constant.
    void (*draw)(TSurface&, const TPicture&, bool);
  };
  // The rectangle {5, 5, 7, 6} is 2x1, the picture's own size, so the scaled calls must hit the
  // same two pixels as Draw.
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
    // The keyed draw has to come first: the unkeyed one leaves fuchsia at (5, 5), and the check
    // for blue would then fail.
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
  // Far enough from every edge that the largest drawing here, 14x11, fits whole.
  const int at = 300;
  struct Edge {
    int x, y;
  };
  // The first six places straddle an edge or a corner. At -9 and -6 the unscaled 9x6 picture is
  // just out of sight, while the 14x11 drawings still show five columns or five rows. The last two
  // are far away, for the arithmetic on large offsets.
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
      // The size that is really covered: the picture's own for Draw, the target rectangle's for
      // the other two.
      const int w = mode == 0 ? 9 : 14, h = mode == 0 ? 6 : 11;
      for (int y = 0; y < TSurface::kHeight; ++y)
        for (int x = 0; x < TSurface::kWidth; ++x) {
          // Maps the pixel back into the drawing. With the drawing at x = -4, pixel 0 is its
          // column 4 and must equal column 304 of the unclipped one.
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
  // Blue rises by 8 from pixel to pixel, one unit of its five bits, so all sixteen stay distinct
  // in RGB565 and a wrong sample cannot go unnoticed.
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

  // Target columns 0 and 1 take source columns 0 and 2: one pixel is picked for each, nothing is
  // averaged.
  DrawScaled(s, p, {50, 50, 52, 52}, false, 0);  // halved
  EXPECT_EQ(s.At(50, 50), src(0, 0));
  EXPECT_EQ(s.At(51, 50), src(2, 0));
  EXPECT_EQ(s.At(51, 51), src(2, 2));
  // Just past the exclusive right edge. The expected 0 relies on a new surface starting out
  // zeroed.
  EXPECT_EQ(s.At(52, 51), 0);

  // With four rows squeezed into one, the row taken is the first, not one from the middle.
  DrawScaled(s, p, {100, 100, 104, 101}, false, 0);  // squashed to one row
  for (int x = 0; x < 4; ++x) EXPECT_EQ(s.At(100 + x, 100), src(x, 0));

  // Copied after the draws above, so the three empty cases are compared against a surface with
  // content. They are a zero width, a right edge left of the left one, and a picture without
  // pixels.
  TSurface before = s;
  DrawScaled(s, p, {200, 200, 200, 210}, false, 0);  // empty rectangles
  DrawScaled(s, p, {200, 200, 190, 210}, false, 0);
  DrawScaled(s, TPicture{}, {200, 200, 210, 210}, false, 0);
  EXPECT_TRUE(Same(s, before));
}

namespace {

// Bounds of the changed pixels, right and bottom exclusive. They start inside out so that the
// first pixel sets all four through min and max. If nothing changed, the width stays far below
// zero and a check for a minimum size fails as it should.
struct TBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int ink = 0, paper = 0;
};

TBox Changed(const TSurface& s, uint16_t background, uint16_t ink, uint16_t paper) {
  TBox b;
  for (int y = 0; y < TSurface::kHeight; ++y)
    for (int x = 0; x < TSurface::kWidth; ++x) {
      const uint16_t v = s.At(x, y);
      // Text whose box has the background's own colour would be missed here, so callers choose a
      // different paper. Pixels that are neither ink nor paper, such as softened glyph edges,
      // still widen the box but enter neither count.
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
  // Read after the clearing and used only as a starting point, so the counter need not be zero
  // here.
  const uint64_t renders = TextCacheStats().Renders;
  DrawText(s, 40, 30, "Starport 200", kWhite, blueRgb);
  const TBox box = Changed(s, red, white, blue);
  EXPECT_EQ(box.left, 40);
  EXPECT_EQ(box.top, 30);
  // Loose bounds, because the exact glyph sizes depend on the font in use.
  EXPECT_GT(box.right - box.left, 30);
  EXPECT_GT(box.bottom - box.top, 6);
  EXPECT_GT(box.ink, 10);
  EXPECT_GT(box.paper, box.ink);
  // The corner is paper, so the box is filled from the very point given and not just behind the
  // glyphs.
  EXPECT_EQ(s.At(40, 30), blue);

  // The same text again is a blit of the cached picture, pixel for pixel.
  TSurface again;
  again.Fill(red);
  DrawText(again, 40, 30, "Starport 200", kWhite, blueRgb);
  EXPECT_TRUE(Same(s, again));
  // Two draws but one rendering: the second came from the cache.
  EXPECT_EQ(TextCacheStats().Renders, renders + 1);
  DrawText(again, 40, 30, "Starport 200", kYellow, blueRgb);  // another colour: new entry
  DrawTextSized(again, 40, 30, "Starport 200", kWhite, blueRgb, 30);
  // Colour and pixel size both tell entries apart, so the last two calls each rendered once more.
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
  // Three times the pixel size should give about three times the height; asking for more than
  // double leaves room for rounding in the font's metrics.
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
  // If the whole text were no wider than 60, the cut below would prove nothing.
  ASSERT_GT(a.right - a.left, 60);
  EXPECT_EQ(b.left, 10);
  // 10 + 60 = 70, the exclusive right edge; the cut text still fills its full width, and only the
  // width is limited.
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
  // Every number is a new text, so the loop runs 100 entries past the limit, and the bound is
  // checked after each draw, not just at the end.
  for (size_t i = 0; i < kTextCacheLimit + 100; ++i) {
    DrawText(s, 0, 0, std::to_string(i), kWhite, kBlack);
    ASSERT_LE(TextCacheStats().Entries, kTextCacheLimit);
  }
  // Still drawn correctly after the cache was flushed.
  s.Fill(ToRgb565(kRed));
  // This was the first text of the loop. The surface is red by now, so a black corner can only
  // come from this draw.
  DrawText(s, 5, 5, "0", kWhite, kBlack);
  EXPECT_EQ(s.At(5, 5), ToRgb565(kBlack));
}

namespace {

// Where a picture differs from another of its size, and whether any pixel
// became the key there.
struct TChange {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int rows = 0;  // row bands with changes, separated by unchanged rows
  bool newKey = false, keyLost = false;
};
TChange Compare(const TPicture& before, const TPicture& after, uint16_t key) {
  TChange c;
  bool inBand = false;
  for (int y = 0; y < before.Height(); ++y) {
    bool row = false;
    for (int x = 0; x < before.Width(); ++x) {
      const uint16_t a = before.Pixels()[y * before.Width() + x], b = after.Pixels()[y * after.Width() + x];
      if (a == b) continue;
      row = true;
      c.left = std::min(c.left, x), c.right = std::max(c.right, x + 1);
      c.top = std::min(c.top, y), c.bottom = std::max(c.bottom, y + 1);
      c.newKey = c.newKey || b == key;
      c.keyLost = c.keyLost || a == key;
    }
    if (row && !inBand) ++c.rows;
    inBand = row;
  }
  return c;
}

TPictureText Word(TRect box, const std::string& text, int px) {
  TPictureText t;
  t.Box = box;
  t.Text = text;
  t.Colour = {255, 255, 255};
  t.Shadow = {0, 0, 0};
  t.ShadowAlpha = 200;
  t.PixelSize = px;
  return t;
}

}  // namespace

// Words written on a keyed picture stay in their boxes, leave the key where
// it was and make no new key, however the picture's colours fall.
TEST(PictureText, StaysInItsBoxAndKeepsTheKey) {
  const TPicture face = Pattern(120, 40);
  const TRect box{10, 5, 110, 35};
  const TPicture written = WithTexts(face, {Word(box, "Options", 14)}, true, kKey);
  ASSERT_EQ(written.Width(), 120);
  const TChange c = Compare(face, written, kKey);
  EXPECT_GT(c.right - c.left, 30);
  EXPECT_GE(c.left, box.Left);
  EXPECT_LE(c.right, box.Right);
  EXPECT_GE(c.top, box.Top);
  EXPECT_LE(c.bottom, box.Bottom);
  EXPECT_FALSE(c.newKey);
  EXPECT_FALSE(c.keyLost);
  // Unkeyed, the same words change the same pixels and more of them.
  const TChange plain = Compare(face, WithTexts(face, {Word(box, "Options", 14)}, false, 0), kKey);
  EXPECT_TRUE(plain.keyLost);
}

// A word too wide for its box shrinks, a sentence breaks between its words:
// both keep inside the box, and nothing is cut off.
TEST(PictureText, ShrinksOrBreaksRatherThanBeingCut) {
  const TPicture card = Solid(160, 100, 0x203040);
  struct {
    TPictureText text;
    int bands;  // lines of text, at least
  } cases[] = {
      {Word({0, 0, 60, 20}, "Karte nutzen", 11), 1},
      {Word({0, 0, 60, 60}, "Vorschlagen und zurückkaufen", 11), 2},
      {Word({5, 10, 150, 90}, "Fliege vor zum nächsten Werk. Gehört es einem anderen Spieler, zahle.", 11), 3},
  };
  cases[2].text.Wrap = true;
  cases[2].text.Top = true;
  cases[2].text.Align = -1;
  for (const auto& c : cases) {
    const TChange ch = Compare(card, WithTexts(card, {c.text}, false, 0), kKey);
    EXPECT_GE(ch.rows, c.bands) << c.text.Text;
    EXPECT_GE(ch.left, c.text.Box.Left) << c.text.Text;
    EXPECT_LE(ch.right, c.text.Box.Right) << c.text.Text;
    EXPECT_LE(ch.bottom, c.text.Box.Bottom) << c.text.Text;
  }
  // One line that fits is not broken.
  EXPECT_EQ(Compare(card, WithTexts(card, {Word({0, 0, 160, 40}, "Karte nutzen", 11)}, false, 0), kKey).rows, 1);
}

// The watch hears every text asked for, drawn afresh or from the cache.
TEST(PictureText, TheWatchHearsEveryTextCachedOrNot) {
  std::vector<std::string> heard;
  WatchTexts([&heard](std::string_view t) { heard.emplace_back(t); });
  TSurface s;
  DrawText(s, 0, 0, "Buy", kWhite, kBlack);
  DrawText(s, 0, 0, "Buy", kWhite, kBlack);
  DrawTextSized(s, 0, 0, "rent", kWhite, kBlack, 9);
  WithTexts(Solid(20, 20, 0), {Word({0, 0, 20, 20}, "OK", 9)}, false, 0);
  TellText("again");
  WatchTexts({});
  DrawText(s, 0, 0, "unheard", kWhite, kBlack);
  EXPECT_EQ(heard, (std::vector<std::string>{"Buy", "Buy", "rent", "OK", "again"}));
}

namespace {

// Keeps the parts of each present.
class TPartsDisplay : public IDisplay {
 public:
  std::vector<TRect> Parts;
  int Presents = 0;
  void Present(const TSurface&) override { ADD_FAILURE() << "the back buffer presents its parts"; }
  void PresentParts(const TSurface&, std::span<const TRect> parts) override {
    // The span only views the caller's memory, so the rectangles are copied to stay readable after
    // the call.
    Parts.assign(parts.begin(), parts.end());
    ++Presents;
  }
};

struct TCall {
  int kind;  // 0 draw, 1 scaled, 2 blended, 3 fill, 4 text, 5 a rectangle filled, 6 darkened
  // Some fields serve twice: a fill makes its colour from alpha, and a text picks its words by
  // keyed.
  int picture, x, y, w, h, alpha;
  bool keyed;
};

void Carry(TSurface& s, const TCall& c, const std::vector<TPicture>& pictures) {
  const TPicture& p = pictures[size_t(c.picture)];
  const TRect r{c.x, c.y, c.x + c.w, c.y + c.h};
  switch (c.kind) {
    case 0: Draw(s, p, c.x, c.y, c.keyed, kKey); break;
    case 1: DrawScaled(s, p, r, c.keyed, kKey); break;
    case 2: DrawBlended(s, p, r, c.alpha, c.keyed, kKey); break;
    case 3: s.Fill(uint16_t(c.alpha * 257)); break;
    case 5: FillRect(s, r, uint16_t(c.alpha * 131)); break;
    case 6: Darken(s, r); break;
    default: DrawText(s, c.x, c.y, c.keyed ? "Sirius" : "Vega 12", kWhite, kBlack); break;
  }
}

}  // namespace

// Frames of calls drawn into the back buffer and, at once, into a plain
// surface; from frame to frame a few calls move, change, come or go, as on
// the board. After every present the two agree pixel for pixel, every pixel
// that changed lies in the parts presented, and the parts do not overlap.
TEST(RecordedFrames, MatchDrawingAtOnceAndPresentAllThatChanged) {
  const std::vector<TPicture> pictures{Pattern(40, 30), Pattern(60, 60), Solid(20, 20, 0x336699),
                                       Pattern(800, 120), Solid(90, 5, 0xFF00FF)};
  std::mt19937 chance(5);
  auto pick = [&chance](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(chance); };
  auto call = [&] {
    const int kind = pick(0, 79) == 0 ? 3 : pick(0, 4) == 0 ? 4 : pick(0, 9) == 0 ? pick(5, 6) : pick(0, 2);
    const int picture = pick(0, int(pictures.size()) - 1);
    const int w = pick(0, 3) == 0 ? pick(1, 120) : pictures[size_t(picture)].Width();
    const int h = pick(0, 3) == 0 ? pick(1, 120) : pictures[size_t(picture)].Height();
    const int alphas[] = {0, 1, 100, 254, 255, 300};
    return TCall{kind, picture, pick(-60, 820), pick(-60, 620), w, h, alphas[pick(0, 5)],
                 pick(0, 1) == 1};
  };
  // No fill first: where no opaque call lies under a blend, the blend lands
  // on the last frame's pixels.
  std::vector<TCall> calls;
  for (int i = 0; i < 40; ++i) calls.push_back(call());

  TPartsDisplay display;
  InstallDisplay(&display);
  TSurface reference, before;
  int small = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // What changes: a call moved or re-weighted, one added, one dropped; now
    // and then nothing at all; parts come back to what they showed before.
    const int changes = pick(0, 3);
    for (int k = 0; k < changes; ++k) {
      const size_t at = size_t(pick(0, int(calls.size()) - 1));
      switch (pick(0, 4)) {
        case 0: calls[at].x += pick(-3, 3); break;
        case 1: calls[at].alpha = pick(0, 255); break;
        case 4: calls[at].alpha = 60 * pick(1, 3); break;  // back to an earlier frame's, as a pulse comes
        case 2: calls.insert(calls.begin() + long(at), call()); break;
        default: if (calls.size() > 5) calls.erase(calls.begin() + long(at)); break;
      }
    }
    before = reference;
    for (size_t i = 0; i < calls.size(); ++i) {
      Carry(BackBuffer(), calls[i], pictures);
      Carry(reference, calls[i], pictures);
      // A reader in the middle of a frame sees it as drawn so far.
      if (frame % 37 == 5 && i == calls.size() / 2) {
        ASSERT_EQ(BackBuffer().At(400, 300), reference.At(400, 300)) << "frame " << frame;
      }
    }
    if (frame % 53 == 7) {  // a writer from outside, between calls and present
      BackBuffer().Pixels()[1000] ^= 0x1234;
      reference.Pixels()[1000] ^= 0x1234;
    }
    PresentFrame();
    ASSERT_EQ(display.Presents, frame + 1);
    const auto inParts = [&display](int x, int y) {
      for (const TRect& r : display.Parts)
        if (r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom) return true;
      return false;
    };
    for (size_t i = 0; i < display.Parts.size(); ++i)
      for (size_t j = i + 1; j < display.Parts.size(); ++j) {
        const TRect &a = display.Parts[i], &b = display.Parts[j];
        ASSERT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
            << "frame " << frame << ": parts overlap";
      }
    const uint16_t* got = std::as_const(BackBuffer()).Pixels();
    const uint16_t* want = reference.Pixels();
    int wrong = -1, outside = -1;
    int64_t area = 0;
    for (const TRect& r : display.Parts) area += int64_t(r.Right - r.Left) * (r.Bottom - r.Top);
    for (int i = 0; i < TSurface::kWidth * TSurface::kHeight; ++i) {
      if (wrong < 0 && got[i] != want[i]) wrong = i;
      if (outside < 0 && want[i] != before.Pixels()[i] &&
          !inParts(i % TSurface::kWidth, i / TSurface::kWidth))
        outside = i;
    }
    ASSERT_EQ(wrong, -1) << "frame " << frame << ": first wrong pixel";
    ASSERT_EQ(outside, -1) << "frame " << frame << ": first pixel changed outside the parts";
    small += area < int64_t(TSurface::kWidth) * TSurface::kHeight / 10;
  }
  // Frames that changed little presented little.
  EXPECT_GT(small, 30);
  InstallDisplay(nullptr);
}
