// The computer player: turn driver, property management and trading decisions.
#pragma once

#include <string>

#include "game/state.h"
#include "trade/offer.h"
#include "trade/value.h"

// Property management.
bool CanMortgage();
bool CanUnmortgage();
bool PlanGroupBuild(int group);
void PlanGroupSale(int group);
void Timer_BuildTimer();

// Trading.
// The Trade button: the trade screen in bank mode, where a computer player
// at once builds its own list.
void BBTradeClick();
void ComputerPropose();        // OK on the trade screen with a computer partner
// A computer partner's answer to `offer` (side 2 the partner), told in words
// that give away none of its figures; `why` empty: what it weighed.
void TellTradeAnswer(const TTradeOffer& offer, bool accepts, const std::string& why = {});
void Timer_ProposeTimer();
void BuildComputerBankList();
void Timer_MortgageTimer();

// Turn driver.
void ComputerStep();
// The computer in debt: mortgage, else sell buildings, else give up (GoBankrupt:
// everything back to the bank, told once, the turn handed on).
void RaiseMoney();
void GoBankrupt();
void TimerComputerTimer();

// The rules part of one board frame: switches off finished computer timers,
// refreshes Buy Land, Next Player and Pay, and lets the computer decide.
void BoardFrameRules();
// Whether BoardFrameRules, run now, would change nothing at all.
bool BoardFrameRulesChangeNothing();
