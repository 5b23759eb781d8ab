// The title screen: the logo with the new-game, load and close buttons.
#pragma once

// Button tops on the title screen, all at x 340.
constexpr int kTitleButtonX = 340;
constexpr int kTitleNewY = 250, kTitleLoadY = 322, kTitleCloseY = 394;

void PaintTitle();
