// The trade screen (ScreenState 2): the board's squares to pick, the bottom
// panel with both sides' offers, money buttons, the partner arrows, OK and
// Cancel; and the flight of offered pictures into their slots.
#pragma once

#include "game/game.h"
#include "platform/pointer.h"
#include "platform/surface.h"

// The ILMoney items: a normal picture (even) and its lit one (odd), which for
// the amounts of kMoneyButtons (loop/commands.h), in that order, are side 1's
// and side 2's button.
inline constexpr int kTradeOk = 12, kTradeCancel = 14, kTradePropose = 16;
inline constexpr int kTradeLeftArrow = 18, kTradeRightArrow = 20;

// The button that switches the money buttons between adding and taking
// back, below Cancel; shown while the partner is a player.
inline constexpr plat::TRect kTakeBackButton{350, 502, 450, 522};

// The panel slot of the k-th offered square (k from 1) of side 1 or 2.
plat::TPoint TradeSlot(int side, int k);

// One complete frame of the trade screen, then presented.
void PaintTrade(TGame& g);

// One tick of the flight: every offered picture one step towards its slot;
// whether any is still away from its slot afterwards.
bool StepTradeFlight(TGame& g);

// The pictures of a side's offered squares (IL_Trade_1, IL_Trade_2), kept in
// step with the offer: emptied, or one more for a listed square, loaded from
// the skin and set on the square's board place, where its flight starts.
void ClearOfferedPictures(int side);
void AddOfferedPicture(TGame& g, int side, int square);
