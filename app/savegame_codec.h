// The saved-game record: 3104 bytes, little-endian, no header. A plain image
// of the game tables; bytes without meaning are written as 0 and ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/state.h"

inline constexpr size_t kSavedGameSize = 3104;

// Order of the six stored turn buttons in the record.
enum : int { kSavedKocka, kSavedBuyLand, kSavedPay, kSavedWait, kSavedCard, kSavedNext, kSavedButtons };

// Everything a saved game holds, decoded and checked, apart from G.
struct TSavedGame {
  TSquare Squares[40];
  TPlayer Players[5];  // 1..4; index 0 unused
  uint8_t Die1 = 0, Die2 = 0;
  int8_t DiceTotal = 0;
  int8_t PlayerCount = 0;
  bool MoveBackwards = false;
  int32_t ParkingPot = 0;
  int32_t CurrentPlayer = 0;
  bool GroupBuildable[8] = {};
  int32_t MoveTarget = 0;
  bool Moving = false;
  bool CardMove = false;
  TCardDeck ChestDeck, ChanceDeck;
  bool Enabled[kSavedButtons] = {};
  bool Visible[kSavedButtons] = {};
};

// The record of the game in G.
std::vector<uint8_t> EncodeSavedGame();

// Reads and checks a record: every value in its range, and a state some game
// can reach (owners in the game and on squares that can be bought, buildings
// on streets only, a turn that can go on). On any fault returns false with
// `error` naming the field or what is wrong, and `out` must not be used.
// Bytes after the record are ignored.
bool DecodeSavedGame(const uint8_t* data, size_t size, TSavedGame& out, std::string& error);

// Copies a checked record into G (tables, dice and turn variables, decks and
// the six buttons' flags); everything not stored stays as it is.
void ApplySavedGame(const TSavedGame& saved);
