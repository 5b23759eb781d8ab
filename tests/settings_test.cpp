/*
 * Checks the five-line settings text at three levels: lines parsed into values, values formatted
 * back into lines, and zelvoria.ini read and written on disk. The parsing and formatting tests
 * need no game, while the file tests work on the shared game G, which ReadSettings fills and
 * WriteSettings saves. A failed read is expected to return a message and leave the defaults in G,
 * and a failed write to throw TFileError. Several tests therefore first put values into G that
 * differ from the defaults, so that a value wrongly kept or wrongly replaced shows up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "tests/shared_game.h"
#include "platform/files.h"
#include "app/settings.h"
#include "game/services.h"
#include "odd_files.h"
#include "save_fixture.h"

namespace {

// The position of a line gives its meaning: skin, sound, planet names, fading of players, start
// money.
TEST(ParseSettings, FiveLineExample) {
  const auto r = ParseSettings({"space", "sound", "planet names", "no fade players", "2000"});
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(r.Values.SkinName, "space");
  EXPECT_TRUE(r.Values.SoundOn);
  EXPECT_TRUE(r.Values.PlanetNames);
  EXPECT_FALSE(r.Values.FadePlayers);
  EXPECT_EQ(r.Values.StartMoney, 2000);
}

TEST(ParseSettings, SwitchesMatchExactlyOrReadAsOff) {
  // A trailing carriage return is dropped before the comparison, so a file with CR LF endings
  // works, but a trailing space is not.
  struct Case { const char* line; bool on; };
  const Case cases[] = {
      {"sound", true}, {"Sound", false}, {"SOUND", false}, {" sound", false},
      {"sound ", false}, {"no sound", false}, {"", false}, {"sound\r", true},
  };
  for (const Case& c : cases) {
    const auto r = ParseSettings({"s", c.line, "planet names", "fade players", "1"});
    // A switch text that is not recognised is no error; it merely leaves the switch off.
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Values.SoundOn, c.on) << '"' << c.line << '"';
  }
  // The other two switches are as strict: a capital letter or a doubled space is enough to miss
  // the keyword.
  const auto r = ParseSettings({"s", "sound", "Planet names", "fade  players", "1"});
  EXPECT_FALSE(r.Values.PlanetNames);
  EXPECT_FALSE(r.Values.FadePlayers);
}

TEST(ParseSettings, SkinIsTheWholeFirstLine) {
  // Spaces around the skin name belong to it, unlike those in front of the start money, which are
  // skipped.
  const auto r = ParseSettings({" my skin ", "sound", "planet names", "fade players", "1"});
  EXPECT_EQ(r.Values.SkinName, " my skin ");
}

TEST(ParseSettings, StartMoneyLine) {
  struct Case { const char* line; bool ok; int32_t money; };
  // Leading blanks and one sign are accepted, then digits up to the first other character: "42abc"
  // gives 42, while "- 5" fails because no digit follows the sign. The limits of one million
  // either way are themselves allowed.
  const Case cases[] = {
      {"2000", true, 2000},
      {"   2000", true, 2000},
      {"\t 750 and the rest", true, 750},
      {"42abc", true, 42},
      {"-300", true, -300},
      {"+5", true, 5},
      {"1000000", true, 1000000},
      {"-1000000", true, -1000000},
      // Beyond what a game can hold: a first card that pays would overflow.
      {"1000001", false, 0},
      {"-1000001", false, 0},
      {"2147483647", false, 0},
      {"-2147483648", false, 0},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"abc", false, 0},
      {"- 5", false, 0},
      {"$1500", false, 0},
  };
  for (const Case& c : cases) {
    const auto r = ParseSettings({"x", "no sound", "planet names", "no fade players", c.line});
    EXPECT_EQ(r.Ok, c.ok) << '"' << c.line << '"';
    if (c.ok) {
      EXPECT_EQ(r.Values.StartMoney, c.money) << '"' << c.line << '"';
    } else {
      EXPECT_EQ(r.ErrorLine, 5);
      // A faulty file gives the defaults, not half of its values.
      EXPECT_EQ(r.Values.SkinName, "space");
      EXPECT_TRUE(r.Values.SoundOn);
      EXPECT_FALSE(r.Values.PlanetNames);
      EXPECT_EQ(r.Values.StartMoney, 1500);
    }
  }
}

TEST(ParseSettings, ShortFileFailsAtFirstMissingLine) {
  EXPECT_EQ(ParseSettings({}).ErrorLine, 1);
  const auto r = ParseSettings({"space", "sound", "planet names", "fade players"});
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.ErrorLine, 5);
  // Lines after the fifth are ignored.
  EXPECT_TRUE(ParseSettings({"a", "b", "c", "d", "1", "junk"}).Ok);
}

TEST(FormatSettings, WritesKeywordsAndReadsBack) {
  // Each value differs from its default, so a field that is not written or not read back cannot
  // pass unnoticed.
  TSettings s;
  s.SkinName = "neon";
  s.SoundOn = false;
  s.PlanetNames = true;
  s.FadePlayers = false;
  s.StartMoney = -20;
  const auto lines = FormatSettings(s);
  EXPECT_EQ(lines, (std::vector<std::string>{"neon", "no sound", "planet names",
                                              "no fade players", "-20"}));
  const auto r = ParseSettings(lines);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Values.SkinName, "neon");
  EXPECT_FALSE(r.Values.SoundOn);
  EXPECT_TRUE(r.Values.PlanetNames);
  EXPECT_FALSE(r.Values.FadePlayers);
  EXPECT_EQ(r.Values.StartMoney, -20);
  EXPECT_EQ(FormatSettings(TSettings{})[1], "sound");
  EXPECT_EQ(FormatSettings(TSettings{})[3], "fade players");
}

using SettingsFileTest = AppDirTest;

TEST_F(SettingsFileTest, MissingFileKeepsValuesWithoutError) {
  G.StartMoney = 1500;
  G.SkinName = "space";
  // An empty message means no error: having no settings file is a normal start.
  EXPECT_EQ(ReadSettings(G), "");
  EXPECT_EQ(G.StartMoney, 1500);
  EXPECT_EQ(G.SkinName, "space");
  EXPECT_TRUE(G.SoundOn);
  EXPECT_FALSE(G.PlanetNames);
  EXPECT_TRUE(G.FadePlayers);
}

TEST_F(SettingsFileTest, ReadsFileWithCrLf) {
  // The capital in "Sound" turns the sound off without making the file faulty, so the message
  // stays empty.
  WriteFile(dir / "zelvoria.ini", "space\r\nSound\r\nplanet names\r\nno fade players\r\n2000\r\n");
  EXPECT_EQ(ReadSettings(G), "");
  EXPECT_FALSE(G.SoundOn);
  EXPECT_TRUE(G.PlanetNames);
  EXPECT_FALSE(G.FadePlayers);
  EXPECT_EQ(G.StartMoney, 2000);
  EXPECT_EQ(G.SkinName, "space");
}

TEST_F(SettingsFileTest, BadLineFiveIsReportedAndDefaultsKept) {
  // One value is no number at all, the other is a number beyond the limit of 1000000; both must
  // end the same way.
  for (const char* line : {"lots", "2147483647"}) {
    WriteFile(dir / "zelvoria.ini",
              "neon\r\nno sound\r\nplanet names\r\nno fade players\r\n" + std::string(line) + "\r\n");
    const std::string message = ReadSettings(G);
    EXPECT_NE(message.find("zelvoria.ini, line 5"), std::string::npos) << message;
    EXPECT_NE(message.find("default settings"), std::string::npos) << message;
    EXPECT_EQ(G.SkinName, "space");
    EXPECT_TRUE(G.SoundOn);
    EXPECT_FALSE(G.PlanetNames);
    EXPECT_TRUE(G.FadePlayers);
    EXPECT_EQ(G.StartMoney, 1500);
  }
}

// Only a regular file of sensible size is read: a pipe blocked start-up for
// good, an endless device grew memory without end, a huge file stalled it.
TEST_F(SettingsFileTest, UnreadableFileIsReportedAndDefaultsKept) {
  const std::filesystem::path ini = dir / "zelvoria.ini";
  // Opening a pipe that has no writer normally blocks, so it must be recognised before it is
  // opened for reading. The 2 MB file starts with five valid lines, which leaves its size as the
  // only reason to refuse it.
  const struct { const char* what; std::function<void()> make; const char* reason; } cases[] = {
      {"folder", [&] { std::filesystem::create_directory(ini); }, "folder"},
      {"pipe", [&] { ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0); }, "not a regular file"},
      {"2 MB", [&] { WriteFile(ini, "space\r\nsound\r\n\r\n\r\n1\r\n" + std::string(2 << 20, ' ')); },
       "larger than"},
  };
  const oddfiles::TNoHang bounded;
  for (const auto& c : cases) {
    // The previous case left something else under the same name, and mkfifo fails if the path
    // already exists.
    std::filesystem::remove_all(ini);
    c.make();
    // Set anew for each case: a refused file must put the defaults back into G, not merely leave G
    // alone.
    G.StartMoney = 777;
    G.SkinName = "neon";
    const std::string message = ReadSettings(G);
    EXPECT_NE(message.find("zelvoria.ini"), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(G.StartMoney, 1500) << c.what;
    EXPECT_EQ(G.SkinName, "space") << c.what;
  }
}

// Whatever is no regular file is neither read nor replaced by a rewrite from
// the Options dialog: it stays exactly as it was, and the game plays on with
// the settings it has in memory.
TEST_F(SettingsFileTest, WhatIsNoRegularFileStaysAsItIs) {
  const oddfiles::TNoHang bounded;
  const std::filesystem::path ini = dir / "zelvoria.ini", aside = dir / "aside";
  for (const oddfiles::TOddFile& odd : oddfiles::OddFiles()) {
    SCOPED_TRACE(odd.what);
    std::filesystem::remove_all(ini);
    // Both the settings path and the folder beside it start empty in each round, so no odd file
    // meets the remains of the one before.
    std::filesystem::remove_all(aside);
    std::filesystem::create_directory(aside);
    if (!odd.make(ini, aside)) continue;  // no device node without root
    const std::string before = oddfiles::Shape(ini);
    const std::string message = ReadSettings(G);
    EXPECT_NE(message.find("zelvoria.ini: "), std::string::npos) << message;
    EXPECT_NE(message.find("default settings"), std::string::npos) << message;
    // Differs from the default of 1500 that the failed read left, so the check after the write can
    // tell that G was not reset.
    G.StartMoney = 2000;
    // A plain try block is used because the message matters as well as the type: folders and other
    // odd files are refused in different words.
    try {
      WriteSettings(G);
      ADD_FAILURE() << "no error";
    } catch (const TFileError& e) {
      EXPECT_NE(std::string(e.what()).find(odd.folder ? "zelvoria.ini: is a folder"
                                                      : "zelvoria.ini: is not a regular file"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(G.StartMoney, 2000);
    // Compared only after both the read and the write, so a change made by either of them fails
    // here.
    EXPECT_EQ(oddfiles::Shape(ini), before);
  }
}

// Through a link the file it points to is rewritten, and the link stays.
TEST_F(SettingsFileTest, ALinkToAFileIsWrittenThrough) {
  const std::filesystem::path ini = dir / "zelvoria.ini", real = dir / "Save" / "mine.ini";
  WriteFile(real, "space\r\nsound\r\nplanet names\r\nno fade players\r\n2000\r\n");
  std::filesystem::create_symlink(real, ini);
  EXPECT_EQ(ReadSettings(G), "");
  EXPECT_EQ(G.StartMoney, 2000);
  G.StartMoney = 900;
  WriteSettings(G);
  // Replacing the link with a new file, as a rename over it would do, fails here, since
  // read_symlink throws for anything that is not a link.
  EXPECT_EQ(std::filesystem::read_symlink(ini), real);
  EXPECT_EQ(ReadFile(real), "space\r\nsound\r\nplanet names\r\nno fade players\r\n900\r\n");
}

TEST_F(SettingsFileTest, WritesFiveCrLfLinesFromG) {
  G.SkinName = "space";
  G.SoundOn = true;
  G.PlanetNames = true;
  G.FadePlayers = false;
  G.StartMoney = 2000;
  WriteSettings(G);
  EXPECT_EQ(ReadFile(dir / "zelvoria.ini"),
            "space\r\nsound\r\nplanet names\r\nno fade players\r\n2000\r\n");
  // Rewriting truncates: a shorter content leaves nothing of the old one.
  G.SkinName = "x";
  G.StartMoney = 1;
  WriteSettings(G);
  EXPECT_EQ(ReadFile(dir / "zelvoria.ini"), "x\r\nsound\r\nplanet names\r\nno fade players\r\n1\r\n");
  // G is changed in memory without saving, so the read that follows must bring back what the file
  // holds: sound on and a start money of 1.
  G.SoundOn = false;
  G.StartMoney = 5;
  EXPECT_EQ(ReadSettings(G), "");
  EXPECT_TRUE(G.SoundOn);
  EXPECT_EQ(G.StartMoney, 1);
}

TEST_F(SettingsFileTest, WriteFailureThrowsFileError) {
  // The folder is not created on demand, so the write has nowhere to go and must report that by
  // throwing.
  G.AppDir = (dir / "no such folder").string();
  plat::SetProgramFolder(G.AppDir);
  EXPECT_THROW(WriteSettings(G), TFileError);
}

}  // namespace
