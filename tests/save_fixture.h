// A fresh game state and an empty AppDir (with its Save folder) per test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/game_fixture.h"
#include "platform/files.h"
#include "game/services.h"
#include "game/state.h"

// Gives each test a private folder: SetUp creates it and points both G.AppDir and the program
// folder at it, the helpers read and write files, and TearDown deletes it.
class AppDirTest : public GameTest {
 protected:
  std::filesystem::path dir;
  TServices Services() override { return {.View = &view}; }

  void SetUp() override {
    GameTest::SetUp();
    std::string tmpl = (std::filesystem::temp_directory_path() / "zelvoria-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so tmpl must be a writable string; on
    // failure the assertion leaves SetUp before dir is set.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    std::filesystem::create_directory(dir / "Save");
    G.AppDir = dir.string();
    plat::SetProgramFolder(G.AppDir);
  }
  // A new game state that still looks into this test's AppDir.
  void Reset() {
    ResetGameState();
    // AppDir lives in G, so it is set again after the reset.
    G.AppDir = dir.string();
    plat::SetProgramFolder(G.AppDir);
  }
  void TearDown() override {
    GameTest::TearDown();
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing out of TearDown.
    std::filesystem::remove_all(dir, ec);
  }

  void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
  }
  void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    WriteFile(p, std::string(bytes.begin(), bytes.end()));
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every file below AppDir, relative, sorted.
  std::vector<std::string> AllFiles() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
      if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), dir).string());
    // Directory iteration has no fixed order; sorting lets two lists be compared with ==.
    std::sort(out.begin(), out.end());
    return out;
  }
};
