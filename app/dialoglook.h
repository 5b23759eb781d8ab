// The look of every dialog and message box of the program: the game's
// palette and one style sheet, dark navy and violet panels with light text
// and the board buttons' accents, or light panels for a light skin. Qt's
// Fusion style paints them, since it follows the palette on every desktop.
#pragma once

#include <QPalette>
#include <QString>
#include <string>

// Whether `skin` shows light panels (the daylight skin, in any letter case).
bool LightSkin(const std::string& skin);

QPalette DialogPalette(bool light);
// For dialogs only: nothing in it reaches the game window.
QString DialogStyleSheet(bool light);

// The look's sizes in pixels for a dialog scaled by `factor` (indicators,
// the focus frame), to set on that dialog over the application's sheet.
QString DialogSizesSheet(double factor);

// Puts the look that suits `skin` on the application: at start, and
// whenever the player picks another skin.
void UseDialogLook(const std::string& skin);
