#include "game/game.h"
#include "computer/computer.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "computer/levels.h"
#include "game/eventtext.h"
#include "game/events.h"
#include "game/services.h"

namespace {

constexpr int kReserve = 200;


// Why the computer's own list holds what it holds.
void TellBankListReason(TGame& g) {
  const TradeSide& s1 = g.TradeOffer.Side[0];
  std::string names;
  for (int k = 0; k < s1.Count && k < 10; ++k)
    names += (k == 0 ? "" : k + 1 == s1.Count ? " and " : ", ") + SquareName(g, s1.Squares[k]);
  if (names.empty()) return;
  const int64_t money = g.Current().Money;
  std::string text =
      g.NeedMoney ? "mortgages " + names + " to cover a debt of " + std::to_string(-money)
                : "buys back " + names + ": " + std::to_string(money - s1.Money - kReserve) +
                      " left above its reserve of " + std::to_string(kReserve);
  g.Emit({.Kind = TEventKind::Reason, .Player = g.CurrentPlayer, .Text = std::move(text)});
}

}  // namespace

void BBTradeClick(TGame& g) {
  OpenTradeScreen(g);
  if (!g.Current().IsHuman) BuildComputerBankList(g);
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
  const TradeSide& human = g.TradeOffer.Side[0];
  const TradeSide& computer = g.TradeOffer.Side[1];
  if (ComputerLevel(g, computer.Player) == TComputerLevel::Strong) {
    g.ComputerAccepts = LevelAccepts(g, computer.Player);
  } else {
    g.ComputerAccepts = int64_t(computer.Value) + computer.Money <= int64_t(human.Value) + human.Money;
    TellTradeAnswer(g, g.TradeOffer, g.ComputerAccepts);
  }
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

void BuildComputerBankList(TGame& g) {
  const int c = g.CurrentPlayer;
  const TPlayer& pl = g.Players[c];
  // The strong level carries out the plan it made on the board.
  if (ComputerLevel(g, c) == TComputerLevel::Strong) {
    LevelBankList(g);
    return;
  }
  if (g.NeedMoney) {
    // Utilities go first, starports last; streets in board order.
    g.MortgageMode = true;
    for (std::span<const int> family : {Utilities(), Streets(), Starports()})
      for (int s : family) {
        const TSquare& sq = g.Squares[s];
        if (sq.Owner == c && int64_t(pl.Money) + g.TradeOffer.Side[1].Money < 0 && !sq.Mortgaged &&
            sq.Houses == 0)
          AddToOffer(g, s, c);
      }
  } else {
    // Bought back the other way round: starports first, utilities last.
    g.MortgageMode = false;
    for (std::span<const int> family : {Starports(), Streets(), Utilities()})
      for (int s : family) {
        const TSquare& sq = g.Squares[s];
        if (sq.Owner == c &&
            int64_t(pl.Money) >= int64_t(sq.Price / 2) + g.TradeOffer.Side[0].Money + kReserve &&
            sq.Mortgaged && sq.Houses == 0)
          AddToOffer(g, s, c);
      }
  }
  g.Timers().SetEnabled(TimerId::Timer_Mortgage, true);
  TellBankListReason(g);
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
