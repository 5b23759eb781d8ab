// The computer player: turn driver, property management and trading decisions.
#pragma once

#include <string>

#include "game/game.h"
#include "trade/offer.h"
#include "trade/value.h"

// Property management.
bool CanMortgage(TGame& g);
bool CanUnmortgage(TGame& g);
bool PlanGroupBuild(TGame& g, int group);
void PlanGroupSale(TGame& g, int group);
void Timer_BuildTimer(TGame& g);

// Trading.
// The Trade button: the trade screen in bank mode, where a computer player
// at once builds its own list (its strategy's BankList).
void BBTradeClick(TGame& g);
void ComputerPropose(TGame& g);        // OK on the trade screen with a computer partner
// A computer partner's answer to `offer` (side 2 the partner), told in words
// that give away none of its figures; `why` empty: what it weighed.
void TellTradeAnswer(TGame& g, const TTradeOffer& offer, bool accepts, const std::string& why = {});
void Timer_ProposeTimer(TGame& g);
void Timer_MortgageTimer(TGame& g);

// Turn driver.
// The Next Player button: the rules hand the turn on (PassTurn), and a
// computer seat that starts it in jail chooses at once.
void BBNextClick(TGame& g);
// One step of a computer's turn: presses what the board offers, asking the
// seat's strategy (computer/seat.h) at each choice; a person's seat is left alone.
void ComputerStep(TGame& g);
// A seat with nothing left to raise money with: everything back to the
// bank, told once, the turn handed on.
void GoBankrupt(TGame& g);
void TimerComputerTimer(TGame& g);

// The rules part of one board frame: switches off finished computer timers,
// refreshes Buy Land, Next Player and Pay, and lets the computer decide.
void BoardFrameRules(TGame& g);
