// The skins our generator makes load completely, both of them, from the
// generated data folder exactly as the game reads it.
#include <gtest/gtest.h>

#include <string>

#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/files.h"
#include "present/lists.h"

namespace {

class GeneratedSkinTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ResetGameState();
    AppDir = ZELVORIA_DATA_DIR;
    InstallFiles(&files_);
    ReadBoardCoords();
    NewGame();
    CreatePictureLists();
  }
  void TearDown() override { InstallFiles(nullptr); }
  plat::TPlatformFiles files_;
};

bool AllLoaded(const TPictureList& list, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (!list[i].IsPrepared || list[i].Prepared.Empty()) return false;
  return true;
}

TEST_P(GeneratedSkinTest, LoadsEveryPicture) {
  SkinName = GetParam();
  ASSERT_NO_THROW(LoadSkin());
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

INSTANTIATE_TEST_SUITE_P(BothSkins, GeneratedSkinTest, ::testing::Values("space", "daylight"));

}  // namespace
