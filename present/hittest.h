// The pointer as commands: what a click where the pointer stands hits on the
// screen shown. Every test is strict on all four sides and reads the pointer
// afresh; buttons are as large as their normal pictures. The painters light
// what these same tests find.
#pragma once

#include <vector>

#include "game/game.h"
#include "loop/buttons.h"
#include "loop/commands.h"
#include "present/title.h"

// The controls of the current screen under the pointer, in the order a click
// applies them: the title's buttons; the board's buttons in the table's
// order, then the squares (or Square -1 off every square); the trade
// screen's squares, bank lists, money, take-back, arrows, OK and Cancel; the build
// screen's streets (or Street -1), levels and Cancel.
std::vector<TCommand> PointerCommands(TGame& g, TBoardButtons buttons = BoardButtons());

bool PointerOnButton(const TBoardButton& button);
bool PointerOnTitleButton(const TTitleButton& button);
// On the title's Continue, while it is offered.
bool PointerOnContinue();
// On the title's Network, while it is offered.
bool PointerOnNetwork();
