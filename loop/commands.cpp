/*
 * Describes every control in one constant table and checks commands against it. InfoOf uses the
 * control's ordinal as the index, FindControl searches by name, and Carries holds a command's
 * Value and Side against the limits in its row. The direct indexing needs the rows in TControl's
 * order, which is checked at compile time.
 */
#include "loop/commands.h"

#include "game/state.h"

namespace {

// With every limit at its default, only Value 0 and Side 0 pass Carries.
constexpr TControlValues kNone{};
constexpr TControlValues kSquare{-1, 39};  // -1: off every square
constexpr TControlValues kLevel{0, 5};
constexpr TControlValues kStep{-1, 1, true};
constexpr TControlValues kList{0, 1};
// kMoneyButtons runs from largest to smallest, so entry 5 (10) is the lower limit and entry 0
// (1000) the upper. Reordering that array would upset this range.
constexpr TControlValues kMoney{kMoneyButtons[5], kMoneyButtons[0], false, true, 1, 2};

constexpr TControlInfo kControls[] = {
    {TControl::TitleNew, "TitleNew", kTitleScreen, true, kNone},
    {TControl::TitleLoad, "TitleLoad", kTitleScreen, true, kNone},
    {TControl::TitleClose, "TitleClose", kTitleScreen, true, kNone},
    {TControl::TitleContinue, "TitleContinue", kTitleScreen, true, kNone},
    {TControl::Exit, "Exit", kBoardScreen, true, kNone},
    {TControl::Trade, "Trade", kBoardScreen, false, kNone},
    {TControl::UseCard, "UseCard", kBoardScreen, false, kNone},
    {TControl::EndTurn, "EndTurn", kBoardScreen, false, kNone},
    {TControl::Options, "Options", kBoardScreen, true, kNone},
    {TControl::Buy, "Buy", kBoardScreen, false, kNone},
    {TControl::Pay, "Pay", kBoardScreen, false, kNone},
    {TControl::Wait, "Wait", kBoardScreen, false, kNone},
    {TControl::Dice, "Dice", kBoardScreen, false, kNone},
    {TControl::CardOk, "CardOk", kBoardScreen, false, kNone},
    {TControl::Square, "Square", kBoardScreen, false, kSquare},
    {TControl::TradeSquare, "TradeSquare", kTradeScreen, false, kSquare},
    {TControl::TradeMoney, "TradeMoney", kTradeScreen, false, kMoney},
    {TControl::TradePartner, "TradePartner", kTradeScreen, false, kStep},
    {TControl::BankList, "BankList", kTradeScreen, false, kList},
    {TControl::TradeOk, "TradeOk", kTradeScreen, false, kNone},
    {TControl::TradeCancel, "TradeCancel", kTradeScreen, false, kNone},
    {TControl::Street, "Street", kBuildScreen, false, kSquare},
    {TControl::Level, "Level", kBuildScreen, false, kLevel},
    {TControl::BuildCancel, "BuildCancel", kBuildScreen, false, kNone},
    {TControl::ProposalAccept, "ProposalAccept", kTradeScreen, false, kNone},
    {TControl::ProposalDecline, "ProposalDecline", kTradeScreen, false, kNone},
    {TControl::TitleNetwork, "TitleNetwork", kTitleScreen, true, kNone},
    {TControl::TradeTakeBack, "TradeTakeBack", kTradeScreen, false, kNone},
};

constexpr bool InOrder() {
  for (size_t i = 0; i < std::size(kControls); ++i)
    if (size_t(kControls[i].Control) != i) return false;
  return true;
}
// The order check alone would accept a table with its last rows left out, so the size is compared
// too. It names the last enumerator: a control added after TradeTakeBack must take its place here.
static_assert(InOrder() && std::size(kControls) == size_t(TControl::TradeTakeBack) + 1,
              "one row per control, in TControl's order");

}  // namespace

std::span<const TControlInfo> Controls() { return kControls; }

const TControlInfo& InfoOf(TControl control) {
  const size_t i = size_t(control);
  // An ordinal past the table falls back to row 0, TitleNew's, so the reference always points at a
  // real row.
  return kControls[i < std::size(kControls) ? i : 0];
}

const TControlInfo* FindControl(std::string_view name) {
  for (const TControlInfo& c : kControls)
    if (name == c.Name) return &c;
  return nullptr;
}

bool Carries(const TCommand& c) {
  const TControlValues& v = InfoOf(c.Control).Values;
  if (c.Value < v.Lo || c.Value > v.Hi || (v.NotZero && c.Value == 0)) return false;
  if (c.Side < v.SideLo || c.Side > v.SideHi) return false;
  if (!v.Money) return true;
  // The range alone is too wide for money: 300 lies within 10..1000 but is no button's amount, so
  // it is refused here.
  for (int32_t a : kMoneyButtons)
    if (a == c.Value) return true;
  return false;
}
