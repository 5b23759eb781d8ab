// How well each computer seat plays. The standard level is the computer of
// old and the default; the strong one trades, builds and mortgages with a
// plan and keeps a reserve that fits the board; the easy one plays worse on
// purpose (careful buying, low buildings, no trades of its own) but never
// absurdly. The levels are a side table beside the game state, never part
// of the saved record: the game's side file and the preferences keep them.
// What each level decides is its strategy (computer/seat.h), from the level
// table in computer/levels.cpp.
#pragma once

#include <optional>
#include <string_view>

#include "game/game.h"

inline constexpr TComputerLevel kComputerLevels[] = {TComputerLevel::Standard,
                                                     TComputerLevel::Strong, TComputerLevel::Easy};

// "standard", "strong", "easy": the names the side file, the preferences and
// the tournament use.
std::string_view LevelName(TComputerLevel level);
std::optional<TComputerLevel> ParseLevel(std::string_view name);

// The level of seat 1..4 (standard for any other number).
TComputerLevel ComputerLevel(const TGame& g, int seat);
void SetComputerLevel(TGame& g, int seat, TComputerLevel level);
// Every seat standard and every plan of the levels forgotten: with a new game.
void ResetComputerLevels(TGame& g);
