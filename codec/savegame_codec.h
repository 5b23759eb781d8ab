// The saved-game record: 3104 bytes, little-endian, no header. A plain image
// of the game tables; bytes without meaning are written as 0 and ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/state.h"

inline constexpr size_t kSavedGameSize = 3104;

// Everything a saved game holds, decoded and checked: a game state whose
// saved fields (game/state_fields.inc) hold the record's values and whose
// other fields keep their initial values.
using TSavedGame = TGameState;

// The record of the game in G.
std::vector<uint8_t> EncodeSavedGame(TGame& g);

// Reads and checks a record: every value in its range, and a state some game
// can reach (owners in the game and on squares that can be bought, buildings
// on streets only, a turn that can go on). On any fault returns false with
// `error` naming the field or what is wrong, and `out` must not be used.
// Bytes after the record are ignored.
bool DecodeSavedGame(const uint8_t* data, size_t size, TSavedGame& out, std::string& error);

// Copies the saved fields of a checked record into G (tables, dice and turn
// variables, decks and the six buttons' flags); everything else stays as it is.
void ApplySavedGame(TGame& g, const TSavedGame& saved);
