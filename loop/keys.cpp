/*
 * Turns key presses into game commands and keeps the little state the keyboard has of its own. One
 * table, kRows, serves both uses: KeyTable hands it out whole for the help, and KeyCommand
 * searches it for a row that works on the screen shown and calls that row's Press.
 * TKeyboard::Press sees a key first, handles pause, help, the frame and fast-forward itself, and
 * passes what remains through KeyCommand to TGameLoop::Apply. The square MoveFocus picks is kept
 * in TKeyState, where the rows that act on a framed square read it.
 */
#include "loop/keys.h"

#include <cstdlib>

#include "game/game.h"
#include "loop/loop.h"

namespace {

// Keys that need a written-out name. Digits and letters are missing on purpose: their names are
// worked out from their place in TKey. KeyFromName and KeyName both search this list, so a name
// and its key always lead back to each other.
constexpr struct {
  TKey Key;
  const char* Name;
} kNamed[] = {
    {TKey::Space, "Space"},   {TKey::Enter, "Enter"},       {TKey::Escape, "Escape"},
    {TKey::Tab, "Tab"},
    {TKey::Left, "Left"},     {TKey::Right, "Right"},       {TKey::Up, "Up"},
    {TKey::Down, "Down"},     {TKey::PageUp, "PageUp"},     {TKey::PageDown, "PageDown"},
    {TKey::F1, "F1"},         {TKey::Pause, "Pause"},       {TKey::Minus, "Minus"},
};

// Relies on D0 to D9 standing together in rising order in TKey: D7 gives 7. Any other key gives
// -1, since 0 is a real digit.
int Digit(TKey key) {
  return key >= TKey::D0 && key <= TKey::D9 ? int(key) - int(TKey::D0) : -1;
}
// Takes a capital only and does not check it; KeyFromName raises small letters first. 'C' is 2
// past 'A', so it gives the key 2 past TKey::A.
TKey Letter(char c) { return TKey(int(TKey::A) + (c - 'A')); }

bool IsArrow(TKey key) {
  return key == TKey::Left || key == TKey::Right || key == TKey::Up || key == TKey::Down;
}

// The help's words are marked for the translators' tools as everywhere
// else; the rules know no Qt, so the mark is only the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#define HELP(text) QT_TRANSLATE_NOOP("Board", text)

using enum TKeyPlace;
using TPressed = std::optional<TCommand>;

// For controls that need no square, amount or player beside them.
TPressed Plain(TControl c) { return TCommand{c}; }

// The rows in the order of the help. A row without a press is a key the
// keyboard (arrows, F1, pause, fast-forward, Escape over a frame), the
// program (speech) or the window (the record, full screen) handles.
const TKeyRow kRows[] = {
    {Title, {TKey::N, TKey::Enter}, HELP("N or Enter"), HELP("new game"),
     [](int, const TKeyState&) { return Plain(TControl::TitleNew); }},
    {Title, {TKey::C}, HELP("C"), HELP("continue the last game"),
     [](int, const TKeyState&) { return Plain(TControl::TitleContinue); }},
    {Title, {TKey::O}, HELP("O"), HELP("load (Options)"),
     [](int, const TKeyState&) { return Plain(TControl::TitleLoad); }},
    {Title, {TKey::J}, HELP("J"), HELP("network play"),
     [](int, const TKeyState&) { return Plain(TControl::TitleNetwork); }},
    {Title, {TKey::Escape}, HELP("Escape"), HELP("close"),
     [](int, const TKeyState&) { return Plain(TControl::TitleClose); }},

    {Board, {TKey::Space}, HELP("Space"), HELP("throw the dice"),
     [](int, const TKeyState&) { return Plain(TControl::Dice); }},
    {Board, {TKey::B}, HELP("B"), HELP("buy"), [](int, const TKeyState&) { return Plain(TControl::Buy); }},
    {Board, {TKey::N}, HELP("N"), HELP("next player"),
     [](int, const TKeyState&) { return Plain(TControl::EndTurn); }},
    // With a frame shown Enter builds on it; else it passes the turn like N.
    {Board, {TKey::Enter}, HELP("Enter"), HELP("next player; with a frame shown, its street's build screen"),
     [](int, const TKeyState& s) {
       // Square 0 is a real square, so the test is >= 0 and only a negative focus means no frame.
       // With the frame on 12 this presses Square 12; with -1 it ends the turn.
       return s.Focus >= 0 ? TPressed(TCommand{TControl::Square, s.Focus}) : Plain(TControl::EndTurn);
     }},
    {Board, {TKey::P, TKey::W}, HELP("P, W"), HELP("pay or wait in jail"),
     [](int i, const TKeyState&) { return Plain(i == 0 ? TControl::Pay : TControl::Wait); }},
    {Board, {TKey::C}, HELP("C"), HELP("use the escape pod"),
     [](int, const TKeyState&) { return Plain(TControl::UseCard); }},
    {Board, {TKey::K}, HELP("K"), HELP("OK on a card"), [](int, const TKeyState&) { return Plain(TControl::CardOk); }},
    {Board, {TKey::T}, HELP("T"), HELP("trade, mortgage"), [](int, const TKeyState&) { return Plain(TControl::Trade); }},
    {Board, {TKey::O}, HELP("O"), HELP("options"), [](int, const TKeyState&) { return Plain(TControl::Options); }},
    {Board, {TKey::Left, TKey::Right, TKey::Up, TKey::Down}, HELP("Arrows"),
     HELP("move a frame over the squares; the card shows the framed one"), nullptr},
    // With a frame shown Escape only hides it (the keyboard does that).
    {Board, {TKey::Escape}, HELP("Escape"), HELP("hide the frame; with none shown, exit"),
     [](int, const TKeyState& s) { return s.Focus < 0 ? Plain(TControl::Exit) : std::nullopt; }},
    {Board, {TKey::L}, HELP("L"), HELP("the game log"), nullptr},
    {Board, {TKey::G}, HELP("G"), HELP("the net-worth chart"), nullptr},

    {Trade, {TKey::Left, TKey::Right, TKey::Up, TKey::Down}, HELP("Arrows"), HELP("frame a square"), nullptr},
    {Trade, {TKey::Space}, HELP("Space"), HELP("offer the framed square"),
     [](int, const TKeyState& s) {
       // Without a frame there is nothing to offer. The empty result ends the search in
       // KeyCommand, and TKeyboard::Press then reports the key as unused.
       return s.Focus >= 0 ? TPressed(TCommand{TControl::TradeSquare, s.Focus}) : std::nullopt;
     }},
    // 1..6 for the current player's side, the letters under them for the
    // partner's, in the money buttons' order.
    {Trade, {TKey::D1, TKey::D2, TKey::D3, TKey::D4, TKey::D5, TKey::D6}, HELP("1-6"),
     HELP("your money: 1000, 500, 200, 100, 50, 10"),
     [](int i, const TKeyState&) { return TPressed(TCommand{TControl::TradeMoney, kMoneyButtons[i], 1}); }},
    {Trade, {TKey::Q, TKey::W, TKey::E, TKey::R, TKey::T, TKey::Y}, HELP("Q-Y"), HELP("the partner's money"),
     [](int i, const TKeyState&) { return TPressed(TCommand{TControl::TradeMoney, kMoneyButtons[i], 2}); }},
    {Trade, {TKey::Minus}, HELP("Minus"), HELP("the money keys and buttons take back, or add again"),
     [](int, const TKeyState&) { return Plain(TControl::TradeTakeBack); }},
    {Trade, {TKey::PageUp, TKey::PageDown}, HELP("PageUp / PageDown"), HELP("the partner (the bank among them)"),
     [](int i, const TKeyState&) { return TPressed(TCommand{TControl::TradePartner, i == 0 ? -1 : +1}); }},
    {Trade, {TKey::M, TKey::U}, HELP("M, U"), HELP("the bank's mortgage list, its buy-back list"),
     [](int i, const TKeyState&) { return TPressed(TCommand{TControl::BankList, i == 0 ? 1 : 0}); }},
    {Trade, {TKey::Enter, TKey::K}, HELP("Enter or K"), HELP("OK"),
     [](int, const TKeyState&) { return Plain(TControl::TradeOk); }},
    {Trade, {TKey::Escape}, HELP("Escape"), HELP("cancel"),
     [](int, const TKeyState&) { return Plain(TControl::TradeCancel); }},

    {Build, {TKey::D0, TKey::D1, TKey::D2, TKey::D3, TKey::D4, TKey::D5}, HELP("0-5"),
     HELP("the number of buildings (5: the station)"),
     [](int i, const TKeyState&) { return TPressed(TCommand{TControl::Level, i}); }},
    {Build, {TKey::Left, TKey::Right, TKey::Up, TKey::Down}, HELP("Arrows"), HELP("frame another street"), nullptr},
    {Build, {TKey::Enter, TKey::Space}, HELP("Enter"), HELP("open the framed street"),
     [](int, const TKeyState& s) {
       return s.Focus >= 0 ? TPressed(TCommand{TControl::Street, s.Focus}) : std::nullopt;
     }},
    {Build, {TKey::Escape}, HELP("Escape"), HELP("cancel"),
     [](int, const TKeyState&) { return Plain(TControl::BuildCancel); }},

    {Anywhere, {TKey::F1}, HELP("F1"), HELP("this list (F1 or Escape closes it)"), nullptr},
    {Anywhere, {TKey::H, TKey::Pause}, HELP("H or Pause"), HELP("stop everything until pressed again"),
     nullptr},
    {Anywhere, {TKey::F}, HELP("F"), HELP("fast-forward the computer's turns"), nullptr},
    {Anywhere, {TKey::S}, HELP("S"), HELP("spoken events on or off"), nullptr},
    {Anywhere, {TKey::D}, HELP("D"), HELP("all spoken events or the brief ones"), nullptr},
    {Anywhere, {}, HELP("F11"), HELP("full screen or a window"), nullptr},
};

#undef HELP

bool WorksOn(TKeyPlace place, int32_t screen) {
  switch (place) {
    case Title: return screen == kTitleScreen;
    case Board: return screen == kBoardScreen;
    case Trade: return screen == kTradeScreen;
    case Build: return screen == kBuildScreen;
    case Anywhere: return true;
  }
  return false;
}

}  // namespace

