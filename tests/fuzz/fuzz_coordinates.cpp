// Fuzzes coordinates.txt: raw bytes split into lines and parsed as the game
// reads the file. Whatever it accepts must lie on the board, and the board
// painted from it (tiles, flags, mortgage marks, buildings, tokens sharing
// squares, square names) must draw without a sanitizer report.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/shared_game.h"
#include "game/rules.h"
#include "game/state.h"
#include "platform/files.h"
#include "present/board.h"
#include "present/lists.h"
#include "present/view.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessQt();
  ResetGameState();
  for (int i = 0; i < 40; ++i) {
    WriteBoardTableSquare(i, Squares[i]);
    Squares[i].Name = "Square " + std::to_string(i);
  }
  CreatePictureLists(G);
  for (int i = 0; i < 40; ++i) GivePicture(IL_Land[i], 60, 60, 0x203040 + uint32_t(i));
  for (int n = 0; n <= 6; ++n) {
    GivePicture(ILF[n], 60, 30, 0x800000 + uint32_t(n));
    GivePicture(ILP[n], 60, 60, 0x008000 + uint32_t(n));
  }
  for (int h = 0; h <= 5; ++h) GivePicture(IL_House[h], 60, 20, 0x000080 + uint32_t(h));
  PlayerCount = 4;
  CurrentPlayer = 2;
  PlanetNames = true;
  for (int p = 1; p <= 4; ++p) {
    Players[p].Token = static_cast<int8_t>(p);
    Players[p].Position = p <= 3 ? 39 : 0;  // three share the far corner
  }
  const struct { int square, owner, houses; bool mortgaged; } owned[] = {
      {1, 1, 0, true}, {6, 2, 3, false}, {39, 3, 5, false}, {5, 4, 0, false}};
  for (const auto& o : owned) {
    Squares[o.square].Owner = static_cast<int8_t>(o.owner);
    Squares[o.square].Sold = true;
    Squares[o.square].Houses = static_cast<int8_t>(o.houses);
    Squares[o.square].Mortgaged = o.mortgaged;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto lines = plat::SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!ParseBoardCoords(lines, BoardCoords).empty()) return 0;
  for (const TBoardCoord& c : BoardCoords)
    if (c.X < 0 || c.X > kBoardMaxX || c.Y < 0 || c.Y > kBoardMaxY) std::abort();
  PlaceBoardTiles(G);
  TPresentView view(G);
  for (int p = 1; p <= 4; ++p) view.PlaceToken(p);
  PaintBoard(G);
  return 0;
}
