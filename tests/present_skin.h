// A tiny skin written by the tests themselves: every picture a solid colour
// that tells which file (and which of several skins) it came from (the owner
// flags and big_luxtax keyed on their left half).
#pragma once

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/surface.h"

struct TSkinFile {
  std::string Name;  // relative to the skin folder, without ".bmp": "Misc\\net"
  int W, H;
};

// Every picture a skin holds, in a fixed order.
const std::vector<TSkinFile>& SkinFiles();
// The solid colour of a skin file in skin number `seed` (0..7).
plat::TRgb SkinColour(const std::string& name, int seed = 0);
uint16_t SkinPixel(const std::string& name, int seed = 0);

// An application folder in a temporary directory, with coordinates.txt.
class TTestAppDir {
 public:
  TTestAppDir();
  std::string Path() const;
  // Writes Skins\<skin>\... with every picture; `folderCase` maps a folder name
  // to its spelling on disk (the default keeps it).
  void WriteSkin(const std::string& skin, int seed,
                 std::string (*folderCase)(const std::string&) = nullptr);
  void WriteFile(const std::string& relPath, const std::string& text);
  void RemoveFile(const std::string& relPath);
  // Square i at grid (2 * (i % 13), 2 * (i / 13)); square 5 at (3, 7).
  static std::string Coordinates();

 private:
  QTemporaryDir dir_;
};

// The square the test coordinates place at (90, 210).
constexpr int kSquareAt90x210 = 5;

// The last frame presented, for tests that look at what a painter showed.
class TFrameCapture : public plat::IDisplay {
 public:
  void Present(const plat::TSurface& frame) override {
    Frame = frame;
    ++Frames;
  }
  plat::TSurface Frame;
  int Frames = 0;
};

// A fresh game painted from the skin in `appDir`: board table with names
// "Sq<i>", two human players Ann and Bob (seats 3 and 4 Cyd and Dan), tokens
// by seat number, 1500 each, player 1 to move.
void StartPaintTestGame(const TTestAppDir& appDir);