// Long names must match exactly, so "space" gives None, while "q" and "Q" both give TKey::Q. An
// empty name fails the length test and gives None too.
TKey KeyFromName(std::string_view name) {
  for (const auto& n : kNamed)
    if (name == n.Name) return n.Key;
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= '0' && c <= '9') return TKey(int(TKey::D0) + (c - '0'));
    if (c >= 'A' && c <= 'Z') return Letter(c);
    if (c >= 'a' && c <= 'z') return Letter(char(c - 'a' + 'A'));
  }
  return TKey::None;
}

// The reverse of KeyFromName, with letters always as capitals. "None" is in no list, so reading it
// back gives TKey::None again.
std::string KeyName(TKey key) {
  for (const auto& n : kNamed)
    if (key == n.Key) return n.Name;
  if (const int d = Digit(key); d >= 0) return std::string(1, char('0' + d));
  if (key >= TKey::A && key <= TKey::Z) return std::string(1, char('A' + (int(key) - int(TKey::A))));
  return "None";
}

// The table lives as long as the program, so the span may be kept. Rows with a null Press are in
// it as well; a caller must test Press before calling it.
std::span<const TKeyRow> KeyTable() { return kRows; }

std::optional<TCommand> KeyCommand(int32_t screen, TKey key, const TKeyState& state) {
  // TKey::None has to be refused before the search because it pads the unused places in Keys. On
  // the title it would otherwise match the third place of the first row and press TitleNew.
  if (state.Paused || state.Help || key == TKey::None) return std::nullopt;
  for (const TKeyRow& row : kRows) {
    if (!row.Press || !WorksOn(row.Place, screen)) continue;
    // The key's position is handed to Press, so the order within Keys carries meaning: PageUp at 0
    // gives -1 and PageDown at 1 gives +1. The first match ends the search even if its Press gives
    // nothing, so a key should stand in only one pressing row per screen.
    for (size_t i = 0; i < row.Keys.size(); ++i)
      if (row.Keys[i] == key) return row.Press(int(i), state);
  }
  return std::nullopt;
}

