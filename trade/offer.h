// The one trade offer between the current player (side 1) and a partner
// (side 2), which without a partner is the mortgage or buy-back list.
// The state lives in G (TradeOffer, MortgageMode, PartnerIsComputer, ComputerAccepts).
#pragma once

#include "game/state.h"

void ResetTradeOffer(int currentPlayer);
// Lists the square on side 1 (player is the current player) or side 2 when the
// rules allow it; returns whether it was listed.
bool AddToOffer(int square, int player);
// side is 1 or 2; returns whether the amount was added.
bool AddOfferMoney(int side, int amount);
void ClearSide1List();
void ClearBothSides();
void SettleTrade();
void ApplyBankList();

// What the trade screen shows of the offer: told when a side's list is
// emptied and after a square was listed (the screen loads its picture then).
class ITradeView {
 public:
  virtual ~ITradeView() = default;
  virtual void SideCleared(int /*side*/) {}
  virtual void SquareOffered(int /*side*/, int /*square*/) {}
};
void InstallTradeView(ITradeView* view);  // nullptr: nothing is told

// The trade screen in bank mode for the current player (the Trade button,
// computer/computer.h, then lets a computer build its own list).
void OpenTradeScreen();
