// The computer player: turn driver, property management and trading decisions.
#pragma once

#include "game/state.h"
#include "trade/offer.h"

// Valuation of a square of group g that computer A would give up or receive
// from human B.
TTradeValue TradeValue(int computerA, int humanB, int group);

// Property management.
bool CanMortgage();
bool CanUnmortgage();
bool PlanGroupBuild(int group);
void PlanGroupSale(int group);
void Timer_BuildTimer();

// Trading.
void ComputerPropose();        // OK on the trade screen with a computer partner
void Timer_ProposeTimer();
void BuildComputerBankList();  // the end of BBTradeClick for a computer player
void Timer_MortgageTimer();

// Turn driver.
void ComputerStep();
void TimerComputerTimer();

// Installs the valuation into the trade offer.
void InstallComputerPlayer();
