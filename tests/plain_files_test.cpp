/*
 * Writes a small text file into a fresh temporary folder, points AppDir there and reads it back
 * through Files() by a backslashed name, with and without a trailing slash on AppDir, then checks
 * that a missing file's error carries the name as asked for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/shared_game.h"
#include "game/services.h"
#include "game/state.h"

// The default file reader starts from AppDir and turns backslashes into slashes.
TEST(PlainFiles, ReadsRelativeToAppDir) {
  namespace fs = std::filesystem;
  ResetGame();
  // mkdtemp overwrites the X's in place, so it needs this writable buffer, which afterwards holds
  // the real folder name.
  std::string tmpl = (fs::temp_directory_path() / "zelvoria-files-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  fs::path dir = tmpl;
  fs::create_directories(dir / "Skins" / "space");
  {
    std::ofstream out(dir / "Skins" / "space" / "names.txt", std::ios::binary);
    out << "Start\r\nMercury\n\nVenus";
  }
  AppDir = dir.string();
  std::vector<std::string> lines = Files().ReadTextLines("Skins\\space\\names.txt");
  EXPECT_EQ(lines, (std::vector<std::string>{"Start", "Mercury", "", "Venus"}));
  AppDir = dir.string() + "/";
  EXPECT_EQ(Files().ReadTextLines("Skins\\space\\names.txt").size(), 4u);

  try {
    Files().ReadTextLines("Skins\\space\\missing.txt");
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_EQ(e.Path, "Skins\\space\\missing.txt");
  }
  fs::remove_all(dir);
  ResetGame();
}
