#include "loop/keys.h"

#include <cstdlib>

#include "game/state.h"
#include "loop/loop.h"

namespace {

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

int Digit(TKey key) {
  return key >= TKey::D0 && key <= TKey::D9 ? int(key) - int(TKey::D0) : -1;
}
TKey Letter(char c) { return TKey(int(TKey::A) + (c - 'A')); }

bool IsArrow(TKey key) {
  return key == TKey::Left || key == TKey::Right || key == TKey::Up || key == TKey::Down;
}

// The trade screen's money keys: 1..6 for the current player's side, the
// letters under them (Q..Y) for the partner's, in the buttons' order.
constexpr TKey kPartnerMoneyKeys[6] = {TKey::Q, TKey::W, TKey::E, TKey::R, TKey::T, TKey::Y};

std::optional<TCommand> TitleKey(TKey key) {
  switch (key) {
    case TKey::Enter:
    case TKey::N: return TCommand{TControl::TitleNew};
    case TKey::C: return TCommand{TControl::TitleContinue};
    case TKey::J: return TCommand{TControl::TitleNetwork};
    case TKey::O: return TCommand{TControl::TitleLoad};
    case TKey::Escape: return TCommand{TControl::TitleClose};
    default: return std::nullopt;
  }
}

std::optional<TCommand> BoardKey(TKey key, const TKeyState& s) {
  switch (key) {
    case TKey::Space: return TCommand{TControl::Dice};
    case TKey::B: return TCommand{TControl::Buy};
    case TKey::N: return TCommand{TControl::EndTurn};
    // With a focus shown Enter builds on it; else it passes the turn like N.
    case TKey::Enter:
      return s.Focus >= 0 ? TCommand{TControl::Square, s.Focus} : TCommand{TControl::EndTurn};
    case TKey::P: return TCommand{TControl::Pay};
    case TKey::W: return TCommand{TControl::Wait};
    case TKey::C: return TCommand{TControl::UseCard};
    case TKey::K: return TCommand{TControl::CardOk};
    case TKey::T: return TCommand{TControl::Trade};
    case TKey::O: return TCommand{TControl::Options};
    // With a focus shown Escape only hides it (the keyboard does that).
    case TKey::Escape:
      return s.Focus < 0 ? std::optional(TCommand{TControl::Exit}) : std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<TCommand> TradeKey(TKey key, const TKeyState& s) {
  if (const int d = Digit(key); d >= 1 && d <= 6)
    return TCommand{TControl::TradeMoney, kMoneyButtons[d - 1], 1};
  for (int i = 0; i < 6; ++i)
    if (key == kPartnerMoneyKeys[i]) return TCommand{TControl::TradeMoney, kMoneyButtons[i], 2};
  switch (key) {
    case TKey::Space:
      return s.Focus >= 0 ? std::optional(TCommand{TControl::TradeSquare, s.Focus}) : std::nullopt;
    case TKey::PageUp: return TCommand{TControl::TradePartner, -1};
    case TKey::PageDown: return TCommand{TControl::TradePartner, +1};
    case TKey::Minus: return TCommand{TControl::TradeTakeBack};
    case TKey::M: return TCommand{TControl::BankList, 1};
    case TKey::U: return TCommand{TControl::BankList, 0};
    case TKey::Enter:
    case TKey::K: return TCommand{TControl::TradeOk};
    case TKey::Escape: return TCommand{TControl::TradeCancel};
    default: return std::nullopt;
  }
}

std::optional<TCommand> BuildKey(TKey key, const TKeyState& s) {
  if (const int d = Digit(key); d >= 0 && d <= 5) return TCommand{TControl::Level, d};
  switch (key) {
    case TKey::Space:
    case TKey::Enter:
      return s.Focus >= 0 ? std::optional(TCommand{TControl::Street, s.Focus}) : std::nullopt;
    case TKey::Escape: return TCommand{TControl::BuildCancel};
    default: return std::nullopt;
  }
}

const TKeyState kBlank;
const TKeyState* gShown = nullptr;

}  // namespace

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

std::string KeyName(TKey key) {
  for (const auto& n : kNamed)
    if (key == n.Key) return n.Name;
  if (const int d = Digit(key); d >= 0) return std::string(1, char('0' + d));
  if (key >= TKey::A && key <= TKey::Z) return std::string(1, char('A' + (int(key) - int(TKey::A))));
  return "None";
}

std::optional<TCommand> KeyCommand(int32_t screen, TKey key, const TKeyState& state) {
  if (state.Paused || state.Help) return std::nullopt;
  switch (screen) {
    case kTitleScreen: return TitleKey(key);
    case kBoardScreen: return BoardKey(key, state);
    case kTradeScreen: return TradeKey(key, state);
    case kBuildScreen: return BuildKey(key, state);
    default: return std::nullopt;
  }
}

int MoveFocus(int from, TKey arrow, int start) {
  if (from < 0 || from > 39) return start >= 0 && start <= 39 ? start : 0;
  const int dirX = arrow == TKey::Right ? 1 : arrow == TKey::Left ? -1 : 0;
  const int dirY = arrow == TKey::Down ? 1 : arrow == TKey::Up ? -1 : 0;
  int best = from;
  long bestScore = 0;
  for (int i = 0; i < 40; ++i) {
    const int dx = BoardCoords[i].X - BoardCoords[from].X;
    const int dy = BoardCoords[i].Y - BoardCoords[from].Y;
    const int along = dx * dirX + dy * dirY;  // how far the tile lies that way
    if (along <= 0) continue;
    const int across = std::abs(dirX != 0 ? dy : dx);
    const long score = long(along) + 3L * across;
    if (best == from || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

TKeyboard::TKeyboard(TGameLoop& loop) : loop_(loop) { PublishKeyState(&state_); }

TKeyboard::~TKeyboard() {
  if (gShown == &state_) PublishKeyState(nullptr);
}

bool TKeyboard::Press(TKey key) {
  if (key == TKey::Pause || key == TKey::H) {
    if (ScreenState == kTitleScreen && !state_.Paused) return false;
    state_.Paused = !state_.Paused;
    if (OnPause) OnPause(state_.Paused);
    return true;
  }
  if (state_.Paused) return false;  // nothing moves until the pause ends
  if (key == TKey::F1 || (state_.Help && key == TKey::Escape)) {
    state_.Help = !state_.Help;
    return true;
  }
  if (state_.Help) return false;
  if (ScreenState != kTitleScreen) {
    if (IsArrow(key)) {
      const int start = CurrentPlayer >= 1 && CurrentPlayer <= 4 ? Current().Position : 0;
      state_.Focus = MoveFocus(state_.Focus, key, start);
      return true;
    }
    if (key == TKey::Escape && ScreenState == kBoardScreen && state_.Focus >= 0) {
      state_.Focus = -1;
      return true;
    }
    if (key == TKey::F) {
      state_.FastForward = !state_.FastForward;
      if (OnFastForward) OnFastForward(state_.FastForward);
      return true;
    }
  }
  const std::optional<TCommand> command = KeyCommand(ScreenState, key, state_);
  if (!command) return false;
  loop_.Apply(*command);
  return true;
}

void TKeyboard::EndFastForward() {
  if (!state_.FastForward) return;
  state_.FastForward = false;
  if (OnFastForward) OnFastForward(false);
}

const TKeyState& ShownKeyState() { return gShown ? *gShown : kBlank; }
void PublishKeyState(const TKeyState* state) { gShown = state; }
