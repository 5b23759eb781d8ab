// Each game event in plain English words, with the players' and squares'
// names as the game holds them now (so describe an event as it is heard).
#pragma once

#include "game/game.h"
#include <string>
#include <vector>

#include "game/events.h"

std::string DescribeEvent(const TGame& g, const TGameEvent& event);

// A player's name (or "Player N" while it has none), a square's (or
// "square N"), as the log writes them.
std::string PlayerName(const TGame& g, int player);
std::string SquareName(const TGame& g, int square);
// Buildings at a level 0..5: "nothing", "1 dome" .. "4 domes", "a station".
std::string LevelName(int level);
// "Mars", "Mars and 200", "Mars, Venus and 200"; "nothing" for none.
std::string ListOfItems(const std::vector<std::string>& items);
