// What the keyboard shows: the frame of the focused square, the key list
// with a short how-to-play (F1), and the pause banner, drawn over a screen
// just before it is presented; and the title's Continue button, which the
// program paints itself from the skin's own button face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "loop/keys.h"
#include "platform/surface.h"

// The keyboard's state the painters show (the focus frame, the help, the
// pause banner): the one published, or a blank state. The program publishes
// its keyboard's for as long as the keyboard lives.
const TKeyState& ShownKeyState();
void PublishKeyState(const TKeyState* state);

// Over the screen in the back buffer, from ShownKeyState().
void PaintKeyboardOverlay(int32_t screen);

// The help's lines, as drawn.
std::vector<std::string> HelpLines();

// The title's Continue button: below the title's three, as large as they are.
plat::TRect ContinueButtonRect();
void PaintContinueButton(bool lit);
// The title's Network button (host or join): one more step below, as large.
plat::TRect NetworkButtonRect();
void PaintNetworkButton(bool lit);
