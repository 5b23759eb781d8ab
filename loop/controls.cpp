// What each control does: the click rules of the title, the board, the trade
// screen and the build screen.
#include "computer/computer.h"
#include "game/rules.h"
#include "game/game.h"
#include "loop/buttons.h"
#include "loop/loop.h"
#include "loop/refusals.h"
#include "trade/offer.h"
#include "trade/proposal.h"

namespace {

// Keeps the -1 of a click off every square from being used as an index into Squares.
bool ValidSquare(int square) { return square >= 0 && square < 40; }
int Partner(TGame& g) { return g.TradeOffer.Side[1].Player; }
// Partner number 0 stands for the bank; real players start at 1.
bool BankMode(TGame& g) { return Partner(g) == 0; }
bool MoneyButton(int amount) {
  for (int a : kMoneyButtons)
    if (a == amount) return true;
  return false;
}

}  // namespace

// The first hit names the screen the click was meant for, and a click for a screen no longer
// showing is dropped. With forward_ set, the rules below do not run here: the hits are handed on
// whole, apart from closing and Options.
void TGameLoop::Click(std::span<const TCommand> hits) {
  if (hits.empty()) return;
  const int32_t screen = ScreenOf(hits.front().Control);
  if (screen != g.ScreenState) return;
  if (forward_) {
    // All hits are searched for a closing control before any is searched for Options, so closing
    // wins whatever their order.
    for (const TCommand& c : hits)
      if (c.Control == TControl::Exit || c.Control == TControl::TitleClose) {
        if (shell_) shell_->CloseWindow();
        return;
      }
    // Options here change only this machine's look (the program offers no
    // saves in it); nothing of it goes to the host.
    for (const TCommand& c : hits)
      if (c.Control == TControl::Options && FindBoardButton(c.Control)->Offered(g)) {
        if (shell_) shell_->OpenOptions();
        return;
      }
    return forward_(hits);
  }
  // Only the first hit counts on the title.
  if (screen == kTitleScreen) return ApplyTitle(hits.front());
  // While either timer is enabled every click on the trade screen is refused, TradeCancel
  // included.
  if (screen == kTradeScreen && (g.Timers().Enabled(TimerId::Timer_Propose) ||
                                 g.Timers().Enabled(TimerId::Timer_Mortgage)))
    return g.Emit(RefusalWhileTradeWaits(g));  // what is settled is what was decided
  // A computer's offer to a person: only the answer leaves the screen, and
  // nothing changes the offer meanwhile.
  if (screen == kTradeScreen && PendingProposal(g).Active) {
    // The first hit that answers decides, and the rest of the click is dropped. The ordinary OK
    // and Cancel must be caught here, or they would reach ApplyTrade and act on the offer as if
    // the person had made it.
    for (const TCommand& c : hits) {
      if (c.Control == TControl::ProposalAccept || c.Control == TControl::TradeOk) {
        AnswerProposal(g, true);
        return;
      }
      if (c.Control == TControl::ProposalDecline || c.Control == TControl::TradeCancel) {
        AnswerProposal(g, false);
        return;
      }
    }
    return g.Emit(RefusalWhileTradeWaits(g));
  }
  for (const TCommand& c : hits) {
    // Compares with the screen the click began on, not the current one: a hit that changes
    // ScreenState does not reroute the hits after it.
    if (ScreenOf(c.Control) != screen) continue;
    if (screen == kBoardScreen && !ApplyBoard(c)) return;
    if (screen == kTradeScreen) ApplyTrade(c);
    if (screen == kBuildScreen) ApplyBuild(c);
  }
}

void TGameLoop::PlayClick() {
  if (g.SoundOn && shell_) shell_->PlayClick();
}

void TGameLoop::ApplyTitle(const TCommand& c) {
  // Everything on the title is done by the shell, so without one these controls do nothing.
  // TitleLoad opens the same dialog as the board's Options.
  if (!shell_) return;
  if (c.Control == TControl::TitleNew) shell_->OpenStartDialog();
  if (c.Control == TControl::TitleLoad) shell_->OpenOptions();
  if (c.Control == TControl::TitleClose) shell_->CloseWindow();
  if (c.Control == TControl::TitleContinue) shell_->ContinueGame();
  if (c.Control == TControl::TitleNetwork) shell_->OpenNetworkDialog();
}

