#include "game/game.h"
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
bool ComputerTimerOn(TGame& g) { return g.Timers().Enabled(TimerId::TimerComputer); }

void Reason(TGame& g, std::string text) {
  g.Emit({.Kind = TEventKind::Reason, .Player = g.CurrentPlayer, .Text = std::move(text)});
}

void Choose(TGame& g, int32_t action) {
  g.ComputerAction = action;
  g.Timers().SetEnabled(TimerId::TimerComputer, true);
}

void EndOfTurn(TGame& g) {
  if (CanUnmortgage(g)) {
    g.NeedMoney = false;
    Choose(g, kActTrade);
    return;
  }
  UpdateGroupBuildable(g);
  bool planned = false;
  for (int grp = 8; grp >= 1; --grp)
    if (g.GroupBuildable[grp - 1] && PlanGroupBuild(g, grp)) planned = true;
  if (planned) {
    // Each plan replaced the one before: the lowest group planned is built.
    int squares[3];
    const int m = GroupSquares(g.BuildGroup, squares);
    const int64_t cost =
        int64_t(g.Squares[FirstSquare(g.BuildGroup)].HouseCost) * (m * g.BuildLevel - GroupHouses(g, g.BuildGroup));
    Reason(g, "builds " + LevelName(g.BuildLevel) + " on each of " + SquareName(g, squares[0]) +
           "'s group: " + std::to_string(g.Current().Money - cost - 200) +
           " left above its reserve of 200");
    g.ScreenState = kBuildScreen;
    g.Timers().SetEnabled(TimerId::Timer_Build, true);
    return;
  }
  Choose(g, kActNext);
}

// A jailed computer whose choice was never pressed: a game saved in the
// 2.5 s between Next Player and the press keeps the offer but not the press.
// In play the choice is made by BBNextClick and pressed before any step sees
// this state.
bool JailChoiceOwed(TGame& g) {
  return g.Current().InJail && !Pressable(g.BBKocka) && !g.BBNext.Visible &&
         (Pressable(g.BBWait) || Pressable(g.BBPay) || Pressable(g.BBCard));
}

}  // namespace

// Money below 0: mortgage, else sell buildings, else give everything back.
void RaiseMoney(TGame& g) {
  if (CanMortgage(g)) {
    g.NeedMoney = true;
    Choose(g, kActTrade);
    return;
  }
  for (int s = 0; s < 40; ++s) {
    if (g.Squares[s].Owner == g.CurrentPlayer && g.Squares[s].Houses > 0) {
      PlanGroupSale(g, SquareGroup(s));
      return;
    }
  }
  GoBankrupt(g);
}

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
  if (!g.Current().IsHuman && g.Current().InJail) ComputerJailChoice(g);
}

// The card is preferred, then paying, then waiting: each later match
// overwrites. A strong seat chooses its own way while it may wait.
void ComputerJailChoice(TGame& g) {
  if (LevelJailChoice(g)) {
    g.Timers().SetEnabled(TimerId::TimerComputer, true);
    return;
  }
  if (Pressable(g.BBWait)) g.ComputerAction = kActWait;
  if (Pressable(g.BBPay)) g.ComputerAction = kActPay;
  if (Pressable(g.BBCard)) g.ComputerAction = kActCard;
  g.Timers().SetEnabled(TimerId::TimerComputer, true);
  const char* why = g.ComputerAction == kActCard  ? "uses its escape pod: it holds one"
                    : g.ComputerAction == kActPay ? "pays 100 to leave jail: it has the money"
                    : g.ComputerAction == kActWait ? "waits in jail: it cannot pay 100"
                                                 : nullptr;
  if (why) g.Emit({.Kind = TEventKind::Reason, .Player = g.CurrentPlayer, .Text = why});
}

void ComputerStep(TGame& g) {
  if (ComputerTimerOn(g) || g.Current().IsHuman) return;
  if (ComputerLevel(g, g.CurrentPlayer) != TComputerLevel::Standard) {
    LevelComputerStep(g);
    return;
  }
  if (JailChoiceOwed(g)) {
    ComputerJailChoice(g);
    return;
  }
  if (g.Current().Money < 0) {
    RaiseMoney(g);
    return;
  }
  const bool timerWasOn = ComputerTimerOn(g);
  if (Pressable(g.BBBuyLand) && !ComputerTimerOn(g)) Choose(g, kActBuyLand);
  // A chest card on display wins over buying; a Chance card does not.
  if (g.ChestDeck.Current > 0)
    Choose(g, kActOK);
  else if (g.ChanceDeck.Current > 0 && !ComputerTimerOn(g))
    Choose(g, kActOK);
  if (Pressable(g.BBKocka) && !ComputerTimerOn(g)) Choose(g, kActDice);
  if (Pressable(g.BBNext) && !ComputerTimerOn(g)) EndOfTurn(g);
  if (!timerWasOn && ComputerTimerOn(g) && g.ComputerAction == kActBuyLand) {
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


// BoardFrameRules step by step, each step asked whether it would write
// anything new.
bool BoardFrameRulesChangeNothing(TGame& g) {
  const ITimers& t = g.Timers();
  if (g.ComputerAction == kActNone && t.Enabled(TimerId::TimerComputer)) return false;
  if (g.BuildLevel == -1 && t.Enabled(TimerId::Timer_Build)) return false;
  if (t.Enabled(TimerId::Timer_Mortgage) || t.Enabled(TimerId::Timer_Propose)) return false;
  if (g.Moving) return true;
  const TPlayer& pl = g.Current();
  const TSquare& sq = g.Squares[pl.Position];
  const bool buy = !sq.Sold && pl.Money >= sq.Price;
  if (g.BBBuyLand.Enabled != buy || (buy && !g.BBBuyLand.Visible)) return false;
  if (g.BBNext.Enabled != (pl.Money >= 0)) return false;
  if (g.BBPay.Visible != (!g.BBNext.Visible && pl.InJail && pl.Money >= 100)) return false;
  return ComputerTimerOn(g) || pl.IsHuman;
}
