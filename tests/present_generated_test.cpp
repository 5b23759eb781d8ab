// The skins our generator makes load completely, both of them, from the
// generated data folder exactly as the game reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/shared_game.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "present/lists.h"

namespace {

class GeneratedSkinTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ResetGame();
    AppDir = ZELVORIA_DATA_DIR;
    plat::SetProgramFolder(AppDir);
    InstallServices({.Files = &files_});
    ReadBoardCoords(G);
    NewGame(G);
    CreatePictureLists(G);
  }
  void TearDown() override { ResetGame(); }
  plat::TPlatformFiles files_;
};

bool AllLoaded(const TPictureList& list, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (!list[i].IsPrepared || list[i].Prepared.Empty()) return false;
  return true;
}

TEST_P(GeneratedSkinTest, LoadsEveryPicture) {
  SkinName = GetParam();
  ASSERT_NO_THROW(LoadSkin(G));
  EXPECT_TRUE(AllLoaded(ILMisc, 0, 17));
  EXPECT_TRUE(AllLoaded(ILPCard, 0, 6));
  EXPECT_TRUE(AllLoaded(ILF, 0, 6));
  EXPECT_TRUE(AllLoaded(ILP, 1, 6));
  EXPECT_TRUE(AllLoaded(ILButtons, 0, 25));
  EXPECT_TRUE(AllLoaded(ILCC, 1, 10));
  EXPECT_TRUE(AllLoaded(ILChance, 1, 10));
  EXPECT_TRUE(AllLoaded(ILDice, 0, 5));
  EXPECT_TRUE(AllLoaded(IL_Land, 0, 39));
  EXPECT_TRUE(AllLoaded(IL_House, 0, 5));
  EXPECT_TRUE(AllLoaded(IL_Buttons, 0, 4));
  EXPECT_TRUE(AllLoaded(ILMoney, 0, 21));
  EXPECT_TRUE(AllLoaded(ILCRent, 0, 0));
  for (int i : {10, 11, 12, 13, 14, 16, 17, 19, 30, 37}) EXPECT_TRUE(AllLoaded(ILBack, i, i)) << i;
  // Square names come from the skin's names file, all of them non-empty.
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(Squares[i].Name.Empty()) << i;
}

// With "Planet names" on, each name is written at its tile's top-left corner
// in the font the game draws with: it must fit the 60-pixel tile, and no
// building may paint under it.
TEST_P(GeneratedSkinTest, NamesFitTheirTilesClearOfTheBuildings) {
  SkinName = GetParam();
  NewGame(G);
  ASSERT_NO_THROW(LoadSkin(G));
  int labelHeight = 0;
  for (int i = 0; i < 40; ++i) {
    const plat::TTextSize label = plat::TextSize(Squares[i].Name.Str());
    EXPECT_LE(label.W, 60) << i << " " << Squares[i].Name.Str();
    labelHeight = std::max(labelHeight, label.H);
  }
  ASSERT_GT(labelHeight, 0);
  // The names a German player sees fit as well.
  for (const std::string& name : plat::ReadTextLines("Skins\\" + SkinName + "\\names.de.txt"))
    EXPECT_LE(plat::TextSize(name).W, 60) << name;
  for (int level = 1; level <= 5; ++level) {
    const TScreenItem& house = IL_House[level];
    const plat::TPicture& p = house.Prepared;
    ASSERT_EQ(p.Width(), 60);
    int under = 0, below = 0;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) {
        const bool painted = p.Pixels()[y * p.Width() + x] != house.PreparedKey;
        (y < labelHeight ? under : below) += painted;
      }
    EXPECT_EQ(under, 0) << "level " << level;
    EXPECT_GT(below, 30) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSkins, GeneratedSkinTest, ::testing::Values("space", "daylight"));

}  // namespace
