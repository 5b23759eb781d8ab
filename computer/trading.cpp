#include "game/game.h"
#include "computer/computer.h"

#include <string>
#include <utility>
#include <vector>

#include "computer/levels.h"
#include "computer/seat.h"
#include "game/eventtext.h"
#include "game/events.h"
#include "game/services.h"

void BBTradeClick(TGame& g) {
  OpenTradeScreen(g);
  if (const ISeatStrategy* seat = SeatStrategy(g, g.CurrentPlayer)) seat->BankList(g);
}

void TellTradeAnswer(TGame& g, const TTradeOffer& offer, bool accepts, const std::string& why) {
  const int proposer = offer.Side[0].Player;
  const TradeSide& gives = offer.Side[1];
  std::string text = why;
  if (text.empty() && accepts) text = "it gets at least as much as it gives";
  if (text.empty()) {
    std::vector<std::string> items;
    for (int k = 0; k < gives.Count && k < 10; ++k) items.push_back(SquareName(g, gives.Squares[k]));
    if (gives.Money > 0) items.push_back(std::to_string(gives.Money));
    text = items.empty() ? "the trade would leave it worse placed"
                         : ListOfItems(items) + (items.size() == 1 ? " is" : " are") +
                               " worth more to it than what " + PlayerName(g, proposer) + " offers";
  }
  g.Emit({.Kind = TEventKind::TradeAnswer, .Player = gives.Player, .Other = proposer,
        .Value = accepts ? 1 : 0, .Text = std::move(text)});
}

void ComputerPropose(TGame& g) {
  // The partner is a computer (PartnerIsComputer): its level answers.
  const int partner = g.TradeOffer.Side[1].Player;
  g.ComputerAccepts = LevelStrategy(ComputerLevel(g, partner)).Accepts(g, partner, TOfferFrom::Person);
  g.View().SetPointerVisible(false);
  g.Timers().SetEnabled(TimerId::Timer_Propose, true);
}

// One-shot, switched off here as well: the frame loop that stops it on the
// board does not run while the program is inactive, and a second firing would
// move the money again.
void Timer_ProposeTimer(TGame& g) {
  g.Timers().SetEnabled(TimerId::Timer_Propose, false);
  // The answer was given to a computer partner on the trade screen; once the
  // screen was left (Cancel) or the partner switched away, it is dropped.
  if (g.ComputerAccepts && g.PartnerIsComputer && g.ScreenState == kTradeScreen) SettleTrade(g);
  g.View().SetPointerVisible(true);
  g.ScreenState = kBoardScreen;
}

// One-shot for the same reason as Timer_ProposeTimer: applied twice, the list
// would pay its money twice.
void Timer_MortgageTimer(TGame& g) {
  g.Timers().SetEnabled(TimerId::Timer_Mortgage, false);
  // Only the current player's own bank list, still on the trade screen, is applied.
  if (g.TradeOffer.Side[1].Player == 0 && g.TradeOffer.Side[0].Player == g.CurrentPlayer &&
      g.ScreenState == kTradeScreen)
    ApplyBankList(g);
  g.ScreenState = kBoardScreen;
}
