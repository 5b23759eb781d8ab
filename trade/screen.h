// The trade screen (ScreenState 2): the board's squares to pick, the bottom
// panel with both sides' offers, money buttons, the partner arrows, OK and
// Cancel; and the flight of offered pictures into their slots.
#pragma once

#include <string>

#include "platform/pointer.h"
#include "trade/offer.h"

// The partner one step forward (step +1) or back (step -1) in the cycle
// 0 (the bank), 1, ..., playerCount, skipping the current player.
int NextPartner(int partner, int step, int currentPlayer, int playerCount);

// The panel slot of the k-th offered square (k from 1) of side 1 or 2.
plat::TPoint TradeSlot(int side, int k);

// One complete frame of the trade screen, then presented.
void PaintTrade();
// A click on the trade screen. Ignored while a computer's answer or a
// computer's own list is pending, so that what is settled is what was decided.
void TradeScreenClick();
// One tick of TimerTradeAnim: every offered picture one step towards its slot.
void TimerTradeAnimTimer();

// Keeps IL_Trade_1 and IL_Trade_2 in step with the offer's lists and loads
// each offered square's picture from the skin.
class TTradeScreenView : public ITradeView {
 public:
  void SideCleared(int side) override;
  void SquareOffered(int side, int square) override;
};

