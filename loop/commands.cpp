#include "loop/commands.h"

#include "game/state.h"

namespace {

constexpr TControlValues kNone{};
constexpr TControlValues kSquare{-1, 39};  // -1: off every square
constexpr TControlValues kLevel{0, 5};
constexpr TControlValues kStep{-1, 1, true};
constexpr TControlValues kList{0, 1};
constexpr TControlValues kMoney{kMoneyButtons[5], kMoneyButtons[0], false, true, 1, 2};

constexpr TControlInfo kControls[] = {
    {TControl::TitleNew, "TitleNew", kTitleScreen, kNone},
    {TControl::TitleLoad, "TitleLoad", kTitleScreen, kNone},
    {TControl::TitleClose, "TitleClose", kTitleScreen, kNone},
    {TControl::TitleContinue, "TitleContinue", kTitleScreen, kNone},
    {TControl::Exit, "Exit", kBoardScreen, kNone},
    {TControl::Trade, "Trade", kBoardScreen, kNone},
    {TControl::UseCard, "UseCard", kBoardScreen, kNone},
    {TControl::EndTurn, "EndTurn", kBoardScreen, kNone},
    {TControl::Options, "Options", kBoardScreen, kNone},
    {TControl::Buy, "Buy", kBoardScreen, kNone},
    {TControl::Pay, "Pay", kBoardScreen, kNone},
    {TControl::Wait, "Wait", kBoardScreen, kNone},
    {TControl::Dice, "Dice", kBoardScreen, kNone},
    {TControl::CardOk, "CardOk", kBoardScreen, kNone},
    {TControl::Square, "Square", kBoardScreen, kSquare},
    {TControl::TradeSquare, "TradeSquare", kTradeScreen, kSquare},
    {TControl::TradeMoney, "TradeMoney", kTradeScreen, kMoney},
    {TControl::TradePartner, "TradePartner", kTradeScreen, kStep},
    {TControl::BankList, "BankList", kTradeScreen, kList},
    {TControl::TradeOk, "TradeOk", kTradeScreen, kNone},
    {TControl::TradeCancel, "TradeCancel", kTradeScreen, kNone},
    {TControl::Street, "Street", kBuildScreen, kSquare},
    {TControl::Level, "Level", kBuildScreen, kLevel},
    {TControl::BuildCancel, "BuildCancel", kBuildScreen, kNone},
    {TControl::ProposalAccept, "ProposalAccept", kTradeScreen, kNone},
    {TControl::ProposalDecline, "ProposalDecline", kTradeScreen, kNone},
    {TControl::TitleNetwork, "TitleNetwork", kTitleScreen, kNone},
    {TControl::TradeTakeBack, "TradeTakeBack", kTradeScreen, kNone},
};

constexpr bool InOrder() {
  for (size_t i = 0; i < std::size(kControls); ++i)
    if (size_t(kControls[i].Control) != i) return false;
  return true;
}
static_assert(InOrder() && std::size(kControls) == size_t(TControl::TradeTakeBack) + 1,
              "one row per control, in TControl's order");

}  // namespace

std::span<const TControlInfo> Controls() { return kControls; }

const TControlInfo& InfoOf(TControl control) {
  const size_t i = size_t(control);
  return kControls[i < std::size(kControls) ? i : 0];
}

bool Carries(const TCommand& c) {
  const TControlValues& v = InfoOf(c.Control).Values;
  if (c.Value < v.Lo || c.Value > v.Hi || (v.NotZero && c.Value == 0)) return false;
  if (c.Side < v.SideLo || c.Side > v.SideHi) return false;
  if (!v.Money) return true;
  for (int32_t a : kMoneyButtons)
    if (a == c.Value) return true;
  return false;
}
