// The wording of the cards, one table for the printed cards (the skin
// generator) and the game's log.
#pragma once

#include <functional>
#include <string>

// Card 1..10 of the Chance deck (chance) or the cargo deck; "" for any other
// number. squareName gives the name of a square the card sends the player to.
std::string CardWording(bool chance, int card, const std::function<std::string(int)>& squareName);
