/*
 * Describes the board's buttons as rows of data with small functions attached. What a row offers
 * or shows is worked out from the game state at each call, so nothing here has to be updated when
 * that state changes. The click code finds a row by its control, asks Offered, then runs Press.
 */
#include "loop/buttons.h"

#include "computer/computer.h"
#include "game/rules.h"
#include "game/state.h"

namespace {

bool Always() { return true; }
bool CardShown() { return ChestDeck.Current > 0 || ChanceDeck.Current > 0; }
// Seat 0's blank record stands in for a player number off the table.
bool Solvent() {
  // The range test comes first because Current() indexes Players with CurrentPlayer. Exactly 0
  // still counts as solvent; a debt withholds the dice and the end of the turn.
  return (CurrentPlayer >= 1 && CurrentPlayer <= 4 ? Current() : Players[0]).Money >= 0;
}
bool Pressable(const TTurnButton& b) { return b.Visible && b.Enabled; }
int Plain() { return 0; }
int Hidden() { return -1; }
// Offset 0 keeps the normal picture and -1 paints none; lighting is left to LitWhenPressing.
int IfShown(const TTurnButton& b) { return b.Visible ? 0 : -1; }

constexpr int32_t kNoPress = kActNone;

// Pictures go in pairs, so EndTurn's lit picture is 25. Hot lies two pixels right of and below
// Draw except for the dice, where they coincide. Trade and Dice light themselves by testing
// ComputerAction, so they carry kNoPress.
const TBoardButton kButtons[] = {
    {TControl::Exit, 0, {8, 488}, {10, 490}, TLook::Pointer, Always, false, false, nullptr,
     Plain, kNoPress},
    {TControl::Trade, 4, {8, 515}, {10, 517}, TLook::Pointer, [] { return Pressable(BBTrade); },
     true, true, BBTradeClick, [] { return ComputerAction == kActTrade ? 1 : 0; }, kNoPress},
    {TControl::UseCard, 8, {8, 542}, {10, 544}, TLook::Pointer, [] { return BBCard.Visible; },
     true, true, BBCardClick, [] { return IfShown(BBCard); }, kActCard},
    {TControl::EndTurn, 24, {8, 569}, {10, 571}, TLook::Pointer,
     [] { return Solvent() && Pressable(BBNext); }, true, true, BBNextClick, Hidden, kActNext},
    {TControl::Options, 2, {84, 488}, {86, 490}, TLook::Pointer, Always, false, true, nullptr,
     Plain, kNoPress},
    {TControl::Buy, 6, {84, 515}, {86, 517}, TLook::Pointer, [] { return Pressable(BBBuyLand); },
     true, true, BBBuyLandClick, Hidden, kActBuyLand},
    {TControl::Pay, 10, {84, 542}, {86, 544}, TLook::Pointer, [] { return BBPay.Visible; }, true,
     true, BBPayClick, [] { return IfShown(BBPay); }, kActPay},
    {TControl::Wait, 12, {84, 569}, {86, 571}, TLook::Pointer, [] { return BBWait.Visible; },
     true, true, BBWaitClick, [] { return IfShown(BBWait); }, kActWait},
    {TControl::Dice, 14, {158, 518}, {158, 518}, TLook::Blink,
     [] { return Solvent() && Pressable(BBKocka); }, true, true, BBKockaClick,
     [] { return ComputerAction == kActDice ? (DiceBlink == 1 ? 1 : 0) : -1; }, kNoPress},
    {TControl::CardOk, 16, {590, 535}, {592, 537}, TLook::WithCard, CardShown, true, false,
     BB_OKClick, [] { return CardShown() ? 1 : -1; }, kNoPress},
};

}  // namespace

TBoardButtons BoardButtons() { return kButtons; }

// The result points into the constant table and stays valid; controls without a row, such as
// Square, give nullptr.
const TBoardButton* FindBoardButton(TControl control) {
  for (const TBoardButton& b : kButtons)
    if (b.Control == control) return &b;
  return nullptr;
}
