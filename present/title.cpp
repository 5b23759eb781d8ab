/*
 * Draws one title frame back to front, from the full picture to the keyboard overlay, testing the
 * pointer for each button shown and leaving out those whose flag is off, then presents it.
 */
#include "present/title.h"

#include "platform/display.h"
#include "present/hittest.h"
#include "present/keyboard.h"
#include "present/lists.h"

bool TitleOffersContinue = false;
bool TitleOffersNetwork = true;

void PaintTitle() {
  Draw(ILMisc[10], 0, 0);
  for (const TTitleButton& b : kTitleButtons)
    Draw(ILButtons[PointerOnTitleButton(b) ? b.Picture + 1 : b.Picture], kTitleButtonX, b.Y);
  if (TitleOffersContinue) PaintContinueButton(PointerOnContinue());
  if (TitleOffersNetwork) PaintNetworkButton(PointerOnNetwork());
  PaintKeyboardOverlay(kTitleScreen);
  plat::PresentFrame();
}
