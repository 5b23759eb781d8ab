// Board geometry file and the skin loader, on skins the fixture writes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/shared_game.h"
#include "platform/files.h"
#include "game/services.h"
#include "game/state.h"
#include "present/lists.h"
#include "present/words.h"
#include "present_skin.h"

namespace {

// The bottom-right pixel: the test skin keys some pictures on their left half.
uint16_t LastPixel(const TScreenItem& item) {
  const plat::TPicture& p = item.Prepared;
  // Gives 0 for an item without a picture. No skin colour is 0, as its blue is at least 80, so a
  // picture that was not loaded fails the comparison instead of passing by chance.
  return item.IsPrepared && !p.Empty() ? p.Pixels()[size_t(p.Width()) * size_t(p.Height()) - 1] : 0;
}

// Starts a test with the coordinates read and the picture lists created but no skin loaded: the
// test writes its skins into app_ first, then calls LoadSkinNamed. The temporary folder is new for
// each test, while the lists, squares and AppDir are globals, which is why SetUp begins with
// ResetGame.
class SkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    AppDir = app_.Path();
    plat::SetProgramFolder(AppDir);
    ReadBoardCoords(G);
    CreatePictureLists(G);
  }
  void LoadSkinNamed(const std::string& skin) {
    // LoadSkin is not passed a name; it goes by this global, which must therefore be set first.
    SkinName = skin;
    LoadSkin(G);
  }
  TTestAppDir app_;
};

TEST_F(SkinTest, CoordinatesPlaceTilesInUnitsOfThirtyAndIgnoreTheRestOfALine) {
  EXPECT_EQ(BoardCoords[kSquareAt90x210].X, 3);
  EXPECT_EQ(BoardCoords[kSquareAt90x210].Y, 7);
  EXPECT_EQ(IL_Land[kSquareAt90x210].Left, 90);
  EXPECT_EQ(IL_Land[kSquareAt90x210].Top, 210);
  // Square 14 is 14 % 13 = 1 across and 14 / 13 = 1 down, so its grid place is (2, 2) and its tile
  // starts at pixel 60 both ways.
  EXPECT_EQ(IL_Land[14].Left, 2 * 1 * 30);
  EXPECT_EQ(IL_Land[14].Top, 2 * 1 * 30);
}

TEST_F(SkinTest, MalformedOrMissingCoordinatesNameFileAndLine) {
  const std::string good = TTestAppDir::Coordinates();
  // Swaps in a new twelfth line, the one for square 11: it skips eleven line ends, puts the text
  // there and resumes at the old line's \n. The \r goes with the old text.
  auto withLine12 = [&good](const std::string& line) {
    size_t at = 0;
    for (int n = 0; n < 11; ++n) at = good.find('\n', at) + 1;
    return good.substr(0, at) + line + good.substr(good.find('\n', at));
  };
  size_t cut = 0;
  for (int n = 0; n < 39; ++n) cut = good.find('\n', cut) + 1;
  const std::string first39 = good.substr(0, cut);
  // A tile is 60 pixels wide and high and a unit is 30, so X may be 0 to 24 and Y 0 to 18: the
  // last tiles end at 780 and 600, within an 800 by 600 background, and one more unit would pass
  // it. For X = 71582788 the left edge is 2147483640, which still fits a 32-bit int; adding 60
  // does not.
  const struct { std::string text; const char* line; } cases[] = {
      {withLine12("4 x"), "line 12"},  {withLine12("4"), "line 12"},
      {withLine12(""), "line 12"},     {withLine12("4,5"), "line 12"},
      {withLine12("a 4 5"), "line 12"}, {first39, "line 40"},
      // Off the board: the tile of a huge X overflowed its edge when drawn.
      {withLine12("71582788 3"), "line 12: square 11 at (71582788, 3) lies outside the board"},
      {withLine12("-1 3"), "line 12"},  {withLine12("25 3"), "line 12"},
      {withLine12("3 -1"), "line 12"},  {withLine12("3 19"), "line 12"},
  };
  BoardCoords[3] = {99, 98};
  for (const auto& c : cases) {
    app_.WriteFile("coordinates.txt", c.text);
    try {
      ReadBoardCoords(G);
      ADD_FAILURE() << "accepted a file failing at " << c.line;
    } catch (const TFileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("coordinates.txt"), std::string::npos) << what;
      EXPECT_NE(what.find(c.line), std::string::npos) << what;
    }
    EXPECT_EQ(BoardCoords[3].X, 99) << "a failed read changed the board";
  }
  app_.WriteFile("coordinates.txt", withLine12("24 18"));  // the far corner still fits
  ReadBoardCoords(G);
  EXPECT_EQ(BoardCoords[11].X, 24);
  EXPECT_EQ(BoardCoords[11].Y, 18);
  app_.RemoveFile("coordinates.txt");
  try {
    ReadBoardCoords(G);
    ADD_FAILURE() << "a missing file was accepted";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("coordinates.txt"), std::string::npos) << e.what();
  }
}

