// The two dialogs drawn at the board's scale, so that on a large screen they
// sit on the picture at the size they have on the 800 x 600 surface.
#pragma once

class QDialog;
class QWidget;

// Scales the dialog and every widget in it by `factor` (geometry, fonts and
// the style's indicator sizes). The first call records the layout; every
// later one starts from it, and 1 gives the layout back exactly.
void ScaleDialog(QDialog& dialog, double factor);

// The factor the dialog was last scaled by; 1 before any.
double ScaleOf(const QDialog& dialog);

// Puts the dialog in the middle of `window`.
void CentreOver(QDialog& dialog, const QWidget& window);

// Opens `dialog` over the shown dialog `under`, at its scale, in its middle.
void OpenOver(QDialog& dialog, const QDialog& under);
