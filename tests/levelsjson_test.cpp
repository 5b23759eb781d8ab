// The computer seats' levels in the saved game's side file.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "tests/shared_game.h"
#include "app/levelsjson.h"
#include "app/savegame.h"
#include "computer/levels.h"
#include "save_fixture.h"

namespace {

struct LevelsFileTest : AppDirTest {
  // Being a member, this is initialised before SetUp runs, so the section is added before any test
  // saves or loads.
  TSideSectionHandle section = AddLevelsSection(G);

  void SetUp() override {
    AppDirTest::SetUp();
    G.PlayerCount = 3;
    for (int p = 1; p <= 3; ++p) G.Players[p].Token = int8_t(p);
  }
  void TearDown() override {
    AppDirTest::TearDown();
  }
  // Parses the file anew on each call; text that is not a JSON object gives an empty one, so
  // comparisons fail cleanly.
  QJsonObject SideFile() {
    return QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(dir / "Save" / "g.sav.json")))
        .object();
  }
};

TEST_F(LevelsFileTest, LevelsComeBackWithTheSaveAndAreStandardWithoutThem) {
  SetComputerLevel(G, 2, TComputerLevel::Strong);
  SetComputerLevel(G, 3, TComputerLevel::Easy);
  SaveGame(G, "g");
  // Seat 4 is written too, although only three players are in the game.
  EXPECT_EQ(SideFile()["levels"].toObject(),
            (QJsonObject{{"1", "standard"}, {"2", "strong"}, {"3", "easy"}, {"4", "standard"}}));
  // Clears the levels in memory, so the ones checked next can only come from the file.
  ResetComputerLevels(G);
  LoadGame(G, "g.sav");
  EXPECT_EQ(ComputerLevel(G, 2), TComputerLevel::Strong);
  EXPECT_EQ(ComputerLevel(G, 3), TComputerLevel::Easy);

  // A side file without the section (an older save): every seat standard.
  QJsonObject side = SideFile();
  side.remove("levels");
  WriteFile(dir / "Save" / "g.sav.json", QJsonDocument(side).toJson().toStdString());
  // Seats 2 and 3 still hold strong and easy from the first load, so this load must overwrite
  // them.
  LoadGame(G, "g.sav");
  EXPECT_EQ(ComputerLevel(G, 2), TComputerLevel::Standard);
  EXPECT_EQ(ComputerLevel(G, 3), TComputerLevel::Standard);
}

TEST_F(LevelsFileTest, OnlyKnownLevelsOfSeatsAreRead) {
  // Seat 4 is the marker: a refused value must leave it easy.
  SetComputerLevel(G, 4, TComputerLevel::Easy);
  // In turn: not an object, a seat beyond 4, an unknown level name, a key that is no number, a
  // level that is no string.
  const QJsonValue bad[] = {QJsonValue(QJsonArray{}), QJsonValue(QJsonObject{{"5", "strong"}}),
                            QJsonValue(QJsonObject{{"2", "grand"}}), QJsonValue(QJsonObject{{"x", "easy"}}),
                            QJsonValue(QJsonObject{{"2", 1}})};
  for (const QJsonValue& v : bad) {
    EXPECT_FALSE(LevelsFromJson(G, v)) << QJsonDocument(QJsonObject{{"v", v}}).toJson().toStdString();
    EXPECT_EQ(ComputerLevel(G, 4), TComputerLevel::Easy);
  }
  // An accepted section replaces the whole set, so seat 4, which it does not name, falls back from
  // easy to standard.
  EXPECT_TRUE(LevelsFromJson(G, QJsonObject{{"3", "strong"}}));
  EXPECT_EQ(ComputerLevel(G, 3), TComputerLevel::Strong);
  EXPECT_EQ(ComputerLevel(G, 4), TComputerLevel::Standard);
}

}  // namespace
