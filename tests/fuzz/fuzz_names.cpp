// Fuzzes a skin's names.txt: raw bytes split into lines as the game reads
// them and taken by the new-game setup, then painted wherever a name shows:
// on its tile (with square names on) and on the square card of every square.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/shared_game.h"
#include "game/rules.h"
#include "game/state.h"
#include "platform/files.h"
#include "present/board.h"
#include "present/lists.h"
#include "present/squarecard.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

class TLines : public IFiles {
 public:
  std::vector<std::string> Lines;
  std::vector<std::string> ReadTextLines(const std::string&) override { return Lines; }
};
TLines gNames;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessQt();
  ResetGame();
  InstallServices({.Files = &gNames});
  for (int i = 0; i < 40; ++i) BoardCoords[i] = {2 * (i % 13), 2 * (i / 13)};
  CreatePictureLists(G);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gNames.Lines = plat::SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
  NewGame(G);
  PlayerCount = 2;
  CurrentPlayer = 1;
  PlanetNames = true;
  for (int i = 0; i < 40; ++i) {
    if (Squares[i].Name.Length > kSquareNameLength) std::abort();
    const std::string want = size_t(i) < gNames.Lines.size() ? gNames.Lines[size_t(i)].substr(0, 20) : "";
    if (Squares[i].Name.Str() != want) std::abort();
  }
  PaintBoard(G);
  for (int i = 0; i < 40; ++i) PaintSquareCard(G, i);
  return 0;
}
