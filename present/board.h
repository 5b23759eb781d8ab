// The board screen: one complete frame per call, then presented.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "loop/buttons.h"
#include "platform/surface.h"

struct TScreenItem;

// Opacity and direction of the highlight pulse; shared with the trade and
// build screens and never reset.
extern int32_t PulseAlpha;  // starts at 128
extern bool PulseRising;    // starts true

// One pulse step: the board steps by 20, the trade and build screens by 10.
void AdvancePulse(int step = 20);
// `times` steps at once.
void AdvancePulseBy(int step, uint64_t times);

// What the frame being painted did with the pulse: showed it (a picture drawn
// with its opacity), and the step it made (0 none). The view clears it
// before each frame.
struct TPulseUse {
  bool Shown = false;
  int Step = 0;
};
TPulseUse& FramePulse();
// PulseAlpha, for a picture drawn with it.
int32_t ShownPulse();

struct TTokenShift {
  int Dx = 0, Dy = 0;
  friend bool operator==(const TTokenShift&, const TTokenShift&) = default;
};
// Shifts of the tokens of players 1..4 (index 0 unused) from the square
// positions of players 1..4, so that tokens on one square stay apart.
std::array<TTokenShift, 5> TokenShifts(const std::array<int32_t, 5>& position, int playerCount);

// A seat's name and money written on the bands of its card, the card
// standing at (x, y).
void WriteSeatCard(TGame& g, int player, int x, int y);

// Over square i's tile: its owner's flag, the mortgage mask, and (when
// `buildings`) its building picture. Nothing for an unowned square.
void DrawSquareMarks(TGame& g, int square, bool buildings);

// The colour of a token's owner flag (the strip along its foot), which
// stands for the player on the panels; white where that flag has none.
plat::TRgb TokenColour(int token);
// The colour most of row y of an item's picture has from x to x + w
// (picture coordinates), so that a text's box drawn on it does not show;
// black off the picture.
plat::TRgb RowColour(const TScreenItem& item, int x, int y, int w);
plat::TRgb RowColour(const plat::TPicture& picture, int x, int y, int w);
// plat::TextSize, remembered: the painters measure the same few words on
// every frame, and measuring asks the font each time.
plat::TTextSize MeasuredText(const std::string& text, int pixelSize = 0);
// Light or dark ink, whichever reads on `back`.
plat::TRgb InkOn(plat::TRgb back);

// The item drawn at (x, y) faded: each of its pixels (but the key) mixed,
// `alpha` of 256 its own, with what `under` shows there (`under` drawn at
// 0, 0) or, without one, with `flat`. Made once per picture, place and
// shade and then drawn as a plain picture, so that a frame showing it again
// changes nothing (a blend would be drawn afresh every frame). Returns the
// faded picture.
const plat::TPicture& DrawFaded(const TScreenItem& item, int x, int y, const TScreenItem* under, plat::TRgb flat,
                                int alpha);

// One frame of the board with its buttons as `buttons` has them.
void PaintBoard(TGame& g, TBoardButtons buttons = BoardButtons());