TEST_F(SkinTest, ListsHaveTheirCountsTransparencyAndFixedPlaces) {
  const struct { TPictureList* list; int count; bool keyed; } lists[] = {
      {&ILDice, 6, true},    {&ILMisc, 18, true},  {&ILF, 7, true},       {&ILP, 7, true},
      {&ILPCard, 7, false},  {&ILBack, 38, true},  {&ILButtons, 26, true}, {&ILCC, 11, false},
      {&ILChance, 11, false}, {&IL_Land, 40, true}, {&IL_House, 6, true},  {&IL_Buttons, 5, true},
      {&ILMoney, 22, true},  {&ILCPrice, 15, false}, {&ILCRent2, 16, false}, {&ILCRent, 17, false},
  };
  for (const auto& l : lists) {
    EXPECT_EQ(l.list->Count(), l.count);
    EXPECT_EQ((*l.list)[l.count - 1].Transparent, l.keyed) << "list of " << l.count;
    EXPECT_EQ((*l.list)[0].TransparentColor, plat::kFuchsia);
  }
  EXPECT_EQ(IL_House[3].Left, 142 + 210);
  EXPECT_EQ(IL_House[3].Top, 527);
  EXPECT_EQ(IL_Buttons[0].Left, 12);
  EXPECT_EQ(IL_Buttons[4].Top, 511);
  SetTradePositions();
  EXPECT_EQ(ILMoney[11].Left, 526);
  EXPECT_EQ(ILMoney[11].Top, 541);
  EXPECT_EQ(ILMoney[20].Left, 440);
  EXPECT_EQ(ILMoney[20].Top, 578);
}

