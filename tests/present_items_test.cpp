// Screen items: the strict pointer test, empty items, colour key and blending.
#include <gtest/gtest.h>

#include <vector>

#include "game/services.h"
#include "platform/display.h"
#include "platform/pointer.h"
#include "present/items.h"

namespace {

// Every test starts on a surface filled with this value, so a pixel that still holds it was not
// drawn on.
constexpr uint16_t kGround = 0x1234;

// Fills a w by h picture with one 0xRRGGBB colour and prepares it, since an item that was never
// prepared draws nothing.
TScreenItem SolidItem(int w, int h, uint32_t rgb, bool transparent = true) {
  TScreenItem item;
  std::vector<uint32_t> px(size_t(w) * size_t(h), rgb);
  item.Picture.SetRgb(w, h, px.data());
  item.Transparent = transparent;
  Prepare(item);
  return item;
}

// The pointer is installed by address and belongs to the fixture, so TearDown withdraws it before
// the member is destroyed.
class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::InstallPointer(&pointer_);
    plat::BackBuffer().Fill(kGround);
  }
  void TearDown() override { plat::InstallPointer(nullptr); }
  uint16_t At(int x, int y) const { return plat::BackBuffer().At(x, y); }

  plat::TFixedPointer pointer_;
};

TEST_F(ItemsTest, MouseOverIsStrictOnAllFourSides) {
  TScreenItem item = SolidItem(10, 8, 0x00ff00);
  item.Left = 100;
  item.Top = 50;
  // The item covers x 100 to 109 and y 50 to 57. A strict test is true for 100 < x < 110 and 50 <
  // y < 58, so the picture's own first column and first row don't count as over it, while its last
  // ones, 109 and 57, do.
  const struct { int x, y; bool over; } cases[] = {
      {100, 51, false}, {101, 51, true},  {109, 57, true},  {110, 51, false}, {110, 57, false},
      {101, 50, false}, {101, 58, false}, {109, 58, false}, {99, 53, false},  {105, 54, true},
  };
  for (const auto& c : cases) {
    pointer_.MoveTo(c.x, c.y);
    EXPECT_EQ(MouseOver(item), c.over) << "pointer at " << c.x << ", " << c.y;
  }
}

TEST_F(ItemsTest, EmptyItemHasNoSizeIsNeverUnderThePointerAndDrawsNothing) {
  TScreenItem item;
  item.Left = 10;
  item.Top = 10;
  EXPECT_EQ(Width(item), 0);
  EXPECT_EQ(Height(item), 0);
  pointer_.MoveTo(10, 10);
  EXPECT_FALSE(MouseOver(item));
  pointer_.MoveTo(11, 11);
  EXPECT_FALSE(MouseOver(item));
  // Preparing and drawing an empty picture must be harmless in all three ways. The pixel checked,
  // (10, 10), is the origin of the plain draw and lies inside both 50 by 50 rectangles.
  Prepare(item);
  Draw(item, 10, 10);
  DrawScaled(item, {0, 0, 50, 50});
  DrawBlended(item, {0, 0, 50, 50}, 128);
  EXPECT_EQ(At(10, 10), kGround);
}

TEST_F(ItemsTest, ANewPictureShowsOnlyAfterPrepare) {
  TScreenItem item;
  std::vector<uint32_t> red(4, 0xff0000), blue(4, 0x0000ff);
  item.Picture.SetRgb(2, 2, red.data());
  Draw(item, 0, 0);  // never prepared
  EXPECT_EQ(At(0, 0), kGround);
  Prepare(item);
  // This changes only the source picture. The prepared copy stays red until the next Prepare,
  // which is what the draw after it checks.
  item.Picture.SetRgb(2, 2, blue.data());
  Draw(item, 0, 0);
  EXPECT_EQ(At(0, 0), plat::ToRgb565(plat::kRed));
  Prepare(item);
  Draw(item, 0, 0);
  EXPECT_EQ(At(0, 0), plat::ToRgb565({0, 0, 255}));
}

TEST_F(ItemsTest, FuchsiaIsSkippedOnlyByTransparentItems) {
  // Near-fuchsia converts to the same 16-bit value as the key, so it is keyed too.
  for (uint32_t key : {0xff00ffu, 0xfc02fcu}) {
    // 0xfc02fc has red and blue 252, whose top five bits are 31, and green 2, whose top six bits
    // are 0, just as in 0xff00ff.
    TScreenItem keyed = SolidItem(4, 4, key, true);
    TScreenItem opaque = SolidItem(4, 4, key, false);
    // The second round needs this, because the opaque draw of the first leaves fuchsia at (1, 1).
    plat::BackBuffer().Fill(kGround);
    Draw(keyed, 0, 0);
    DrawScaled(keyed, {10, 0, 18, 8});
    DrawBlended(keyed, {20, 0, 28, 8}, 128);
    EXPECT_EQ(At(1, 1), kGround);
    EXPECT_EQ(At(12, 2), kGround);
    EXPECT_EQ(At(22, 2), kGround);
    Draw(opaque, 0, 0);
    EXPECT_EQ(At(1, 1), plat::ToRgb565(plat::kFuchsia));
  }
}

TEST_F(ItemsTest, ANewKeyColourReKeysThePreparedPicture) {
  TScreenItem item = SolidItem(4, 4, 0x00ff00);
  // Prepare is not called again here, so the new key has to take effect through this call alone.
  SetTransparentColor(item, {0, 255, 0});
  Draw(item, 0, 0);
  EXPECT_EQ(At(1, 1), kGround);
}

TEST_F(ItemsTest, BlendAtZeroLeavesTheSurfaceAndAtFullEqualsScaled) {
  TScreenItem item = SolidItem(3, 2, 0x80c040);
  DrawBlended(item, {0, 0, 30, 20}, 0);
  EXPECT_EQ(At(5, 5), kGround);
  DrawBlended(item, {0, 0, 30, 20}, 255);
  // Copies the first 40 rows before the surface is refilled. The rectangle ends at row 20, so
  // painting too far down would show up as a difference too.
  const std::vector<uint16_t> blended(plat::BackBuffer().Pixels(),
                                      plat::BackBuffer().Pixels() + 800 * 40);
  plat::BackBuffer().Fill(kGround);
  DrawScaled(item, {0, 0, 30, 20});
  EXPECT_TRUE(std::equal(blended.begin(), blended.end(), plat::BackBuffer().Pixels()));
  EXPECT_NE(At(29, 19), kGround);
  EXPECT_EQ(At(30, 19), kGround);
}

TEST_F(ItemsTest, LoadFailureNamesTheFileAndKeepsThePicture) {
  TScreenItem item = SolidItem(5, 6, 0x00ff00);
  try {
    LoadPicture(item, "Skins\\nowhere\\Misc\\gone.bmp");
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("gone.bmp"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Width(item), 5);
  EXPECT_EQ(Height(item), 6);
}

TEST_F(ItemsTest, ListIndexOutsideReachesAnEmptyItem) {
  TPictureList list;
  list.Create(3, false);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_FALSE(list[0].Transparent);
  // Indexes -1 and 3 lie just outside a list of three. Neither the 77 nor the 2 by 2 picture
  // written there may be found by a later access outside the list.
  list[-1].Left = 77;
  list[3] = SolidItem(2, 2, 0xffffff);
  EXPECT_EQ(list[3].Left, 0);
  EXPECT_EQ(Width(list[3]), 0);
  EXPECT_EQ(Width(list[7]), 0);
  EXPECT_FALSE(list.Add().Transparent);
  EXPECT_EQ(list.Count(), 4);
}

}  // namespace
