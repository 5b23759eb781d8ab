/*
 * Ties each board button to small predicates over TGame: one decides whether a person may press it
 * now, another which picture a computer's turn shows. They read the game afresh on every call and
 * keep no state here, so a changed flag counts from the next look. Callers take the whole table or
 * search it for one control's row.
 */
#include "loop/buttons.h"

#include "computer/computer.h"
#include "game/rules.h"

namespace {

bool Always(const TGame&) { return true; }
bool CardShown(const TGame& g) { return g.ChestDeck.Current > 0 || g.ChanceDeck.Current > 0; }
// Seat 0's blank record stands in for a player number off the table.
bool Solvent(const TGame& g) {
  // A balance of exactly 0 still counts as solvent; below it, EndTurn and Dice are not offered.
  return (g.CurrentPlayer >= 1 && g.CurrentPlayer <= 4 ? g.Current() : g.Players[0]).Money >= 0;
}
// Needs both flags, while UseCard, Pay and Wait go by Visible alone.
bool Pressable(const TTurnButton& b) { return b.Visible && b.Enabled; }
int Plain(const TGame&) { return 0; }
int Hidden(const TGame&) { return -1; }
int IfShown(const TTurnButton& b) { return b.Visible ? 0 : -1; }

// Marks rows that take no part in LitWhenPressing. Trade and Dice light through ForComputer
// instead: Dice shows picture 14 + 1 = 15 while DiceBlink is 1.
constexpr int32_t kNoPress = kActNone;

const TBoardButton kButtons[] = {
    {TControl::Exit, 0, {8, 488}, {10, 490}, TLook::Pointer, Always, false, false, nullptr,
     Plain, kNoPress},
    {TControl::Trade, 4, {8, 515}, {10, 517}, TLook::Pointer,
     [](const TGame& g) { return Pressable(g.BBTrade); }, true, true, BBTradeClick,
     [](const TGame& g) { return g.ComputerAction == kActTrade ? 1 : 0; }, kNoPress},
    {TControl::UseCard, 8, {8, 542}, {10, 544}, TLook::Pointer,
     [](const TGame& g) { return g.BBCard.Visible; }, true, true, BBCardClick,
     [](const TGame& g) { return IfShown(g.BBCard); }, kActCard},
    {TControl::EndTurn, 24, {8, 569}, {10, 571}, TLook::Pointer,
     [](const TGame& g) { return Solvent(g) && Pressable(g.BBNext); }, true, true, BBNextClick,
     Hidden, kActNext},
    {TControl::Options, 2, {84, 488}, {86, 490}, TLook::Pointer, Always, false, true, nullptr,
     Plain, kNoPress},
    {TControl::Buy, 6, {84, 515}, {86, 517}, TLook::Pointer,
     [](const TGame& g) { return Pressable(g.BBBuyLand); }, true, true, BBBuyLandClick, Hidden,
     kActBuyLand},
    {TControl::Pay, 10, {84, 542}, {86, 544}, TLook::Pointer,
     [](const TGame& g) { return g.BBPay.Visible; }, true, true, BBPayClick,
     [](const TGame& g) { return IfShown(g.BBPay); }, kActPay},
    {TControl::Wait, 12, {84, 569}, {86, 571}, TLook::Pointer,
     [](const TGame& g) { return g.BBWait.Visible; }, true, true, BBWaitClick,
     [](const TGame& g) { return IfShown(g.BBWait); }, kActWait},
    {TControl::Dice, 14, {158, 518}, {158, 518}, TLook::Blink,
     [](const TGame& g) { return Solvent(g) && Pressable(g.BBKocka); }, true, true, BBKockaClick,
     [](const TGame& g) { return g.ComputerAction == kActDice ? (g.DiceBlink == 1 ? 1 : 0) : -1; },
     kNoPress},
    {TControl::CardOk, 16, {590, 535}, {592, 537}, TLook::WithCard, CardShown, true, false,
     BB_OKClick, [](const TGame& g) { return CardShown(g) ? 1 : -1; }, kNoPress},
};

}  // namespace

TBoardButtons BoardButtons() { return kButtons; }

const TBoardButton* FindBoardButton(TControl control) {
  for (const TBoardButton& b : kButtons)
    if (b.Control == control) return &b;
  // Reached for controls that are no button, such as Square, so a caller must test the result
  // unless its control surely has a row.
  return nullptr;
}
