#include "computer/computer.h"

#include <string>
#include <utility>

#include "computer/levels.h"
#include "game/eventtext.h"
#include "game/events.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

bool Pressable(const TTurnButton& b) { return b.Visible && b.Enabled; }
bool ComputerTimerOn() { return Timers().Enabled(TimerId::TimerComputer); }

void Reason(std::string text) {
  Emit({.Kind = TEventKind::Reason, .Player = CurrentPlayer, .Text = std::move(text)});
}

void Choose(int32_t action) {
  ComputerAction = action;
  Timers().SetEnabled(TimerId::TimerComputer, true);
}

void EndOfTurn() {
  if (CanUnmortgage()) {
    NeedMoney = false;
    Choose(kActTrade);
    return;
  }
  UpdateGroupBuildable();
  bool planned = false;
  for (int g = 8; g >= 1; --g)
    if (GroupBuildable[g - 1] && PlanGroupBuild(g)) planned = true;
  if (planned) {
    // Each plan replaced the one before: the lowest group planned is built.
    int squares[3];
    const int m = GroupSquares(BuildGroup, squares);
    const int64_t cost =
        int64_t(Squares[FirstSquare(BuildGroup)].HouseCost) * (m * BuildLevel - GroupHouses(BuildGroup));
    Reason("builds " + LevelName(BuildLevel) + " on each of " + SquareName(squares[0]) +
           "'s group: " + std::to_string(Current().Money - cost - 200) +
           " left above its reserve of 200");
    ScreenState = kBuildScreen;
    Timers().SetEnabled(TimerId::Timer_Build, true);
    return;
  }
  Choose(kActNext);
}

// A jailed computer whose choice was never pressed: a game saved in the
// 2.5 s between Next Player and the press keeps the offer but not the press.
// In play the choice is made by BBNextClick and pressed before any step sees
// this state.
bool JailChoiceOwed() {
  return Current().InJail && !Pressable(BBKocka) && !BBNext.Visible &&
         (Pressable(BBWait) || Pressable(BBPay) || Pressable(BBCard));
}

}  // namespace

// Money below 0: mortgage, else sell buildings, else give everything back.
void RaiseMoney() {
  if (CanMortgage()) {
    NeedMoney = true;
    Choose(kActTrade);
    return;
  }
  for (int s = 0; s < 40; ++s) {
    if (Squares[s].Owner == CurrentPlayer && Squares[s].Houses > 0) {
      PlanGroupSale(SquareGroup(s));
      return;
    }
  }
  GoBankrupt();
}

void GoBankrupt() {
  // A seat already bankrupt passes through here on each of its turns: told once.
  const bool already = Current().Bankrupt;
  if (!already)
    Reason("has nothing left to mortgage or sell against a debt of " +
           std::to_string(-int64_t(Current().Money)));
  ReleaseToBank(CurrentPlayer);
  Current().Bankrupt = true;
  if (!already) TellBankrupt(CurrentPlayer);
  BBNextClick();
}

void ComputerStep() {
  if (ComputerTimerOn() || Current().IsHuman) return;
  if (ComputerLevel(CurrentPlayer) != TComputerLevel::Standard) {
    LevelComputerStep();
    return;
  }
  if (JailChoiceOwed()) {
    ComputerJailChoice();
    return;
  }
  if (Current().Money < 0) {
    RaiseMoney();
    return;
  }
  const bool timerWasOn = ComputerTimerOn();
  if (Pressable(BBBuyLand) && !ComputerTimerOn()) Choose(kActBuyLand);
  // A chest card on display wins over buying; a Chance card does not.
  if (ChestDeck.Current > 0)
    Choose(kActOK);
  else if (ChanceDeck.Current > 0 && !ComputerTimerOn())
    Choose(kActOK);
  if (Pressable(BBKocka) && !ComputerTimerOn()) Choose(kActDice);
  if (Pressable(BBNext) && !ComputerTimerOn()) EndOfTurn();
  if (!timerWasOn && ComputerTimerOn() && ComputerAction == kActBuyLand) {
    const TSquare& sq = Squares[Current().Position];
    Reason("buys " + SquareName(Current().Position) + ": it can pay " + std::to_string(sq.Price) +
           " and keep " + std::to_string(int64_t(Current().Money) - sq.Price));
  }
}

// Codes are compared in ascending order, so an action chosen by a pressed
// button (a jail choice after Next Player) is pressed in the same tick.
void TimerComputerTimer() {
  if (ComputerAction == kActDice) BBKockaClick();
  if (ComputerAction == kActOK) BB_OKClick();
  if (ComputerAction == kActNext) BBNextClick();
  if (ComputerAction == kActCard) BBCardClick();
  if (ComputerAction == kActPay) BBPayClick();
  if (ComputerAction == kActWait) BBWaitClick();
  if (ComputerAction == kActBuyLand) BBBuyLandClick();
  if (ComputerAction == kActTrade) BBTradeClick();
  ComputerAction = kActNone;
  Timers().SetEnabled(TimerId::TimerComputer, false);
}

void BoardFrameRules() {
  ITimers& t = Timers();
  if (ComputerAction == kActNone) t.SetEnabled(TimerId::TimerComputer, false);
  if (BuildLevel == -1) t.SetEnabled(TimerId::Timer_Build, false);
  t.SetEnabled(TimerId::Timer_Mortgage, false);
  t.SetEnabled(TimerId::Timer_Propose, false);
  if (Moving) return;
  UpdateBuyLand();
  BBNext.Enabled = Current().Money >= 0;
  BBPay.Visible = !BBNext.Visible && Current().InJail && Current().Money >= 100;
  ComputerStep();
}


// BoardFrameRules step by step, each step asked whether it would write
// anything new.
bool BoardFrameRulesChangeNothing() {
  const ITimers& t = Timers();
  if (ComputerAction == kActNone && t.Enabled(TimerId::TimerComputer)) return false;
  if (BuildLevel == -1 && t.Enabled(TimerId::Timer_Build)) return false;
  if (t.Enabled(TimerId::Timer_Mortgage) || t.Enabled(TimerId::Timer_Propose)) return false;
  if (Moving) return true;
  const TPlayer& pl = Current();
  const TSquare& sq = Squares[pl.Position];
  const bool buy = !sq.Sold && pl.Money >= sq.Price;
  if (BBBuyLand.Enabled != buy || (buy && !BBBuyLand.Visible)) return false;
  if (BBNext.Enabled != (pl.Money >= 0)) return false;
  if (BBPay.Visible != (!BBNext.Visible && pl.InJail && pl.Money >= 100)) return false;
  return ComputerTimerOn() || pl.IsHuman;
}
