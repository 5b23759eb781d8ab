// The square information card in the lower right corner, and the price and
// rent panels the program makes itself from the board table.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/surface.h"

// One text of a panel, its top-left corner inside the panel.
struct TPanelText {
  int X = 0, Y = 0;
  std::string Text;
  plat::TRgb Colour = plat::kWhite;
  friend bool operator==(const TPanelText&, const TPanelText&) = default;
};

// Texts of a street's panels from the board table; empty for other squares.
std::vector<TPanelText> PricePanelTexts(int square);       // 79 x 29
std::vector<TPanelText> RentHeaderTexts(int square);       // 70 x 29
std::vector<TPanelText> RentTableTexts(int square);        // 70 x 57

// Fills ILCPrice, ILCRent2 and ILCRent 1.. with one opaque panel per distinct
// content (streets with equal values share one); keeps ILCRent 0.
void MakeSquareCardPanels();
// Only ILCRent 0 and empty panel lists; the first card painted, or
// MakeSquareCardPanelsIfNeeded, makes the panels.
void LeaveSquareCardPanelsForLater();
void MakeSquareCardPanelsIfNeeded();
// Indices of a street's panels in ILCPrice, ILCRent2 and ILCRent; -1 elsewhere.
int PricePanelIndex(int square);
int RentHeaderIndex(int square);
int RentTableIndex(int square);

// The card of a square, drawn from (582, 501) over whatever is there; a
// street's card carries its name above the tile. The tile shows the
// square's owner flag, mortgage and buildings, and an owned square's card
// says who owns it, what stands on it and whether it is mortgaged.
void PaintSquareCard(TGame& g, int square);