TEST_F(SkinTest, LoadSkinPutsEveryPictureInItsItem) {
  app_.WriteSkin("space", 0);
  // The coordinates file puts square 0 at (0, 0), where tokens could also end up if the loader
  // ignored the square. Moving it by hand tells the two cases apart.
  IL_Land[0].Left = 330;  // tokens start on square 0, wherever it is
  IL_Land[0].Top = 60;
  LoadSkinNamed("space");
  const struct { TPictureList* list; int index; const char* file; } expect[] = {
      {&ILMisc, 0, "Misc\\net"},          {&ILMisc, 12, "Misc\\big_park"},
      {&ILMisc, 17, "Misc\\build"},       {&ILPCard, 0, "Players\\bank"},
      {&ILPCard, 6, "Players\\big_6"},    {&ILF, 0, "Flags\\mask"},
      {&ILF, 4, "Flags\\4"},              {&ILP, 1, "Players\\player_1"},
      {&ILBack, 10, "Misc\\water"},       {&ILBack, 19, "Misc\\start"},
      {&ILBack, 30, "Grounds\\1"},        {&ILBack, 37, "Grounds\\8"},
      {&ILButtons, 14, "Buttons\\dice_01"}, {&ILButtons, 25, "Buttons\\end_2"},
      {&ILCRent, 0, "Misc\\house"},       {&ILCC, 10, "cc\\10"},
      {&ILChance, 1, "chance\\1"},        {&ILDice, 0, "Dice\\1"},
      {&ILDice, 5, "Dice\\6"},            {&IL_Land, 0, "Misc\\start"},
      {&IL_Land, 9, "Grounds\\2"},        {&IL_Land, 12, "Misc\\electro"},
      {&IL_Land, 38, "Misc\\tax"},        {&IL_Land, 39, "Grounds\\8"},
      {&IL_House, 5, "House\\house_5"},   {&IL_Buttons, 0, "Buttons\\cancel_1"},
      {&IL_Buttons, 4, "Buttons\\select"}, {&ILMoney, 0, "trade\\1000_1"},
      {&ILMoney, 21, "trade\\RArrow_2"},
  };
  // Colours differ from file to file, so a picture in the wrong item fails just as a missing one
  // does. A file may fill several items: Misc\start is in both ILBack 19 and IL_Land 0.
  for (const auto& e : expect)
    EXPECT_EQ(LastPixel((*e.list)[e.index]), SkinPixel(e.file)) << e.file;
  // LoadSkin leaves these slots without a picture, so the numbering of the filled ones has gaps.
  for (int i : {0, 9, 15, 18, 20, 29}) EXPECT_EQ(Width(ILBack[i]), 0) << "ILBack " << i;
  EXPECT_FALSE(ILCRent[0].Transparent);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(ILP[n].Left, 330);
    EXPECT_EQ(ILP[n].Top, 60);
  }
  EXPECT_EQ(IL_Land[kSquareAt90x210].Left, 90) << "a skin never moves the board";
}

TEST_F(SkinTest, AMissingPictureStopsLoadSkinWithItsName) {
  app_.WriteSkin("space", 0);
  app_.WriteSkin("other", 1);
  app_.RemoveFile("Skins/other/Buttons/exit_2.bmp");
  LoadSkinNamed("space");
  try {
    LoadSkinNamed("other");
    FAIL() << "a missing picture was not reported";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("exit_2"), std::string::npos) << e.what();
  }
  // A failed load is not undone. What comes before exit_2 in the load order already shows the new
  // skin, seed 1, and what comes after keeps the old one, seed 0: ILButtons 0 is the new exit_1,
  // ILButtons 2 the old options_1. Changing the load order changes these expectations.
  EXPECT_EQ(LastPixel(ILMisc[5]), SkinPixel("Misc\\back_gnd", 1));
  EXPECT_EQ(LastPixel(ILBack[37]), SkinPixel("Grounds\\8", 1));
  EXPECT_EQ(LastPixel(ILButtons[0]), SkinPixel("Buttons\\exit_1", 1));
  EXPECT_EQ(LastPixel(ILButtons[2]), SkinPixel("Buttons\\options_1", 0));
  EXPECT_EQ(LastPixel(IL_Land[0]), SkinPixel("Misc\\start", 0));
  EXPECT_EQ(LastPixel(ILMoney[0]), SkinPixel("trade\\1000_1", 0));
}

int Pixels(const TScreenItem& item, uint16_t colour) {
  int n = 0;
  for (int i = 0; i < Width(item) * Height(item); ++i) n += item.Prepared.Pixels()[i] == colour;
  return n;
}

// Pixels mostly of one channel (0 red, 1 green): only ink of that colour makes them.
int Inked(const TScreenItem& item, int channel) {
  int n = 0;
  for (int i = 0; i < Width(item) * Height(item); ++i) {
    const uint16_t p = item.Prepared.Pixels()[i];
    // Unpacks RGB565: five bits of red scaled to at most 248, six of green to at most 252. Blue is
    // not looked at.
    const int r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2;
    n += channel == 0 ? r >= 200 && g < 80 : g >= 200 && r < 80;
  }
  return n;
}

