#include "computer/computer.h"

#include "game/services.h"

namespace {

constexpr int kReserve = 200;

constexpr int kMortgageOrder[] = {12, 28, 1,  3,  6,  8,  9,  11, 13, 14, 16, 18, 19, 21,
                                  23, 24, 26, 27, 29, 31, 32, 34, 37, 39, 5,  15, 25, 35};
constexpr int kBuyBackOrder[] = {5,  15, 25, 35, 1,  3,  6,  8,  9,  11, 13, 14, 16, 18,
                                 19, 21, 23, 24, 26, 27, 29, 31, 32, 34, 37, 39, 12, 28};

}  // namespace

void ComputerPropose() {
  const TradeSide& human = TradeOffer.Side[0];
  const TradeSide& computer = TradeOffer.Side[1];
  ComputerAccepts = int64_t(computer.Value) + computer.Money <= int64_t(human.Value) + human.Money;
  View().SetPointerVisible(false);
  Timers().SetEnabled(TimerId::Timer_Propose, true);
}

void Timer_ProposeTimer() {
  // The answer was given to a computer partner; if the partner has been
  // switched away meanwhile there is nobody left to accept.
  if (ComputerAccepts && PartnerIsComputer) SettleTrade();
  View().SetPointerVisible(true);
  ScreenState = kBoardScreen;
}

void BuildComputerBankList() {
  const int c = CurrentPlayer;
  const TPlayer& pl = Players[c];
  if (NeedMoney) {
    MortgageMode = true;
    for (int s : kMortgageOrder) {
      const TSquare& sq = Squares[s];
      if (sq.Owner == c && int64_t(pl.Money) + TradeOffer.Side[1].Money < 0 && !sq.Mortgaged &&
          sq.Houses == 0)
        AddToOffer(s, c);
    }
  } else {
    MortgageMode = false;
    for (int s : kBuyBackOrder) {
      const TSquare& sq = Squares[s];
      if (sq.Owner == c &&
          int64_t(pl.Money) >= int64_t(sq.Price / 2) + TradeOffer.Side[0].Money + kReserve &&
          sq.Mortgaged && sq.Houses == 0)
        AddToOffer(s, c);
    }
  }
  Timers().SetEnabled(TimerId::Timer_Mortgage, true);
}

void Timer_MortgageTimer() {
  // Only the current player's own bank list is applied.
  if (TradeOffer.Side[1].Player == 0 && TradeOffer.Side[0].Player == CurrentPlayer)
    ApplyBankList();
  ScreenState = kBoardScreen;
}
