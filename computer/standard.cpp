// The standard level: the computer the rules describe, and the default.
#include "computer/strategies.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "computer/computer.h"
#include "computer/measure.h"
#include "computer/press.h"
#include "game/eventtext.h"
#include "game/events.h"
#include "game/rules.h"
#include "game/services.h"
#include "trade/offer.h"

constexpr TStandardSeat kStandardSeat{};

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

// Mortgage, else sell buildings, else give everything back.
void TStandardSeat::RaiseMoney(TGame& g) const {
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

// Whatever it can pay in full (Buy is offered only then).
bool TStandardSeat::Buys(TGame&) const { return true; }

void TStandardSeat::EndTurn(TGame& g) const {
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

// The card is preferred, then paying, then waiting: each later match overwrites.
void TStandardSeat::JailChoice(TGame& g) const {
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

// A person's offer by the values the screen gave its squares; a computer's by
// the same table read now, and never for all of its cash.
bool TStandardSeat::Accepts(TGame& g, int partner, TOfferFrom from) const {
  const TTradeOffer& offer = g.TradeOffer;
  if (from == TOfferFrom::Person) {
    const TradeSide& human = offer.Side[0];
    const TradeSide& computer = offer.Side[1];
    const bool yes = int64_t(computer.Value) + computer.Money <= int64_t(human.Value) + human.Money;
    TellTradeAnswer(g, offer, yes);
    return yes;
  }
  if (partner < 1 || partner > 4) return false;
  if (offer.Side[1].Money > 0 && offer.Side[1].Money >= g.Players[partner].Money) {
    TellTradeAnswer(g, offer, false, "it would not part with all of its cash");
    return false;
  }
  const bool yes = TableAccepts(g, offer);
  TellTradeAnswer(g, offer, yes);
  return yes;
}

void TStandardSeat::BankList(TGame& g) const {
  const int c = g.CurrentPlayer;
  const TPlayer& pl = g.Players[c];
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
