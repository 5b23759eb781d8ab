#include "game/game.h"
#include "computer/computer.h"

#include <string>

#include "computer/press.h"
#include "computer/seat.h"
#include "game/eventtext.h"
#include "game/events.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

// A jailed computer whose choice was never pressed: a game saved in the
// 2.5 s between Next Player and the press keeps the offer but not the press.
// In play the choice is made by BBNextClick and pressed before any step sees
// this state.
bool JailChoiceOwed(TGame& g) {
  return g.Current().InJail && !Pressable(g.BBKocka) && !g.BBNext.Visible &&
         (Pressable(g.BBWait) || Pressable(g.BBPay) || Pressable(g.BBCard));
}

}  // namespace

void GoBankrupt(TGame& g) {
  // A seat already bankrupt passes through here on each of its turns: told once.
  const bool already = g.Current().Bankrupt;
  if (!already)
    Reason(g, "has nothing left to mortgage or sell against a debt of " +
           std::to_string(-int64_t(g.Current().Money)));
  ReleaseToBank(g, g.CurrentPlayer);
  g.Current().Bankrupt = true;
  if (!already) TellBankrupt(g, g.CurrentPlayer);
  BBNextClick(g);
}

void BBNextClick(TGame& g) {
  PassTurn(g);
  const ISeatStrategy* seat = SeatStrategy(g, g.CurrentPlayer);
  if (seat && g.Current().InJail) seat->JailChoice(g);
}

// Presses what the board offers, in this order, and asks the seat's strategy
// wherever there is a choice.
void ComputerStep(TGame& g) {
  if (ComputerTimerOn(g)) return;
  const ISeatStrategy* seat = SeatStrategy(g, g.CurrentPlayer);
  if (!seat) return;
  if (JailChoiceOwed(g)) {
    seat->JailChoice(g);
    return;
  }
  if (g.Current().Money < 0) {
    seat->RaiseMoney(g);
    return;
  }
  // A turn starts: its memo of proposals and refusals starts afresh.
  if (Pressable(g.BBKocka)) g.Computer.Memo[size_t(g.CurrentPlayer)] = {};
  if (Pressable(g.BBBuyLand) && !ComputerTimerOn(g) && seat->Buys(g)) Choose(g, kActBuyLand);
  // A chest card on display wins over buying; a Chance card does not.
  if (g.ChestDeck.Current > 0)
    Choose(g, kActOK);
  else if (g.ChanceDeck.Current > 0 && !ComputerTimerOn(g))
    Choose(g, kActOK);
  if (Pressable(g.BBKocka) && !ComputerTimerOn(g)) Choose(g, kActDice);
  if (Pressable(g.BBNext) && !ComputerTimerOn(g)) seat->EndTurn(g);
  // The timer was off when the step began: a purchase chosen now is told now.
  if (ComputerTimerOn(g) && g.ComputerAction == kActBuyLand) {
    const TSquare& sq = g.Squares[g.Current().Position];
    Reason(g, "buys " + SquareName(g, g.Current().Position) + ": it can pay " + std::to_string(sq.Price) +
           " and keep " + std::to_string(int64_t(g.Current().Money) - sq.Price));
  }
}

// Codes are compared in ascending order, so an action chosen by a pressed
// button (a jail choice after Next Player) is pressed in the same tick.
void TimerComputerTimer(TGame& g) {
  if (g.ComputerAction == kActDice) BBKockaClick(g);
  if (g.ComputerAction == kActOK) BB_OKClick(g);
  if (g.ComputerAction == kActNext) BBNextClick(g);
  if (g.ComputerAction == kActCard) BBCardClick(g);
  if (g.ComputerAction == kActPay) BBPayClick(g);
  if (g.ComputerAction == kActWait) BBWaitClick(g);
  if (g.ComputerAction == kActBuyLand) BBBuyLandClick(g);
  if (g.ComputerAction == kActTrade) BBTradeClick(g);
  g.ComputerAction = kActNone;
  g.Timers().SetEnabled(TimerId::TimerComputer, false);
}

void BoardFrameRules(TGame& g) {
  ITimers& t = g.Timers();
  if (g.ComputerAction == kActNone) t.SetEnabled(TimerId::TimerComputer, false);
  if (g.BuildLevel == -1) t.SetEnabled(TimerId::Timer_Build, false);
  t.SetEnabled(TimerId::Timer_Mortgage, false);
  t.SetEnabled(TimerId::Timer_Propose, false);
  if (g.Moving) return;
  UpdateBuyLand(g);
  g.BBNext.Enabled = g.Current().Money >= 0;
  g.BBPay.Visible = !g.BBNext.Visible && g.Current().InJail && g.Current().Money >= 100;
  ComputerStep(g);
}

