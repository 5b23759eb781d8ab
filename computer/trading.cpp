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
void TellBankListReason() {
  const TradeSide& s1 = TradeOffer.Side[0];
  std::string names;
  for (int k = 0; k < s1.Count && k < 10; ++k)
    names += (k == 0 ? "" : k + 1 == s1.Count ? " and " : ", ") + SquareName(s1.Squares[k]);
  if (names.empty()) return;
  const int64_t money = Current().Money;
  std::string text =
      NeedMoney ? "mortgages " + names + " to cover a debt of " + std::to_string(-money)
                : "buys back " + names + ": " + std::to_string(money - s1.Money - kReserve) +
                      " left above its reserve of " + std::to_string(kReserve);
  Emit({.Kind = TEventKind::Reason, .Player = CurrentPlayer, .Text = std::move(text)});
}

}  // namespace

void BBTradeClick() {
  OpenTradeScreen();
  if (!Current().IsHuman) BuildComputerBankList();
}

void TellTradeAnswer(const TTradeOffer& offer, bool accepts, const std::string& why) {
  const int proposer = offer.Side[0].Player;
  const TradeSide& gives = offer.Side[1];
  std::string text = why;
  if (text.empty() && accepts) text = "it gets at least as much as it gives";
  if (text.empty()) {
    std::vector<std::string> items;
    for (int k = 0; k < gives.Count && k < 10; ++k) items.push_back(SquareName(gives.Squares[k]));
    if (gives.Money > 0) items.push_back(std::to_string(gives.Money));
    text = items.empty() ? "the trade would leave it worse placed"
                         : ListOfItems(items) + (items.size() == 1 ? " is" : " are") +
                               " worth more to it than what " + PlayerName(proposer) + " offers";
  }
  Emit({.Kind = TEventKind::TradeAnswer, .Player = gives.Player, .Other = proposer,
        .Value = accepts ? 1 : 0, .Text = std::move(text)});
}

void ComputerPropose() {
  const TradeSide& human = TradeOffer.Side[0];
  const TradeSide& computer = TradeOffer.Side[1];
  if (ComputerLevel(computer.Player) == TComputerLevel::Strong) {
    ComputerAccepts = LevelAccepts(computer.Player);
  } else {
    ComputerAccepts = int64_t(computer.Value) + computer.Money <= int64_t(human.Value) + human.Money;
    TellTradeAnswer(TradeOffer, ComputerAccepts);
  }
  View().SetPointerVisible(false);
  Timers().SetEnabled(TimerId::Timer_Propose, true);
}

// One-shot, switched off here as well: the frame loop that stops it on the
// board does not run while the program is inactive, and a second firing would
// move the money again.
void Timer_ProposeTimer() {
  Timers().SetEnabled(TimerId::Timer_Propose, false);
  // The answer was given to a computer partner on the trade screen; once the
  // screen was left (Cancel) or the partner switched away, it is dropped.
  if (ComputerAccepts && PartnerIsComputer && ScreenState == kTradeScreen) SettleTrade();
  View().SetPointerVisible(true);
  ScreenState = kBoardScreen;
}

void BuildComputerBankList() {
  const int c = CurrentPlayer;
  const TPlayer& pl = Players[c];
  // The strong level carries out the plan it made on the board.
  if (ComputerLevel(c) == TComputerLevel::Strong) {
    LevelBankList();
    return;
  }
  if (NeedMoney) {
    // Utilities go first, starports last; streets in board order.
    MortgageMode = true;
    for (std::span<const int> family : {Utilities(), Streets(), Starports()})
      for (int s : family) {
        const TSquare& sq = Squares[s];
        if (sq.Owner == c && int64_t(pl.Money) + TradeOffer.Side[1].Money < 0 && !sq.Mortgaged &&
            sq.Houses == 0)
          AddToOffer(s, c);
      }
  } else {
    // Bought back the other way round: starports first, utilities last.
    MortgageMode = false;
    for (std::span<const int> family : {Starports(), Streets(), Utilities()})
      for (int s : family) {
        const TSquare& sq = Squares[s];
        if (sq.Owner == c &&
            int64_t(pl.Money) >= int64_t(sq.Price / 2) + TradeOffer.Side[0].Money + kReserve &&
            sq.Mortgaged && sq.Houses == 0)
          AddToOffer(s, c);
      }
  }
  Timers().SetEnabled(TimerId::Timer_Mortgage, true);
  TellBankListReason();
}

// One-shot for the same reason as Timer_ProposeTimer: applied twice, the list
// would pay its money twice.
void Timer_MortgageTimer() {
  Timers().SetEnabled(TimerId::Timer_Mortgage, false);
  // Only the current player's own bank list, still on the trade screen, is applied.
  if (TradeOffer.Side[1].Player == 0 && TradeOffer.Side[0].Player == CurrentPlayer &&
      ScreenState == kTradeScreen)
    ApplyBankList();
  ScreenState = kBoardScreen;
}
