// The side file beside a saved game: the log and statistics come back with
// the record, which stays as it was; whatever is wrong with the side file
// starts it afresh and never fails the load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "app/recordjson.h"
#include "app/savegame.h"
#include "codec/savegame_codec.h"
#include "app/sidefile.h"
#include "odd_files.h"
#include "platform/report.h"
#include "save_fixture.h"

namespace {

struct SideFileTest : AppDirTest {
  TGameLog log;
  TGameStats stats;
  std::vector<TSideSectionHandle> sections = AddRecordSections(G, log, stats);
  std::vector<std::string> reports;

  void SetUp() override {
    AppDirTest::SetUp();
    G.PlayerCount = 2;
    for (int p = 1; p <= 2; ++p) G.Players[p].Token = int8_t(p);
    plat::SetErrorSink([this](const std::string& m, QWidget*) { reports.push_back(m); });
  }
  void TearDown() override {
    plat::SetErrorSink({});
    AppDirTest::TearDown();
  }
  // A log of two lines and statistics of a turn with a rent.
  void PlaySome() {
    stats.Reset(G);
    log.Add("Ann's turn");
    log.Add("Ann pays Bob 4 rent for Ashfall");
    stats.Note(G, {.Kind = TEventKind::TurnStarts, .Player = 1});
    stats.Note(G, {.Kind = TEventKind::Rent, .Player = 1, .Other = 2, .Square = 3, .Amount = 4});
  }
};

TEST_F(SideFileTest, SaveAndLoadKeepBothBesideTheUnchangedRecord) {
  PlaySome();
  SaveGame(G, "game1");
  EXPECT_EQ(AllFiles(), (std::vector<std::string>{"Save/game1.sav", "Save/game1.sav.json"}));
  EXPECT_EQ(ReadFile(dir / "Save" / "game1.sav").size(), kSavedGameSize);
  const std::string record = ReadFile(dir / "Save" / "game1.sav");
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.end()), EncodeSavedGame(G));

  log.Add("Bob's turn");
  stats.Note(G, {.Kind = TEventKind::TurnStarts, .Player = 2});
  LoadGame(G, "game1.sav");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Ann's turn", "Ann pays Bob 4 rent for Ashfall"}));
  EXPECT_EQ(stats.Turns, 1);
  EXPECT_EQ(stats.Samples.size(), 2u);
  EXPECT_EQ(stats.Players[2].RentReceived, 4);
  EXPECT_EQ(stats.BestSquare(2), 3);
  EXPECT_TRUE(reports.empty());

  // The start-up sweep keeps the side file and removes its killed temporaries;
  // deleting the save deletes both.
  WriteFile(dir / "Save" / "game1.sav.json.Ab12Cd", "{");
  SweepInterruptedSaves();
  EXPECT_EQ(AllFiles(), (std::vector<std::string>{"Save/game1.sav", "Save/game1.sav.json"}));
  DeleteSavedGame("game1.sav");
  EXPECT_TRUE(AllFiles().empty());
}

// Nothing usable beside the record: a fresh log and statistics, and the
// player told only when a file is there but unreadable.
TEST_F(SideFileTest, WhateverIsBesideTheRecordTheLoadGoesOn) {
  struct Case {
    const char* what;
    void (*spoil)(const std::filesystem::path& side);
    bool reported;
  };
  const Case cases[] = {
      {"none (an older save)", [](const std::filesystem::path& p) { std::filesystem::remove(p); },
       false},
      {"not JSON", [](const std::filesystem::path& p) { std::ofstream(p) << "{\"log\": [\"a\""; }, true},
      {"a folder", [](const std::filesystem::path& p) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       }, true},
      {"another record's", [](const std::filesystem::path& p) {
         std::ofstream(p) << "{\"record\": \"0000000000000000\", \"log\": [\"other\"]}";
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    PlaySome();
    SaveGame(G, "game1");
    const auto side = dir / "Save" / "game1.sav.json";
    c.spoil(side);
    log.Add("later");
    ASSERT_NO_THROW(LoadGame(G, "game1.sav"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(stats.Turns, 0);  // fresh: the loaded game sampled once
    EXPECT_EQ(stats.Samples.size(), 1u);
    EXPECT_EQ(reports.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_NE(reports[0].find("game1.sav.json"), std::string::npos) << reports[0];
    }
    std::filesystem::remove_all(side);
  }
}

// One unusable section starts afresh alone, and the player is told which.
TEST_F(SideFileTest, ABrokenSectionStartsAfreshAlone) {
  PlaySome();
  SaveGame(G, "game1");
  const auto side = dir / "Save" / "game1.sav.json";
  std::string text = ReadFile(side);
  const size_t at = text.find("\"log\":[");
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, 7, "\"log\":[5,");
  WriteFile(side, text);
  log.Add("later");
  LoadGame(G, "game1.sav");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(stats.Players[2].RentReceived, 4);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("the section log cannot be read"), std::string::npos) << reports[0];
}

}  // namespace

// A side file that cannot be written leaves the save standing and says so.
TEST_F(SideFileTest, ASideFileThatCannotBeWrittenLeavesTheSaveStanding) {
  PlaySome();
  const auto side = dir / "Save" / "game1.sav.json";
  std::filesystem::create_directories(side / "in the way");
  G.Players[1].Money = 4321;
  ASSERT_NO_THROW(SaveGame(G, "game1"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("game1.sav.json"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("; the game was saved without its log"), std::string::npos) << reports[0];
  G.Players[1].Money = 0;
  LoadGame(G, "game1.sav");
  EXPECT_EQ(G.Players[1].Money, 4321);
  EXPECT_TRUE(log.Lines().empty());
}

// A side file path that is no regular file is left as it is: the record is
// saved and loads, the log starts afresh, and each time the player is told.
TEST_F(SideFileTest, ASideFileThatIsNoRegularFileIsLeftAsItIs) {
  const oddfiles::TNoHang bounded;
  const auto side = dir / "Save" / "game1.sav.json", aside = dir / "aside";
  for (const oddfiles::TOddFile& odd : oddfiles::OddFiles()) {
    SCOPED_TRACE(odd.what);
    std::filesystem::remove_all(side);
    std::filesystem::remove_all(aside);
    std::filesystem::create_directory(aside);
    if (!odd.make(side, aside)) continue;  // no device node without root
    const std::string before = oddfiles::Shape(side);
    const std::string reason = odd.folder ? "Save\\game1.sav.json: is a folder, not a file"
                                          : "Save\\game1.sav.json: is not a regular file";
    reports.clear();
    PlaySome();
    G.Players[1].Money = 4321;
    ASSERT_NO_THROW(SaveGame(G, "game1"));
    G.Players[1].Money = 0;
    ASSERT_NO_THROW(LoadGame(G, "game1.sav"));
    EXPECT_EQ(G.Players[1].Money, 4321);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(reports, (std::vector<std::string>{reason + "; the game was saved without its log",
                                                 reason + "; the game's log starts afresh"}));
    EXPECT_EQ(oddfiles::Shape(side), before);
  }
}
