// What the tests hand the rules in place of the world: text files held in
// memory, and one view that notes everything it is told and answers as the
// test sets it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/services.h"

// Files held in memory; a path that is not there throws as a missing file does.
class TFakeFiles : public IFiles {
 public:
  std::map<std::string, std::vector<std::string>> Files;
  std::vector<std::string> ReadTextLines(const std::string& relPath) override {
    auto it = Files.find(relPath);
    if (it == Files.end()) throw TFileError(relPath, "cannot open file");
    return it->second;
  }
};

class TFakeView : public IView {
 public:
  // What it was told, in order.
  int BoardPaints = 0;
  int ScreenPaints = 0;
  std::vector<int> Placed;
  std::vector<bool> PointerShown;
  std::vector<std::string> TradeSides;  // "clear1", "add2:5" (side 2, square 5)
  uint64_t FramesPassedOver = 0;
  // What it answers.
  bool OverDice = false;
  bool Still = false;

  void PaintScreen(int32_t) override { ++ScreenPaints; }
  void PaintBoard() override { ++BoardPaints; }
  void PlaceToken(int player) override { Placed.push_back(player); }
  bool PointerOverDiceButton() const override { return OverDice; }
  void SetPointerVisible(bool visible) override { PointerShown.push_back(visible); }
  void SideCleared(int side) override { TradeSides.push_back("clear" + std::to_string(side)); }
  void SquareOffered(int side, int square) override {
    TradeSides.push_back("add" + std::to_string(side) + ":" + std::to_string(square));
  }
  bool FrameStill() const override { return Still; }
  void StillFramesPassedOver(uint64_t frames) override { FramesPassedOver += frames; }
};
