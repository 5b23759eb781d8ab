// The title screen: the logo with the new-game, load and close buttons.
#pragma once

#include "loop/commands.h"

// The title's buttons, in the order a click tries them: at x 340, hot from
// their drawing point (unlike the board's), lit from ILButtons[Picture + 1].
struct TTitleButton {
  TControl Control;
  int Picture;
  int Y;
};
inline constexpr int kTitleButtonX = 340;
inline constexpr TTitleButton kTitleButtons[] = {
    {TControl::TitleNew, 18, 250}, {TControl::TitleLoad, 20, 322}, {TControl::TitleClose, 22, 394}};

// The Continue button shows (and answers) while there is a last game to continue.
extern bool TitleOffersContinue;
// The Network button (host or join) shows while no network game is set up.
extern bool TitleOffersNetwork;

void PaintTitle();
