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

// The rules part of one board frame: switches off finished computer timers,
// refreshes Buy Land, Next Player and Pay, and lets the computer decide.
void BoardFrameRules();

// Installs the valuation and the computer's bank lists into the trade offer,
// and the trade screen's opener behind the Trade button.
void InstallComputerPlayer();
