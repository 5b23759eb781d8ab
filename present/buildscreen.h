// The build screen (ScreenState 3): the level of one street, BuildSquare, is
// chosen from six pictures; the computer's building runs show on it too.
#pragma once

#include "game/game.h"

// One complete frame of the build screen, then presented.
void PaintBuildScreen(TGame& g);
