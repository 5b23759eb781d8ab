// The preferences store and its file: a preferences.ini written as ever
// loads, and whatever stands there that is no regular file is never opened
// nor replaced (a pipe's open blocked the game before its window; a save
// put a file in the place of a pipe or device): the preferences are kept in
// memory for the run instead, and the player is told once.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/usersettings.h"
#include "odd_files.h"

namespace {

namespace fs = std::filesystem;

// As an earlier game left it, and as a player may have edited it.
const char* const kWritten =
    "[computer]\nlevel3=strong\nspeed=fast\n\n[speech]\ndetail=brief\non=true\n\n"
    "[window]\nfullscreen=false\nrect=@Rect(40 30 640 480)\nsmooth=true\n";

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Preferences : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  fs::path Path(const char* name) const { return fs::path(dir_.path().toStdString()) / name; }

  QTemporaryDir dir_;
};

TEST_F(Preferences, WhatIsNoRegularFileStaysAsItIsAndThePreferencesInMemory) {
  const oddfiles::TNoHang bounded;
  const fs::path file = Path("preferences.ini"), aside = Path("aside");
  for (const oddfiles::TOddFile& odd : oddfiles::OddFiles()) {
    SCOPED_TRACE(odd.what);
    fs::remove_all(file);
    fs::remove_all(aside);
    fs::create_directory(aside);
    if (!odd.make(file, aside)) continue;  // no device node without root
    const std::string before = oddfiles::Shape(file);
    std::vector<std::string> told;
    {
      TUserSettings store(file.string());
      const std::string want = file.string() +
                               (odd.folder ? ": is a folder, not a file" : ": is not a regular file") +
                               "; the preferences are kept for this run only";
      EXPECT_EQ(store.Problem(), want);
      store.TellProblems([&told](const std::string& problem) { told.push_back(problem); });
      EXPECT_EQ(told, std::vector<std::string>{want});
      EXPECT_TRUE(store.FullScreen());
      store.SetSpeed(TComputerSpeed::Fast);
      store.SetFullScreen(false);
      store.Flush();
      EXPECT_EQ(store.Speed(), TComputerSpeed::Fast);
      EXPECT_FALSE(store.FullScreen());
      EXPECT_EQ(oddfiles::Shape(file), before);
    }
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(oddfiles::Shape(file), before);
    EXPECT_FALSE(fs::exists(file.string() + ".lock"));
  }
}

// The file is looked at before every write, not only at start-up.
TEST_F(Preferences, AFileThatBecameAPipeIsNotWritten) {
  const oddfiles::TNoHang bounded;
  const fs::path file = Path("preferences.ini");
  std::ofstream(file) << kWritten;
  std::vector<std::string> told;
  {
    TUserSettings store(file.string());
    EXPECT_EQ(store.Problem(), "");
    store.TellProblems([&told](const std::string& problem) { told.push_back(problem); });
    EXPECT_TRUE(told.empty());
    fs::remove(file);
    ASSERT_TRUE(oddfiles::MakeFifo(file));
    const std::string before = oddfiles::Shape(file);
    store.SetSpeed(TComputerSpeed::Slow);
    store.Flush();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("preferences.ini: is not a regular file"), std::string::npos) << told[0];
    EXPECT_EQ(store.Speed(), TComputerSpeed::Slow);
    EXPECT_EQ(store.ComputerLevel(3), "strong");
    store.SetSpeed(TComputerSpeed::Fast);
    store.Flush();
    EXPECT_EQ(oddfiles::Shape(file), before);
  }
  EXPECT_EQ(told.size(), 1u);
}

// What earlier games wrote loads key for key, as a file or through a link;
// a write through the link replaces the file it points to, in its folder,
// and keeps every other key.
TEST_F(Preferences, AFileAndALinkToOneAreReadAndWrittenThrough) {
  // Two files: QSettings keeps what it read of a path for the process.
  const fs::path plain = Path("preferences.ini"), real = Path("mine/preferences.ini"),
                 link = Path("linked.ini");
  fs::create_directory(real.parent_path());
  fs::create_symlink("mine/preferences.ini", link);
  for (const auto& [file, written] : {std::pair{plain, plain}, std::pair{link, real}}) {
    SCOPED_TRACE(file.string());
    std::ofstream(written) << kWritten;
    {
      TUserSettings store(file.string());
      EXPECT_EQ(store.Problem(), "");
      EXPECT_EQ(store.WindowRect(), QRect(40, 30, 640, 480));
      EXPECT_FALSE(store.FullScreen());
      EXPECT_TRUE(store.SmoothScaling());
      EXPECT_EQ(store.Speed(), TComputerSpeed::Fast);
      EXPECT_TRUE(store.SpeechOn());
      EXPECT_FALSE(store.SpeechFull());
      EXPECT_EQ(store.ComputerLevel(3), "strong");
      EXPECT_EQ(store.ComputerLevel(2), "standard");
      EXPECT_EQ(store.Language(), "");
      store.SetSpeed(TComputerSpeed::Slow);
    }
    const std::string text = Read(written);
    EXPECT_NE(text.find("speed=slow"), std::string::npos) << text;
    EXPECT_NE(text.find("rect=@Rect(40 30 640 480)"), std::string::npos) << text;
    EXPECT_NE(text.find("level3=strong"), std::string::npos) << text;
  }
  EXPECT_EQ(fs::read_symlink(link), "mine/preferences.ini");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(real.parent_path())) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"preferences.ini"});
}

}  // namespace