// A computer's turn belongs to the computer: only Exit and Options answer.
bool TGameLoop::ApplyBoard(const TCommand& c) {
  const bool person = g.Current().IsHuman;
  if (c.Control == TControl::Square) {
    if (person) OpenBuildScreen(g, c.Value);
    // Still being on the board means the build screen did not open, so the reason is told. During
    // a computer's turn a click on a square passes silently.
    if (person && g.ScreenState == kBoardScreen) TellRefusal(g, c);
    return true;
  }
  const TBoardButton* button = FindBoardButton(c.Control);
  if (!button || (button->PersonOnly && !person) || !button->Offered(g)) {
    TellRefusal(g, c);
    return true;
  }
  if (button->Sound) PlayClick();
  // Exit and Options have no handler in the table; their work follows below.
  if (button->Press) button->Press(g);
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
      // The owner decides which side of the offer a square joins. The bank must be ruled out
      // before comparing with the partner: an unowned square has Owner 0, which is also the bank's
      // number, and would otherwise pass as the partner's.
      if (g.Squares[c.Value].Owner == g.CurrentPlayer) {
        if (!AddToOffer(g, c.Value, g.CurrentPlayer)) TellRefusal(g, c);
      } else if (!BankMode(g) && g.Squares[c.Value].Owner == Partner(g)) {
        if (!AddToOffer(g, c.Value, Partner(g))) TellRefusal(g, c);
      } else {
        TellRefusal(g, c);
      }
      return;
    case TControl::BankList:
      if (!BankMode(g)) return;
      // Emptied before the mode changes, so squares picked for mortgaging are not carried over to
      // the buy-back list, or the other way round.
      ClearSide1List(g);
      g.MortgageMode = c.Value != 0;
      return;
    case TControl::TradeMoney:
      if (BankMode(g) || !MoneyButton(c.Value)) return;
      if (g.MoneyTakesBack)
        TakeOfferMoney(g, c.Side, c.Value);
      else if (!AddOfferMoney(g, c.Side, c.Value))
        TellRefusal(g, c);
      return;
    case TControl::TradeTakeBack:
      if (!BankMode(g)) g.MoneyTakesBack = !g.MoneyTakesBack;
      return;
    case TControl::TradePartner: {
      // The offer was made up for the old partner, so both sides are emptied before the number
      // changes.
      ClearBothSides(g);
      const int p = NextPartner(Partner(g), c.Value < 0 ? -1 : +1, g.CurrentPlayer, g.PlayerCount);
      g.TradeOffer.Side[1].Player = p;
      // The bank is excluded first, since seat 0 is no player. PartnerIsComputer thus stays false
      // for it, and TradeOk can reach its bank branch.
      g.PartnerIsComputer = p != 0 && !g.Players[p].IsHuman;
      return;
    }
    case TControl::TradeOk:
      // A computer partner is sent a proposal and this branch leaves ScreenState alone, while a
      // trade with a person or the bank is carried out at once and returns to the board.
      if (g.PartnerIsComputer) {
        ComputerPropose(g);
      } else if (!BankMode(g)) {
        SettleTrade(g);
        g.ScreenState = kBoardScreen;
      } else {
        ApplyBankList(g);
        g.ScreenState = kBoardScreen;
      }
      return;
    case TControl::TradeCancel:
      g.ScreenState = kBoardScreen;
      return;
    default:
      return;
  }
}

void TGameLoop::ApplyBuild(const TCommand& c) {
  switch (c.Control) {
    case TControl::Street:
      OpenBuildScreen(g, c.Value);
      // BuildSquare not matching the clicked square shows that the switch to that street was
      // turned down.
      if (g.BuildSquare != c.Value) TellRefusal(g, c);
      return;
    case TControl::Level:
      // The command carries only the level; the street is the one held in BuildSquare. A refused
      // level leaves the build screen open for another choice.
      if (!HumanMayChangeLevel(g, g.BuildSquare, c.Value)) return TellRefusal(g, c);
      ApplyLevelChange(g, g.BuildSquare, c.Value);
      g.ScreenState = kBoardScreen;
      return;
    case TControl::BuildCancel:
      g.ScreenState = kBoardScreen;
      return;
    default:
      return;
  }
}
