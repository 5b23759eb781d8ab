/*
 * Turns the pointer's place into the commands a click there gives. PointerCommands picks one
 * helper by g.ScreenState, and the helpers append to one shared list, so the order of their tests
 * is the order of the commands. One click can yield several commands, since a hit does not end the
 * search. The game is only read here.
 */
#include "game/game.h"
#include "present/hittest.h"

#include "game/state.h"
#include "platform/pointer.h"
#include "present/keyboard.h"
#include "present/lists.h"
#include "present/tradescreen.h"

namespace {

// Takes the size from the picture but the place from the caller, so the item's own Left and Top
// play no part.
bool InHot(int picture, int x, int y) {
  const TScreenItem& item = ILButtons[picture];
  return plat::InHotRect(x, y, Width(item), Height(item));
}

// The squares whose tiles hold the pointer, as `control` commands; one
// command for none (-1) when `none` asks for it.
void Squares(TControl control, bool none, std::vector<TCommand>& out) {
  const size_t before = out.size();
  for (int i = 0; i < 40; ++i)
    if (MouseOver(IL_Land[i])) out.push_back({control, i});
  // Compared with the count on entry, not with an empty list: Board has already added its buttons,
  // and a pointer on a button but off every tile must still give -1.
  if (none && out.size() == before) out.push_back({control, -1});
}

void Title(std::vector<TCommand>& out) {
  for (const TTitleButton& b : kTitleButtons)
    if (PointerOnTitleButton(b)) out.push_back({b.Control});
  if (PointerOnContinue()) out.push_back({TControl::TitleContinue});
  if (PointerOnNetwork()) out.push_back({TControl::TitleNetwork});
}

void Board(TBoardButtons buttons, std::vector<TCommand>& out) {
  for (const TBoardButton& b : buttons)
    if (PointerOnButton(b)) out.push_back({b.Control});
  Squares(TControl::Square, true, out);
}

void Trade(TGame& g, std::vector<TCommand>& out) {
  Squares(TControl::TradeSquare, false, out);
  if (MouseOver(IL_Buttons[2])) out.push_back({TControl::BankList, 1});
  if (MouseOver(IL_Buttons[3])) out.push_back({TControl::BankList, 0});
  for (int a = 0; a < 6; ++a) {
    // Pictures lie in pairs, one amount per pair: a = 2 tests pictures 4 and 5, both with
    // kMoneyButtons[2], ending in 1 and 2.
    if (MouseOver(ILMoney[2 * a])) out.push_back({TControl::TradeMoney, kMoneyButtons[a], 1});
    if (MouseOver(ILMoney[2 * a + 1])) out.push_back({TControl::TradeMoney, kMoneyButtons[a], 2});
  }
  const plat::TRect back = kTakeBackButton;
  // While Side[1] has no player, its place gives no command.
  if (g.TradeOffer.Side[1].Player != 0 &&
      plat::InHotRect(back.Left, back.Top, back.Right - back.Left, back.Bottom - back.Top))
    out.push_back({TControl::TradeTakeBack});
  if (MouseOver(ILMoney[kTradeLeftArrow])) out.push_back({TControl::TradePartner, -1});
  if (MouseOver(ILMoney[kTradeRightArrow])) out.push_back({TControl::TradePartner, +1});
  if (MouseOver(ILMoney[kTradeOk])) out.push_back({TControl::TradeOk});
  if (MouseOver(ILMoney[kTradeCancel])) out.push_back({TControl::TradeCancel});
}

void Build(std::vector<TCommand>& out) {
  // Off the tiles, Street -1 comes ahead of the rest: a pointer on level 3 alone gives Street -1,
  // then Level 3.
  Squares(TControl::Street, true, out);
  for (int i = 0; i <= 5; ++i)
    if (MouseOver(IL_House[i])) out.push_back({TControl::Level, i});
  if (MouseOver(IL_Buttons[0])) out.push_back({TControl::BuildCancel});
}

}  // namespace

bool PointerOnButton(const TBoardButton& button) {
  return InHot(button.Picture, button.Hot.X, button.Hot.Y);
}

bool PointerOnTitleButton(const TTitleButton& button) {
  return InHot(button.Picture, kTitleButtonX, button.Y);
}

bool PointerOnContinue() {
  if (!TitleOffersContinue) return false;
  const plat::TRect r = ContinueButtonRect();
  // Hot from its drawing point, as the title's other buttons.
  return plat::InHotRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

bool PointerOnNetwork() {
  if (!TitleOffersNetwork) return false;
  const plat::TRect r = NetworkButtonRect();
  return plat::InHotRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

std::vector<TCommand> PointerCommands(TGame& g, TBoardButtons buttons) {
  std::vector<TCommand> out;
  switch (g.ScreenState) {
    case kTitleScreen: Title(out); break;
    case kBoardScreen: Board(buttons, out); break;
    case kTradeScreen: Trade(g, out); break;
    case kBuildScreen: Build(out); break;
    // Any other state leaves the list empty, whereas the board and build screens give at least one
    // command.
    default: break;
  }
  return out;
}
