// Why a press does nothing, in the game's own terms: the loop tells it
// (a Refused event, game/events.h) where a click or key it was given did
// nothing, and a host words its refusals of another machine's presses so.
// Only the words come from here; the conditions stay where they always were.
#pragma once

#include "game/game.h"
#include <optional>

#include "game/events.h"
#include "loop/commands.h"

// The Refused event that says why `command`, pressed for the current player
// on the screen shown, does nothing now; none when there is nothing worth
// saying (a click beside every square, a computer's square clicked).
std::optional<TGameEvent> RefusalOf(TGame& g, const TCommand& command);
// As the event, for a press the trade screen holds back while a computer
// answers or a proposal waits.
TGameEvent RefusalWhileTradeWaits(TGame& g);
// Emits RefusalOf(command), if any.
void TellRefusal(TGame& g, const TCommand& command);
