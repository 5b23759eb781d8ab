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

// The computer partner's valuation of one square of a group; installed by the
// computer player so that this library does not depend on it.
struct TTradeValue { int32_t LossValue; int32_t GainValue; };
using TradeValueFn = TTradeValue (*)(int computer, int human, int group);
void SetTradeValuation(TradeValueFn fn);

// What the trade screen shows of the offer: told when a side's list is
// emptied and after a square was listed (the screen loads its picture then).
class ITradeView {
 public:
  virtual ~ITradeView() = default;
  virtual void SideCleared(int /*side*/) {}
  virtual void SquareOffered(int /*side*/, int /*square*/) {}
};
void InstallTradeView(ITradeView* view);  // nullptr: nothing is told

// The Trade button's handler: opens the trade screen in bank mode, and for a
// computer player lets it build its own bank list (installed below).
void OpenTradeScreen();
void SetComputerListBuilder(void (*builder)());