int MoveFocus(TGame& g, int from, TKey arrow, int start) {
  // With no frame yet, the first arrow only makes it appear on `start`, whatever its direction. A
  // `start` off the board becomes square 0.
  if (from < 0 || from > 39) return start >= 0 && start <= 39 ? start : 0;
  const int dirX = arrow == TKey::Right ? 1 : arrow == TKey::Left ? -1 : 0;
  const int dirY = arrow == TKey::Down ? 1 : arrow == TKey::Up ? -1 : 0;
  int best = from;
  long bestScore = 0;
  for (int i = 0; i < 40; ++i) {
    const int dx = g.BoardCoords[i].X - g.BoardCoords[from].X;
    const int dy = g.BoardCoords[i].Y - g.BoardCoords[from].Y;
    const int along = dx * dirX + dy * dirY;  // how far the tile lies that way
    // Drops tiles behind or level with the frame, and `from` itself, whose distance is 0. A key
    // that is no arrow leaves both directions 0, so every tile is dropped and `from` comes back.
    if (along <= 0) continue;
    const int across = std::abs(dirX != 0 ? dy : dx);
    // Distance sideways costs three times as much as distance ahead. A tile 100 ahead in the same
    // row scores 100 and beats one 40 ahead and 30 aside, which scores 40 + 90 = 130.
    const long score = long(along) + 3L * across;
    // `best` still being `from` means nothing is found yet, as `from` can never be picked. On
    // equal scores the lower square number stays.
    if (best == from || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

// The order of the tests is the rule here: pause comes before help, help before the frame and
// fast-forward, and the table last. Moving one changes which keys work while another state is on.
bool TKeyboard::Press(TKey key) {
  TGame& g = loop_.Game();
  if (key == TKey::Pause || key == TKey::H) {
    // A pause cannot begin on the title, but one already on can still be ended there.
    if (g.ScreenState == kTitleScreen && !state_.Paused) return false;
    state_.Paused = !state_.Paused;
    if (OnPause) OnPause(state_.Paused);
    return true;
  }
  if (state_.Paused) return false;  // nothing moves until the pause ends
  // Escape only closes the help, while F1 also opens it. Catching Escape here keeps it from
  // reaching the board's Exit or a screen's cancel.
  if (key == TKey::F1 || (state_.Help && key == TKey::Escape)) {
    state_.Help = !state_.Help;
    return true;
  }
  if (state_.Help) return false;
  // On the title these keys fall through to the table, which has no row for them there, so they do
  // nothing.
  if (g.ScreenState != kTitleScreen) {
    if (IsArrow(key)) {
      // The player number is checked before Current() is asked. The position matters only when no
      // frame is shown yet.
      const int start = g.CurrentPlayer >= 1 && g.CurrentPlayer <= 4 ? g.Current().Position : 0;
      state_.Focus = MoveFocus(g, state_.Focus, key, start);
      return true;
    }
    // Board only: on the trade and build screens Escape goes on to the table and cancels, frame or
    // not.
    if (key == TKey::Escape && g.ScreenState == kBoardScreen && state_.Focus >= 0) {
      state_.Focus = -1;
      return true;
    }
    if (key == TKey::F) {
      state_.FastForward = !state_.FastForward;
      if (OnFastForward) OnFastForward(state_.FastForward);
      return true;
    }
  }
  const std::optional<TCommand> command = KeyCommand(g.ScreenState, key, state_);
  if (!command) return false;
  // Apply returns nothing, so true means a control was pressed, not that the game accepted it.
  loop_.Apply(*command);
  return true;
}

// Calling this when fast-forward is already off does nothing, so OnFastForward hears only real
// changes.
void TKeyboard::EndFastForward() {
  if (!state_.FastForward) return;
  state_.FastForward = false;
  if (OnFastForward) OnFastForward(false);
}
