// What each control does: the click rules of the title, the board, the trade
// screen and the build screen.
#include "computer/computer.h"
#include "game/rules.h"
#include "game/state.h"
#include "loop/buttons.h"
#include "loop/loop.h"
#include "loop/refusals.h"
#include "trade/offer.h"
#include "trade/proposal.h"

namespace {

bool ValidSquare(int square) { return square >= 0 && square < 40; }
int Partner() { return TradeOffer.Side[1].Player; }
bool BankMode() { return Partner() == 0; }
bool MoneyButton(int amount) {
  for (int a : kMoneyButtons)
    if (a == amount) return true;
  return false;
}

}  // namespace

int32_t ScreenOf(TControl control) {
  if (control == TControl::ProposalAccept || control == TControl::ProposalDecline ||
      control == TControl::TradeTakeBack)
    return kTradeScreen;
  if (control <= TControl::TitleContinue || control == TControl::TitleNetwork) return kTitleScreen;
  if (control <= TControl::Square) return kBoardScreen;
  if (control <= TControl::TradeCancel) return kTradeScreen;
  return kBuildScreen;
}

void TGameLoop::Click(std::span<const TCommand> hits) {
  if (hits.empty()) return;
  const int32_t screen = ScreenOf(hits.front().Control);
  if (screen != ScreenState) return;
  if (forward_) {
    for (const TCommand& c : hits)
      if (c.Control == TControl::Exit || c.Control == TControl::TitleClose) {
        if (shell_) shell_->CloseWindow();
        return;
      }
    // Options here change only this machine's look (the program offers no
    // saves in it); nothing of it goes to the host.
    for (const TCommand& c : hits)
      if (c.Control == TControl::Options && FindBoardButton(c.Control)->Offered()) {
        if (shell_) shell_->OpenOptions();
        return;
      }
    return forward_(hits);
  }
  if (screen == kTitleScreen) return ApplyTitle(hits.front());
  if (screen == kTradeScreen && (Timers().Enabled(TimerId::Timer_Propose) ||
                                 Timers().Enabled(TimerId::Timer_Mortgage)))
    return Emit(RefusalWhileTradeWaits());  // what is settled is what was decided
  // A computer's offer to a person: only the answer leaves the screen, and
  // nothing changes the offer meanwhile.
  if (screen == kTradeScreen && PendingProposal().Active) {
    for (const TCommand& c : hits) {
      if (c.Control == TControl::ProposalAccept || c.Control == TControl::TradeOk) {
        AnswerProposal(true);
        return;
      }
      if (c.Control == TControl::ProposalDecline || c.Control == TControl::TradeCancel) {
        AnswerProposal(false);
        return;
      }
    }
    return Emit(RefusalWhileTradeWaits());
  }
  for (const TCommand& c : hits) {
    if (ScreenOf(c.Control) != screen) continue;
    if (screen == kBoardScreen && !ApplyBoard(c)) return;
    if (screen == kTradeScreen) ApplyTrade(c);
    if (screen == kBuildScreen) ApplyBuild(c);
  }
}

void TGameLoop::PlayClick() {
  if (SoundOn && shell_) shell_->PlayClick();
}

void TGameLoop::ApplyTitle(const TCommand& c) {
  if (!shell_) return;
  if (c.Control == TControl::TitleNew) shell_->OpenStartDialog();
  if (c.Control == TControl::TitleLoad) shell_->OpenOptions();
  if (c.Control == TControl::TitleClose) shell_->CloseWindow();
  if (c.Control == TControl::TitleContinue) shell_->ContinueGame();
  if (c.Control == TControl::TitleNetwork) shell_->OpenNetworkDialog();
}

// A computer's turn belongs to the computer: only Exit and Options answer.
bool TGameLoop::ApplyBoard(const TCommand& c) {
  const bool person = Current().IsHuman;
  if (c.Control == TControl::Square) {
    if (person) OpenBuildScreen(c.Value);
    if (person && ScreenState == kBoardScreen) TellRefusal(c);
    return true;
  }
  const TBoardButton* button = FindBoardButton(c.Control);
  if (!button || (button->PersonOnly && !person) || !button->Offered()) {
    TellRefusal(c);
    return true;
  }
  if (button->Sound) PlayClick();
  if (button->Press) button->Press();
  if (c.Control == TControl::Options && shell_) shell_->OpenOptions();
  if (c.Control == TControl::Exit) {
    if (shell_) shell_->CloseWindow();
    return false;  // the window is gone: nothing else of this click runs
  }
  return true;
}

void TGameLoop::ApplyTrade(const TCommand& c) {
  switch (c.Control) {
    case TControl::TradeSquare:
      if (!ValidSquare(c.Value)) return;
      if (Squares[c.Value].Owner == CurrentPlayer) {
        if (!AddToOffer(c.Value, CurrentPlayer)) TellRefusal(c);
      } else if (!BankMode() && Squares[c.Value].Owner == Partner()) {
        if (!AddToOffer(c.Value, Partner())) TellRefusal(c);
      } else {
        TellRefusal(c);
      }
      return;
    case TControl::BankList:
      if (!BankMode()) return;
      ClearSide1List();
      MortgageMode = c.Value != 0;
      return;
    case TControl::TradeMoney:
      if (BankMode() || !MoneyButton(c.Value)) return;
      if (MoneyTakesBack)
        TakeOfferMoney(c.Side, c.Value);
      else if (!AddOfferMoney(c.Side, c.Value))
        TellRefusal(c);
      return;
    case TControl::TradeTakeBack:
      if (!BankMode()) MoneyTakesBack = !MoneyTakesBack;
      return;
    case TControl::TradePartner: {
      ClearBothSides();
      const int p = NextPartner(Partner(), c.Value < 0 ? -1 : +1, CurrentPlayer, PlayerCount);
      TradeOffer.Side[1].Player = p;
      PartnerIsComputer = p != 0 && !Players[p].IsHuman;
      return;
    }
    case TControl::TradeOk:
      if (PartnerIsComputer) {
        ComputerPropose();
      } else if (!BankMode()) {
        SettleTrade();
        ScreenState = kBoardScreen;
      } else {
        ApplyBankList();
        ScreenState = kBoardScreen;
      }
      return;
    case TControl::TradeCancel:
      ScreenState = kBoardScreen;
      return;
    default:
      return;
  }
}

void TGameLoop::ApplyBuild(const TCommand& c) {
  switch (c.Control) {
    case TControl::Street:
      OpenBuildScreen(c.Value);
      if (BuildSquare != c.Value) TellRefusal(c);
      return;
    case TControl::Level:
      if (!HumanMayChangeLevel(BuildSquare, c.Value)) return TellRefusal(c);
      ApplyLevelChange(BuildSquare, c.Value);
      ScreenState = kBoardScreen;
      return;
    case TControl::BuildCancel:
      ScreenState = kBoardScreen;
      return;
    default:
      return;
  }
}
