// The board's ten buttons, written down once: picture, place, hot rectangle,
// when a person may press them, what a press does, and what a computer's
// turn shows of them. The painter and the pointer's hit test (present/) read
// it; the game loop runs its handlers. A new board button is a new row here
// (and its pictures in the skin).
#pragma once

#include <cstdint>
#include <span>

#include "game/game.h"
#include "loop/commands.h"

struct TAt {
  int32_t X = 0, Y = 0;
};

// How a button shows on a person's turn.
enum class TLook : uint8_t {
  Pointer,   // lit while the pointer is in its hot rectangle
  Blink,     // the dice: lit by the blink (DiceBlink)
  WithCard,  // the card's OK: painted with the card on show
};

struct TBoardButton {
  TControl Control;
  int Picture;  // the normal picture in ILButtons; the lit one follows it
  TAt Draw;     // where it is painted
  TAt Hot;      // top left of the hot rectangle, the normal picture's size
  TLook Look;
  bool (*Offered)(const TGame& g);  // offered to a person now: painted, and a click presses it
  bool PersonOnly;    // a computer's turn takes no click on it
  bool Sound;         // a press plays the click
  void (*Press)(TGame& g);  // the rules' handler; none for the shell's (Exit, Options)
  // A computer's turn: the picture shown, as an offset to Picture (0 plain,
  // 1 lit, -1 none) ...
  int (*ForComputer)(const TGame& g);
  // ... and the computer's press (kAct*) that lights it over everything else.
  int32_t LitWhenPressing;
};

using TBoardButtons = std::span<const TBoardButton>;

// The rows in the order a click tries them (and a person's turn paints them).
TBoardButtons BoardButtons();
// The row of a board button's control; nullptr for any other control.
const TBoardButton* FindBoardButton(TControl control);
