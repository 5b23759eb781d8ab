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

#include "tests/shared_game.h"
#include "platform/files.h"
#include "game/services.h"
#include "game/state.h"

class TPlacingView : public IView {
 public:
  std::vector<int> Placed;
  void PlaceToken(int player) override { Placed.push_back(player); }
};

class AppDirTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  TPlacingView view;

  void SetUp() override {
    ResetGame();
    std::string tmpl = (std::filesystem::temp_directory_path() / "zelvoria-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    std::filesystem::create_directory(dir / "Save");
    G.AppDir = dir.string();
    plat::SetProgramFolder(G.AppDir);
    InstallServices({.View = &view});
  }
  // A new game state that still looks into this test's AppDir.
  void Reset() {
    ResetGameState();
    G.AppDir = dir.string();
    plat::SetProgramFolder(G.AppDir);
  }
  void TearDown() override {
    ResetGame();
    std::error_code ec;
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
    std::sort(out.begin(), out.end());
    return out;
  }
};
