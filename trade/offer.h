// The one trade offer between the current player (side 1) and a partner
// (side 2), which without a partner is the mortgage or buy-back list.
// The state lives in G (TradeOffer, MortgageMode, PartnerIsComputer, ComputerAccepts);
// the view is told when a side's list is emptied and after a square was
// listed (IView::SideCleared, SquareOffered).
#pragma once

#include "game/game.h"

void ResetTradeOffer(TGame& g, int currentPlayer);
// Lists the square on side 1 (player is the current player) or side 2 when the
// rules allow it; returns whether it was listed.
bool AddToOffer(TGame& g, int square, int player);
// side is 1 or 2; returns whether the amount was added.
bool AddOfferMoney(TGame& g, int side, int amount);
// Takes the amount back off the side's money (all of it when less is
// offered); returns whether the money changed.
bool TakeOfferMoney(TGame& g, int side, int amount);
void ClearSide1List(TGame& g);
// The partner one step forward (step +1) or back (step -1) in the cycle
// 0 (the bank), 1, ..., playerCount, skipping the current player.
int NextPartner(int partner, int step, int currentPlayer, int playerCount);
void ClearBothSides(TGame& g);
void SettleTrade(TGame& g);
void ApplyBankList(TGame& g);

// The trade screen in bank mode for the current player (the Trade button,
// computer/computer.h, then lets a computer build its own list).
void OpenTradeScreen(TGame& g);