// Only a skin marked word-free gets words written on its pictures, in the
// colours its marker names; any other keeps its pictures pixel for pixel.
TEST_F(SkinTest, OnlyAWordFreeSkinGetsWordsInTheColoursItNames) {
  app_.WriteSkin("plain", 0);
  app_.WriteSkin("free", 1);
  // The good lines come first. If the later button or lit line were taken, it could replace the
  // colour set above it. WriteSkin has to run before this, as it creates the folder.
  app_.WriteFile("Skins/free/wordfree.txt", "# words\nbutton 255 0 0\nlit 0 255 0\nbogus 1 2 3\nbutton 300 0 0\nlit 0 0\n");
  const struct { TPictureList* list; int index; const char* file; bool words; } items[] = {
      {&ILButtons, 0, "Buttons\\exit_1", true}, {&ILButtons, 19, "Buttons\\new_2", true},
      {&IL_Land, 0, "Misc\\start", true},       {&IL_Land, 1, "Grounds\\1", false},
      // The trade panel stays as it is: the trade screen writes its words.
      {&ILCC, 3, "cc\\3", true},                {&ILMisc, 16, "Misc\\trade", false},
      {&ILMisc, 5, "Misc\\back_gnd", false},
  };
  LoadSkinNamed("plain");
  EXPECT_FALSE(SkinIsWordFree());
  for (const auto& e : items)
    EXPECT_EQ(Pixels((*e.list)[e.index], SkinPixel(e.file, 0)), Width((*e.list)[e.index]) * Height((*e.list)[e.index]))
        << e.file;
  LoadSkinNamed("free");
  EXPECT_TRUE(SkinIsWordFree());
  for (const auto& e : items) {
    const TScreenItem& item = (*e.list)[e.index];
    // Fewer background pixels than the area means that something was drawn over them; for the
    // items marked false the two numbers must be equal.
    EXPECT_EQ(Pixels(item, SkinPixel(e.file, 1)) < Width(item) * Height(item), e.words) << e.file;
  }
  // Lines that name no colour, or numbers beyond 255, are passed over.
  EXPECT_GT(Inked(ILButtons[0], 0), 0);
  EXPECT_EQ(Inked(ILButtons[0], 1), 0);
  EXPECT_GT(Inked(ILButtons[1], 1), 0) << "a lit face in the lit colour";
}

// A card that names a square shows the name the game has now.
TEST_F(SkinTest, CardFacesShowTheNamesOfTheGameShown) {
  app_.WriteSkin("free", 1);
  // An empty marker file is enough to have words written on the cards.
  app_.WriteFile("Skins/free/wordfree.txt", "");
  // The names must be in place before the load, which already writes them on the cards.
  for (int i = 0; i < 40; ++i) Squares[i].Name = "Sq" + std::to_string(i);
  LoadSkinNamed("free");
  const plat::TPicture naming = ILChance[1].Prepared, plain = ILChance[2].Prepared;
  RefreshCardWords(G);
  EXPECT_EQ(ILChance[1].Prepared.Buffer(), naming.Buffer()) << "no name changed";
  // Card 1 names square 11 and card 2 does not, so the first picture must change and the second
  // must stay as it was.
  Squares[11].Name = "Loaded name";
  RefreshCardWords(G);
  EXPECT_NE(ILChance[1].Prepared.Buffer(), naming.Buffer());
  EXPECT_EQ(ILChance[2].Prepared.Buffer(), plain.Buffer());
}

std::string Lower(const std::string& s) {
  std::string out = s;
  // The cast matters: passing a negative char to std::tolower is undefined behaviour.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

TEST_F(SkinTest, FoldersInAnotherLetterCaseLoad) {
  app_.WriteSkin("Lower", 2, Lower);
  app_.WriteSkin("UPPER", 3, Upper);
  // Both the skin's folder (Lower) and the folders in it (misc for Misc) differ in case from the
  // names asked for. Where the file system is case-sensitive, the loader has to match them without
  // regard to case.
  ASSERT_NO_THROW(LoadSkinNamed("lower"));
  EXPECT_EQ(LastPixel(IL_House[2]), SkinPixel("House\\house_2", 2));
  ASSERT_NO_THROW(LoadSkinNamed("upper"));
  EXPECT_EQ(LastPixel(ILMoney[18]), SkinPixel("trade\\LArrow_1", 3));
}

}  // namespace
