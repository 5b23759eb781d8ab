/*
 * Tests saving, loading and deleting games through the Save folder, and the record codec on its
 * own. Records are built byte by byte at fixed offsets, loaded into the global G and compared
 * field by field, and in the other direction G is saved and its bytes are compared with the
 * expected ones. Tests of refused operations take a snapshot of G first and compare it afterwards,
 * since a refusal must leave the running game as it was. Most range and layout tests start from a
 * valid record and change a few bytes, so a refusal can be traced to those bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "tests/shared_game.h"
#include "app/savegame.h"
#include "codec/savegame_codec.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"
#include "odd_files.h"
#include "save_fixture.h"

namespace {

// A record written byte by byte at the offsets of the file layout, without
// the encoder, so the encoder and decoder are checked against the layout.
struct TRecord {
  // Starts as zeros, so a field that a test does not set reads as 0, false or empty text. The
  // setters use at(), which throws on an offset past the record.
  std::vector<uint8_t> b = std::vector<uint8_t>(kSavedGameSize, 0);

  void U8(size_t at, uint8_t v) { b.at(at) = v; }
  // Stores the low byte first. For example -125 is 0xFFFFFF83 and is written as 83 FF FF FF; the
  // cast to unsigned keeps the shifts free of sign effects.
  void I32(size_t at, int32_t v) {
    const uint32_t u = uint32_t(v);
    for (size_t k = 0; k < 4; ++k) b.at(at + k) = uint8_t(u >> (8 * k));
  }
  // A text is a length byte followed by its characters, with no terminator: "Bob" at offset 72
  // puts 3 at 72 and the letters at 73 to 75. The caller must keep to the field's size, as a
  // longer text runs into the next field.
  void Text(size_t at, const std::string& s) {
    b.at(at) = uint8_t(s.size());
    for (size_t k = 0; k < s.size(); ++k) b.at(at + 1 + k) = uint8_t(s[k]);
  }
  // Squares take 72 bytes each from offset 0, so square 5 starts at 360 and the 40 squares end at
  // 2880, where the players begin.
  static size_t Square(int i) { return 72 * size_t(i); }
  // Seats count from 1 and take 36 bytes each: player 2 starts at 2916, and the fourth seat ends
  // at 3024, where the turn variables begin.
  static size_t Player(int p) { return 2880 + 36 * size_t(p - 1); }
};

// The smallest valid record: two players with tokens, player 1 to move.
TRecord MinimalRecord() {
  TRecord r;
  // The player count comes first; the current player must lie within it, and both seats that take
  // part need a token other than 0.
  r.U8(3027, 2);
  r.I32(3036, 1);
  r.U8(TRecord::Player(1) + 24, 1);
  r.U8(TRecord::Player(2) + 24, 2);
  return r;
}

// A game in mid-turn, with every kind of field set.
TRecord GoldenRecord() {
  TRecord r;
  // Square 1: a street owned by player 2 with three houses.
  r.Text(TRecord::Square(1) + 0, "Bob");
  // The name's length byte is at +11 and its 20 characters reach to +31, right before the price at
  // +32. OwnerName before it has a length byte and 10 characters.
  r.Text(TRecord::Square(1) + 11, "Mercury");
  r.I32(TRecord::Square(1) + 32, 60);
  // The six rents become 2, 12, 22, 32, 42 and 52 at +36 to +56; as they all differ, a swapped or
  // shifted rent shows.
  for (int k = 0; k < 6; ++k) r.I32(TRecord::Square(1) + 36 + 4 * size_t(k), 2 + 10 * k);
  r.I32(TRecord::Square(1) + 60, 50);
  r.U8(TRecord::Square(1) + 64, 2);
  r.U8(TRecord::Square(1) + 65, 3);
  r.U8(TRecord::Square(1) + 67, 1);
  // Square 5: a mortgaged starport of player 1.
  r.Text(TRecord::Square(5) + 0, "Ann");
  // Exactly 20 characters, so the text fills its field up to the last byte.
  r.Text(TRecord::Square(5) + 11, "Twenty characters!!!");
  r.I32(TRecord::Square(5) + 32, 200);
  r.U8(TRecord::Square(5) + 64, 1);
  r.U8(TRecord::Square(5) + 67, 1);
  r.U8(TRecord::Square(5) + 70, 1);
  r.U8(TRecord::Square(5) + 71, 1);
  // Square 12: the electro utility, unowned.
  r.I32(TRecord::Square(12) + 32, 150);
  r.U8(TRecord::Square(12) + 66, 1);
  // Square 30: never for sale.
  r.U8(TRecord::Square(30) + 67, 1);
  r.U8(TRecord::Square(30) + 68, 1);
  // Players.
  r.U8(TRecord::Player(1) + 0, 1);
  r.Text(TRecord::Player(1) + 1, "Ann");
  r.I32(TRecord::Player(1) + 16, 7);
  // A debt, which shows that money is read as a signed number.
  r.I32(TRecord::Player(1) + 20, -125);
  r.U8(TRecord::Player(1) + 24, 4);
  r.I32(TRecord::Player(1) + 28, 5);
  r.U8(TRecord::Player(2) + 0, 0);
  r.Text(TRecord::Player(2) + 1, "Bob");
  r.I32(TRecord::Player(2) + 16, 10);
  r.I32(TRecord::Player(2) + 20, 2480);
  r.U8(TRecord::Player(2) + 24, 6);
  r.U8(TRecord::Player(2) + 25, 1);
  r.U8(TRecord::Player(2) + 32, 1);
  r.U8(TRecord::Player(2) + 33, 1);
  r.U8(TRecord::Player(2) + 34, 2);
  r.U8(TRecord::Player(3) + 0, 1);
  r.Text(TRecord::Player(3) + 1, "Cleo");
  r.I32(TRecord::Player(3) + 16, 39);
  r.I32(TRecord::Player(3) + 20, 1500);
  r.U8(TRecord::Player(3) + 24, 3);
  // Seat 4 is outside this game of three but is stored all the same; its token stays 0.
  r.Text(TRecord::Player(4) + 1, "Unused");
  r.I32(TRecord::Player(4) + 20, 1500);
  // Turn variables.
  r.U8(3024, 3);
  r.U8(3025, 4);
  r.U8(3026, 7);
  r.U8(3027, 3);
  r.U8(3028, 1);
  r.I32(3032, 350);
  r.I32(3036, 1);
  // Sets the first and last of the eight GroupBuildable flags, at 3040 and 3047, so that a block
  // read one byte off is noticed.
  r.U8(3040 + 0, 1);
  r.U8(3040 + 7, 1);
  r.I32(3052, 7);
  r.U8(3056, 0);
  r.U8(3057, 1);
  // Chest deck: card 4 showing, cards 2 and 4 used; chance deck: 10 used.
  r.I32(3060, 4);
  // The ten Used flags follow the four bytes of Current, and card c sits at +4 + (c - 1): card 2
  // at +5 and card 4 at +7.
  r.U8(3060 + 4 + 1, 1);
  r.U8(3060 + 4 + 3, 1);
  r.I32(3076, 0);
  r.U8(3076 + 4 + 9, 1);
  // Enabled: Kocka, BuyLand, Pay, Wait, Card, Next; then Visible.
  const uint8_t enabled[6] = {0, 1, 1, 0, 1, 0};
  // Across the six buttons the two arrays hold all four combinations of enabled and visible, so
  // swapping the blocks at 3092 and 3098 would fail the checks.
  const uint8_t visible[6] = {0, 1, 0, 1, 0, 1};
  for (size_t k = 0; k < 6; ++k) {
    r.U8(3092 + k, enabled[k]);
    r.U8(3098 + k, visible[k]);
  }
  return r;
}

// Checks G against the values GoldenRecord writes; change the two together. It serves the tests
// that load the plain record as well as those that add noise or trailing bytes.
void ExpectGoldenState() {
  const TSquare& s1 = G.Squares[1];
  EXPECT_EQ(s1.OwnerName, "Bob");
  EXPECT_EQ(s1.Name, "Mercury");
  EXPECT_EQ(s1.Price, 60);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(s1.Rent[k], 2 + 10 * k);
  EXPECT_EQ(s1.HouseCost, 50);
  EXPECT_EQ(s1.Owner, 2);
  EXPECT_EQ(s1.Houses, 3);
  EXPECT_TRUE(s1.Sold);
  EXPECT_FALSE(s1.Mortgaged);
  const TSquare& s5 = G.Squares[5];
  EXPECT_EQ(s5.OwnerName, "Ann");
  EXPECT_EQ(s5.Name, "Twenty characters!!!");
  EXPECT_TRUE(s5.IsStarport);
  EXPECT_TRUE(s5.Mortgaged);
  EXPECT_FALSE(s5.IsUtility);
  EXPECT_TRUE(G.Squares[12].IsUtility);
  EXPECT_EQ(G.Squares[12].Price, 150);
  EXPECT_TRUE(G.Squares[30].NotForSale);
  EXPECT_TRUE(G.Squares[30].Sold);
  EXPECT_TRUE(G.Squares[0].Name.Empty());

  const TPlayer& ann = G.Players[1];
  EXPECT_TRUE(ann.IsHuman);
  EXPECT_EQ(ann.Name, "Ann");
  EXPECT_EQ(ann.Position, 7);
  EXPECT_EQ(ann.Money, -125);
  EXPECT_EQ(ann.Token, 4);
  EXPECT_EQ(ann.Reserve, 5);
  const TPlayer& bob = G.Players[2];
  EXPECT_FALSE(bob.IsHuman);
  EXPECT_EQ(bob.Position, 10);
  EXPECT_EQ(bob.Money, 2480);
  EXPECT_EQ(bob.Token, 6);
  EXPECT_TRUE(bob.Bankrupt);
  EXPECT_TRUE(bob.InJail);
  EXPECT_TRUE(bob.HasJailCard);
  EXPECT_EQ(bob.JailTurns, 2);
  EXPECT_EQ(G.Players[3].Name, "Cleo");
  EXPECT_EQ(G.Players[3].Position, 39);
  EXPECT_EQ(G.Players[4].Name, "Unused");
  // Token 0 is kept for the seat that takes no part.
  EXPECT_EQ(G.Players[4].Token, 0);

  EXPECT_EQ(G.Die1, 3);
  EXPECT_EQ(G.Die2, 4);
  EXPECT_EQ(G.DiceTotal, 7);
  EXPECT_EQ(G.PlayerCount, 3);
  EXPECT_TRUE(G.MoveBackwards);
  EXPECT_EQ(G.ParkingPot, 350);
  EXPECT_EQ(G.CurrentPlayer, 1);
  const bool groups[8] = {true, false, false, false, false, false, false, true};
  for (int g = 0; g < 8; ++g) EXPECT_EQ(G.GroupBuildable[g], groups[g]) << g;
  EXPECT_EQ(G.MoveTarget, 7);
  EXPECT_FALSE(G.Moving);
  EXPECT_TRUE(G.CardMove);
  EXPECT_EQ(G.ChestDeck.Current, 4);
  // Used is indexed by card number from 1, while the record's flags start at offset 0 of their
  // block.
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(G.ChestDeck.Used[c], c == 2 || c == 4) << c;
  EXPECT_EQ(G.ChanceDeck.Current, 0);
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(G.ChanceDeck.Used[c], c == 10) << c;

  EXPECT_FALSE(G.BBKocka.Enabled);
  EXPECT_FALSE(G.BBKocka.Visible);
  EXPECT_TRUE(G.BBBuyLand.Enabled);
  EXPECT_TRUE(G.BBBuyLand.Visible);
  EXPECT_TRUE(G.BBPay.Enabled);
  EXPECT_FALSE(G.BBPay.Visible);
  EXPECT_FALSE(G.BBWait.Enabled);
  EXPECT_TRUE(G.BBWait.Visible);
  EXPECT_TRUE(G.BBCard.Enabled);
  EXPECT_FALSE(G.BBCard.Visible);
  EXPECT_FALSE(G.BBNext.Enabled);
  EXPECT_TRUE(G.BBNext.Visible);

  // The record has no bytes for these two; the load itself must switch to the board and mark a
  // game as running.
  EXPECT_EQ(G.ScreenState, kBoardScreen);
  EXPECT_FALSE(G.NoGame);
}

// A snapshot of everything a load may change, to show a refused load changed nothing.
struct TSnapshot {
  std::vector<uint8_t> record;
  int32_t screen;
  bool noGame;
  static TSnapshot Take() { return {EncodeSavedGame(G), G.ScreenState, G.NoGame}; }
  // Compares the members one by one, so a single changed byte in the record makes two snapshots
  // differ.
  bool operator==(const TSnapshot&) const = default;
};

// A game worth saving: a few seats and squares off their defaults.
void SetUpSomeGame() {
  // Leaves seats 3 and 4 and most squares alone, which keeps the result a valid two-player game
  // that can be saved and loaded back.
  G.PlayerCount = 2;
  G.CurrentPlayer = 2;
  G.Players[1].Name = "Ann";
  G.Players[1].Token = 1;
  G.Players[1].Money = 900;
  G.Players[2].Name = "Bob";
  G.Players[2].Token = 5;
  G.Players[2].Position = 12;
  G.Squares[3].Name = "Venus";
  G.Squares[3].Owner = 1;
  G.Squares[3].OwnerName = "Ann";
  G.NoGame = false;
}

using SaveGameTest = AppDirTest;

// The comparison is exact, dot and case included: "mysav" lacks the dot and becomes "mysav.sav",
// and "game2.SAV" becomes "game2.SAV.sav".
TEST_F(SaveGameTest, NameGetsSavExtensionUnlessItEndsExactlyWithIt) {
  SetUpSomeGame();
  const std::pair<const char*, const char*> cases[] = {
      {"game1", "game1.sav"}, {"game1.sav", "game1.sav"}, {"mysav", "mysav.sav"},
      {"game2.SAV", "game2.SAV.sav"}, {".sav", ".sav"}, {"my game", "my game.sav"},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(SaveGame(G, name), file);
    EXPECT_EQ(std::filesystem::file_size(dir / "Save" / file), kSavedGameSize) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "Save" / "game1.sav.sav"));
}

TEST_F(SaveGameTest, NamesReachingOutsideTheSaveFolderAreRefused) {
  SetUpSomeGame();
  // Files that a name getting through could overwrite or delete: "..\x.sav" points at the first
  // one, and the list taken below shows whether a file came or went.
  WriteFile(dir / "x.sav", std::string("keep"));
  WriteFile(dir / "Save" / "b.sav", std::string("keep"));
  const std::vector<std::string> before = AllFiles();
  const std::pair<std::string, const char*> cases[] = {
      {"", "empty"},
      {"../x", "separator"},
      {"..\\x.sav", "separator"},
      {"a/b", "separator"},
      {"a\\b", "separator"},
      {"/abs", "separator"},
      {"C:x", "colon"},
      {"..", "\"..\""},
      {std::string("a\x01" "b"), "control"},
      {std::string("a\nb"), "control"},
      {std::string("a\0b", 3), "control"},
      {"a\x7f", "control"},
  };
  for (const auto& [name, reason] : cases) {
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type. Saving, deleting and loading must all apply the same name rules.
    for (auto* op : {+[](const std::string& n) { SaveGame(G, n); },
                     +[](const std::string& n) { DeleteSavedGame(n); },
                     +[](const std::string& n) { LoadGame(G, n); }}) {
      try {
        op(name);
        ADD_FAILURE() << "accepted \"" << name << '"';
      } catch (const TFileError& e) {
        // Checking the reason matters because a missing file would raise TFileError too, and the
        // test would then pass without the name being refused.
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
      }
    }
    EXPECT_FALSE(SaveNameProblem(name).empty());
  }
  EXPECT_EQ(AllFiles(), before);
  // A load that went through would have switched to the board.
  EXPECT_EQ(G.ScreenState, kTitleScreen);
}

TEST_F(SaveGameTest, DeleteRemovesOnlyTheNamedFile) {
  SetUpSomeGame();
  SaveGame(G, "one");
  SaveGame(G, "two");
  DeleteSavedGame("one.sav");
  EXPECT_FALSE(std::filesystem::exists(dir / "Save" / "one.sav"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Save" / "two.sav"));
  // The file is already gone, and deleting a missing one is an error rather than a silent success.
  EXPECT_THROW(DeleteSavedGame("one.sav"), TFileError);
}

TEST_F(SaveGameTest, SaveIntoMissingFolderFailsAndGameStays) {
  SetUpSomeGame();
  // Plain remove is enough as the folder is still empty. SaveGame must report the missing folder,
  // not create it.
  std::filesystem::remove(dir / "Save");
  const TSnapshot before = TSnapshot::Take();
  EXPECT_THROW(SaveGame(G, "game1"), TFileError);
  EXPECT_EQ(TSnapshot::Take(), before);
}

// A name whose path is no regular file is neither written nor read: it stays
// as it was, and so does the game.
TEST_F(SaveGameTest, WhatIsNoRegularFileIsNeitherSavedOverNorLoaded) {
  const oddfiles::TNoHang bounded;
  SetUpSomeGame();
  const TSnapshot game = TSnapshot::Take();
  const std::filesystem::path save = dir / "Save" / "game1.sav", aside = dir / "aside";
  for (const oddfiles::TOddFile& odd : oddfiles::OddFiles()) {
    SCOPED_TRACE(odd.what);
    // Clears what the previous round left, which may be a folder, so remove_all is used where
    // remove could fail.
    std::filesystem::remove_all(save);
    std::filesystem::remove_all(aside);
    std::filesystem::create_directory(aside);
    if (!odd.make(save, aside)) continue;  // no device node without root
    const std::string before = oddfiles::Shape(save);
    // The message shows the path with a backslash whatever separator the platform uses, and the
    // whole text is compared.
    const std::string reason = odd.folder ? "Save\\game1.sav: is a folder, not a file"
                                          : "Save\\game1.sav: is not a regular file";
    const std::function<void()> uses[] = {[] { SaveGame(G, "game1"); }, [] { LoadGame(G, "game1.sav"); }};
    for (const auto& use : uses) {
      try {
        use();
        ADD_FAILURE() << "no error";
      } catch (const TFileError& e) {
        EXPECT_EQ(std::string(e.what()), reason);
      }
      // Checked after each use, so a change is blamed on the save or the load that made it.
      EXPECT_EQ(oddfiles::Shape(save), before);
      EXPECT_EQ(TSnapshot::Take(), game);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Save" / "game1.sav.json"));
  }
}

TEST_F(SaveGameTest, GoldenRecordLoadsIntoExactlyThatState) {
  WriteFile(dir / "Save" / "golden.sav", GoldenRecord().b);
  LoadGame(G, "golden.sav");
  ExpectGoldenState();
  // Three players take part, so seat 4 gets no token on the board, while seat 2 is placed although
  // it is bankrupt.
  EXPECT_EQ(view.Placed, (std::vector<int>{1, 2, 3}));
}

// Byte equality holds because the golden record has zeros in its unused bytes; the next test
// covers a record where they are not zero.
TEST_F(SaveGameTest, LoadThenSaveGivesTheIdenticalFile) {
  const std::vector<uint8_t> golden = GoldenRecord().b;
  WriteFile(dir / "Save" / "golden.sav", golden);
  LoadGame(G, "golden.sav");
  SaveGame(G, "again");
  EXPECT_EQ(ReadFile(dir / "Save" / "again.sav"), std::string(golden.begin(), golden.end()));
}

TEST_F(SaveGameTest, MeaninglessBytesAreIgnoredAndWrittenAsZero) {
  TRecord r = GoldenRecord();
  // Alignment, unused and reserved bytes, and text bytes past their length.
  for (int i = 0; i < 40; ++i) {
    r.U8(TRecord::Square(i) + 69, 0xAA);
    // This is the last character byte of OwnerName, and the longest owner name here has three
    // letters, so the byte carries no text.
    r.U8(TRecord::Square(i) + 10, 0xAA);  // beyond OwnerName's length (at most 3 here)
    // Square 5 is left out because its 20-character name really uses byte +31.
    r.U8(TRecord::Square(i) + 31, i == 5 ? r.b[TRecord::Square(i) + 31] : 0xAA);
  }
  // Bytes 12 to 15 lie between the name and Position at +16, 26 and 27 before Reserve at +28, and
  // 35 ends the seat.
  for (int p = 1; p <= 4; ++p)
    for (size_t at : {12, 13, 14, 15, 26, 27, 35}) r.U8(TRecord::Player(p) + at, 0xAA);
  // Gaps between fields: for example the chest flags end at 3073, and 3074 and 3075 fill up to the
  // chance deck at 3076.
  for (size_t at : {3029, 3030, 3031, 3048, 3049, 3050, 3051, 3058, 3059, 3074, 3075, 3090, 3091})
    r.U8(at, 0xAA);
  WriteFile(dir / "Save" / "noisy.sav", r.b);
  LoadGame(G, "noisy.sav");
  ExpectGoldenState();
  SaveGame(G, "clean");
  const std::vector<uint8_t> golden = GoldenRecord().b;
  EXPECT_EQ(ReadFile(dir / "Save" / "clean.sav"), std::string(golden.begin(), golden.end()));
}

TEST_F(SaveGameTest, FileLengthDecidesLoadOrRefusal) {
  std::vector<uint8_t> bytes = GoldenRecord().b;
  const TSnapshot before = TSnapshot::Take();

  // One byte short of a full record is already too little.
  WriteFile(dir / "Save" / "short.sav", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
  EXPECT_THROW(LoadGame(G, "short.sav"), TFileError);
  WriteFile(dir / "Save" / "empty.sav", std::string());
  EXPECT_THROW(LoadGame(G, "empty.sav"), TFileError);
  EXPECT_THROW(LoadGame(G, "missing.sav"), TFileError);
  EXPECT_EQ(TSnapshot::Take(), before);
  EXPECT_TRUE(view.Placed.empty());

  // Extra bytes after a full record do not matter: the load reads the record and ignores the rest.
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF});
  WriteFile(dir / "Save" / "long.sav", bytes);
  LoadGame(G, "long.sav");
  ExpectGoldenState();

  // Without a fresh state the golden values from the long file would still be in G, and the last
  // check would prove nothing.
  Reset();
  WriteFile(dir / "Save" / "exact.sav", GoldenRecord().b);
  LoadGame(G, "exact.sav");
  ExpectGoldenState();
}

TEST_F(SaveGameTest, EncoderWritesTheLayout) {
  SetUpSomeGame();
  G.ChanceDeck.Current = 9;
  G.ChanceDeck.Used[10] = true;
  // The braces give Visible first and Enabled second, while the record stores the Enabled block
  // before the Visible one.
  G.BBNext = {true, false};
  G.MoveTarget = 33;
  const std::vector<uint8_t> b = EncodeSavedGame(G);
  ASSERT_EQ(b.size(), kSavedGameSize);
  EXPECT_EQ(b[3027], 2);
  EXPECT_EQ(b[3036], 2);
  EXPECT_EQ(b[3052], 33);
  // 900 is 0x384, so the low byte is 0x84 and the next one 3.
  EXPECT_EQ(b[TRecord::Player(1) + 20], 900 & 0xFF);
  EXPECT_EQ(b[TRecord::Player(1) + 21], 900 >> 8);
  EXPECT_EQ(b[TRecord::Player(2) + 24], 5);
  EXPECT_EQ(b[TRecord::Player(2) + 16], 12);
  // The length 5 sits at +11 and the letters of "Venus" start at +12.
  EXPECT_EQ(b[TRecord::Square(3) + 11], 5);
  EXPECT_EQ(std::memcmp(&b[TRecord::Square(3) + 12], "Venus", 5), 0);
  EXPECT_EQ(b[TRecord::Square(3) + 64], 1);
  EXPECT_EQ(b[3076], 9);
  EXPECT_EQ(b[3076 + 4 + 9], 1);
  EXPECT_EQ(b[3092 + 5], 0);  // BBNext.Enabled
  EXPECT_EQ(b[3098 + 5], 1);  // BBNext.Visible
  EXPECT_EQ(b[3098 + 0], 1);  // BBKocka.Visible at start-up
}

// Each case breaks one field of an otherwise valid record, and the error must name that field. The
// values mostly lie just outside the range, so a limit that is off by one shows up.
TEST(DecodeSavedGame, RefusesEveryValueOutOfRange) {
  struct Case { const char* what; size_t at; int32_t value; bool wide; };
  const size_t p1 = TRecord::Player(1), p2 = TRecord::Player(2), p4 = TRecord::Player(4);
  const size_t s0 = TRecord::Square(0), s39 = TRecord::Square(39);
  const Case cases[] = {
      {"PlayerCount", 3027, 1, false},
      {"PlayerCount", 3027, 5, false},
      {"PlayerCount", 3027, -2, false},
      {"CurrentPlayer", 3036, 0, true},
      {"CurrentPlayer", 3036, 3, true},  // beyond PlayerCount 2
      {"CurrentPlayer", 3036, -1, true},
      {"player 1 Position", p1 + 16, -1, true},
      {"player 1 Position", p1 + 16, 40, true},
      {"player 4 Position", p4 + 16, 1000000, true},
      {"MoveTarget", 3052, 40, true},
      {"MoveTarget", 3052, -1, true},
      {"player 1 Token", p1 + 24, 0, false},
      {"player 2 Token", p2 + 24, 7, false},
      {"player 4 Token", p4 + 24, -1, false},
      {"square 0 Owner", s0 + 64, 5, false},
      {"square 39 Owner", s39 + 64, -1, false},
      {"square 0 Houses", s0 + 65, 6, false},
      {"square 39 Houses", s39 + 65, -1, false},
      {"ChestDeck Current", 3060, 11, true},
      {"ChanceDeck Current", 3076, -1, true},
      {"square 0 OwnerName", s0 + 0, 11, false},
      {"square 39 Name", s39 + 11, 21, false},
      {"player 2 Name", p2 + 1, 11, false},
      {"player 1 IsHuman", p1 + 0, 2, false},
      {"player 4 InJail", p4 + 32, 255, false},
      {"square 7 Mortgaged", TRecord::Square(7) + 71, 2, false},
      {"square 12 IsUtility", TRecord::Square(12) + 66, 2, false},
      {"Moving", 3056, 2, false},
      {"CardMove", 3057, 2, false},
      {"MoveBackwards", 3028, 2, false},
      {"GroupBuildable[7]", 3047, 2, false},
      {"ChanceDeck Used[10]", 3076 + 13, 2, false},
      {"BBKocka Enabled", 3092, 2, false},
      {"BBNext Visible", 3103, 2, false},
      {"Die1", 3024, 7, false},
      {"Die2", 3025, 200, false},
      {"DiceTotal", 3026, 13, false},
      {"DiceTotal", 3026, -1, false},
      // Amounts beyond what a game can reach overflow the next payment.
      {"player 1 Money", p1 + 20, kMoneyLimit + 1, true},
      {"player 2 Money", p2 + 20, -kMoneyLimit - 1, true},
      {"player 4 Money", p4 + 20, INT32_MIN, true},
      {"ParkingPot", 3032, -1, true},
      {"ParkingPot", 3032, INT32_MAX, true},
      {"square 0 Price", s0 + 32, -1, true},
      {"square 39 Price", s39 + 32, kSquareAmountLimit + 1, true},
      {"square 0 Rent[0]", s0 + 36, -1, true},
      {"square 39 Rent[5]", s39 + 56, kSquareAmountLimit + 1, true},
      {"square 39 HouseCost", s39 + 60, INT32_MAX, true},
  };
  for (const Case& c : cases) {
    TRecord r = MinimalRecord();
    // wide selects a four-byte field over a single byte. A negative value in a narrow field is
    // stored as its unsigned byte, -2 as 254.
    if (c.wide) r.I32(c.at, c.value); else r.U8(c.at, uint8_t(c.value));
    TSavedGame out;
    std::string error;
    EXPECT_FALSE(DecodeSavedGame(r.b.data(), r.b.size(), out, error)) << c.what << " " << c.value;
    EXPECT_NE(error.find(c.what), std::string::npos) << error;
  }
  // The edges of each range are accepted.
  TRecord r = MinimalRecord();
  // Raised to 4 first, as CurrentPlayer 4 and Owner 4 below are valid only in a game of four.
  r.U8(3027, 4);
  r.I32(3036, 4);
  for (int p = 1; p <= 4; ++p) {
    r.I32(TRecord::Player(p) + 16, 39);
    // With four players seats 3 and 4 need a token as well. All four hold 6 here, so a shared
    // token is no reason to refuse.
    r.U8(TRecord::Player(p) + 24, 6);
  }
  r.I32(3052, 39);
  r.U8(TRecord::Square(1) + 64, 4);  // a street: it can be owned and built on
  r.U8(TRecord::Square(1) + 65, 5);
  r.I32(3060, 10);
  r.Text(s0, "ten chars!");
  r.Text(s0 + 11, "exactly twenty chars");
  r.U8(3024, 6);
  // Accepted with Die1 at 6 and Die2 at 0: the total is checked against its own range, not against
  // the dice.
  r.U8(3026, 12);
  // Money is limited in both directions; the cases above refuse one more than the limit and one
  // less than its negative.
  r.I32(TRecord::Player(1) + 20, kMoneyLimit);
  r.I32(TRecord::Player(2) + 20, -kMoneyLimit);
  r.I32(3032, kMoneyLimit);
  r.I32(s39 + 32, kSquareAmountLimit);
  r.I32(s39 + 56, kSquareAmountLimit);
  r.I32(s39 + 60, kSquareAmountLimit);
  TSavedGame out;
  std::string error;
  EXPECT_TRUE(DecodeSavedGame(r.b.data(), r.b.size(), out, error)) << error;
}

TEST(DecodeSavedGame, SeatsNotTakingPartMayKeepTokenZero) {
  const TRecord r = MinimalRecord();  // seats 3 and 4 hold token 0
  TSavedGame out;
  std::string error;
  EXPECT_TRUE(DecodeSavedGame(r.b.data(), r.b.size(), out, error)) << error;
  // The same bytes with a size one short are refused, and so is a null pointer with size 0.
  EXPECT_FALSE(DecodeSavedGame(r.b.data(), kSavedGameSize - 1, out, error));
  EXPECT_FALSE(DecodeSavedGame(nullptr, 0, out, error));
}

TEST_F(SaveGameTest, InvalidRecordChangesNothing) {
  SetUpSomeGame();
  // A screen other than the board, so a load that switched screens before finding the bad value
  // would be noticed.
  G.ScreenState = kTradeScreen;
  const TSnapshot before = TSnapshot::Take();
  TRecord r = GoldenRecord();
  r.U8(TRecord::Square(39) + 65, 9);  // the very last square, after all else was read
  WriteFile(dir / "Save" / "bad.sav", r.b);
  try {
    LoadGame(G, "bad.sav");
    ADD_FAILURE() << "accepted";
  } catch (const TFileError& e) {
    // The message must name both the file and the field at fault.
    EXPECT_NE(std::string(e.what()).find("bad.sav"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("square 39 Houses"), std::string::npos) << e.what();
  }
  EXPECT_EQ(TSnapshot::Take(), before);
  EXPECT_TRUE(view.Placed.empty());
}

TEST_F(SaveGameTest, TwoPlayerGameStoresFourSeatsAndPlacesTwoTokens) {
  SetUpSomeGame();
  G.Players[3].Name = "Spare";
  G.Players[4].Money = 1234;
  SaveGame(G, "pair");
  // Clears the game that was just saved, so the values checked below can only come from the file.
  Reset();
  LoadGame(G, "pair.sav");
  EXPECT_EQ(G.PlayerCount, 2);
  EXPECT_EQ(G.CurrentPlayer, 2);
  EXPECT_EQ(G.Players[3].Name, "Spare");
  EXPECT_EQ(G.Players[4].Money, 1234);
  EXPECT_EQ(G.Squares[3].Name, "Venus");
  EXPECT_EQ(view.Placed, (std::vector<int>{1, 2}));
}

// Things a load does not store stay as they were.
TEST_F(SaveGameTest, LoadKeepsWhatTheFileDoesNotHold) {
  WriteFile(dir / "Save" / "golden.sav", GoldenRecord().b);
  // The values from here to BBTrade belong to fields the record does not hold; a load that reset
  // the whole state would lose them.
  G.SkinName = "neon";
  G.StartMoney = 2000;
  G.BoardCoords[7] = {3, 4};
  G.BB_OK = {false, false};
  G.BBTrade = {true, false};
  LoadGame(G, "golden.sav");
  EXPECT_EQ(G.SkinName, "neon");
  EXPECT_EQ(G.StartMoney, 2000);
  EXPECT_EQ(G.BoardCoords[7].X, 3);
  EXPECT_FALSE(G.BB_OK.Visible);
  // Only Enabled is checked, because a load works out Visible anew from the turn.
  EXPECT_FALSE(G.BBTrade.Enabled);
}

// Trade is not stored but follows from the turn: hidden while a card is shown
// or walks. A load kept the old game's flag, and a card on display there hid
// Trade in a loaded game without one, where a person in debt needs it.
TEST_F(SaveGameTest, TradeShowsAsTheLoadedTurnHasIt) {
  struct Case { const char* what; int32_t chestCard; bool moving, cardMove, trade; };
  const Case cases[] = {
      {"a card on display", 4, false, false, false},
      {"a card's walk", 0, true, true, false},
      {"a throw's walk", 0, true, false, true},
      {"no card", 0, false, false, true},
  };
  for (const Case& c : cases) {
    TRecord r = GoldenRecord();
    // Overwrites the golden record's card 4 and its CardMove flag, so each case alone decides
    // whether a card is shown or walks.
    r.I32(3060, c.chestCard);
    r.U8(3056, c.moving);
    r.U8(3057, c.cardMove);
    WriteFile(dir / "Save" / "trade.sav", r.b);
    // Both old values are tried: the result must follow from the record and not from what the
    // running game showed.
    for (bool before : {true, false}) {
      G.BBTrade.Visible = before;
      LoadGame(G, "trade.sav");
      EXPECT_EQ(G.BBTrade.Visible, c.trade) << c.what << ", shown before: " << before;
    }
  }
}

TEST_F(SaveGameTest, WalkInProgressIsRestoredAndContinues) {
  SetUpSomeGame();
  G.CurrentPlayer = 1;
  G.Players[1].Position = 2;
  // Saved in the middle of a walk from square 2 to square 6, the sum of the dice 1 and 3, with the
  // buttons set to values that the load must bring back.
  G.Moving = true;
  G.MoveTarget = 6;
  G.Die1 = 1;
  G.Die2 = 3;
  G.DiceTotal = 4;
  G.BBKocka = {false, true};
  G.BBNext = {true, false};
  SaveGame(G, "walking");

  Reset();
  LoadGame(G, "walking.sav");
  EXPECT_TRUE(G.Moving);
  EXPECT_EQ(G.MoveTarget, 6);
  EXPECT_EQ(G.Players[1].Position, 2);
  EXPECT_FALSE(G.BBKocka.Visible);
  EXPECT_TRUE(G.BBNext.Visible);

  TTimerTable timers;
  {
    TServicesScope scope({.Timers = &timers});
    // The limit of ten steps ends the loop if the walk never stops; the check below then fails
    // instead of the test hanging.
    for (int step = 0; step < 10 && G.Moving; ++step) WalkStep(G);
  }
  EXPECT_FALSE(G.Moving);
  EXPECT_EQ(G.Players[1].Position, 6);
}

}  // namespace

// A computer press pending in the game that was running must not act on the
// loaded one.
TEST_F(SaveGameTest, LoadDropsPendingComputerActions) {
  SetUpSomeGame();
  // Saved before the pending action and the timers are set up, so these exist only in the running
  // game.
  SaveGame(G, "calm");
  TTimerTable timers;
  // The scope must be open before LoadGame so that the load works on this timer table.
  TServicesScope scope({.Timers = &timers});
  G.ComputerAction = kActNext;
  G.BuildLevel = 3;
  for (TimerId t : {TimerId::TimerComputer, TimerId::Timer_Build, TimerId::Timer_Mortgage,
                    TimerId::Timer_Propose})
    timers.SetEnabled(t, true);
  LoadGame(G, "calm.sav");
  EXPECT_EQ(G.ComputerAction, kActNone);
  // -1 stands for no building in progress, so the 3 set above must not survive the load.
  EXPECT_EQ(G.BuildLevel, -1);
  EXPECT_FALSE(timers.Enabled(TimerId::TimerComputer));
  EXPECT_FALSE(timers.Enabled(TimerId::Timer_Build));
  EXPECT_FALSE(timers.Enabled(TimerId::Timer_Mortgage));
  EXPECT_FALSE(timers.Enabled(TimerId::Timer_Propose));
  // The load must not simply stop all timers: DXTimer has to be on afterwards for the loaded game.
  EXPECT_TRUE(timers.Enabled(TimerId::DXTimer));
}
