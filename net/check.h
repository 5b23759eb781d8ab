// Whether a request from a player's machine may be carried out now: the
// seat's turn and the conditions a click at the host obeys (the screen
// shown, the board-button table, the trade screen's wait for a computer).
// Qt-free, so it is tested on the rules alone.
#pragma once

#include <span>
#include <string>

#include "game/events.h"
#include "game/game.h"
#include "loop/commands.h"

namespace net {

struct TProblem {
  std::string Kind;  // empty: none; else turn, seat, host, offered, malformed
  std::string Text;  // for a player: the game's words (game/eventtext.h), else plain English
  explicit operator bool() const { return !Kind.empty(); }
};

// Whether the request could ever be the seat's now: its form, controls only
// the host has, the seat and its turn. `seat` 0 is a watcher. The game state
// is read as it stands (G).
TProblem RequestProblem(TGame& g, int seat, std::span<const TCommand> hits);
// Whether what it presses is there to press: the screen shown, the trade
// screen's wait for a computer, a board button the table offers now.
TProblem OfferProblem(TGame& g, std::span<const TCommand> hits);

// Why a press did nothing, in the words the game shows a player (a Refused
// event's), for `player` (-1: the current one) and `other`.
std::string RefusalWords(TGame& g, TWhyNot why, int player = -1, int other = -1);

}  // namespace net
