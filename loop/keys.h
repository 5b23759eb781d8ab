// The keyboard: keys as our own names (the window, the script driver and the
// tests share them), what each key asks of the screen shown, and the little
// the keyboard itself remembers (the focused square, the help, the pause,
// fast-forward). Every key that presses a control goes through
// TGameLoop::Apply, so it obeys exactly what a click on that control obeys.
#pragma once

#include "game/game.h"
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "loop/commands.h"

class TGameLoop;

enum class TKey : uint8_t {
  None,
  Space, Enter, Escape, Tab, Left, Right, Up, Down, PageUp, PageDown, F1, Pause,
  D0, D1, D2, D3, D4, D5, D6, D7, D8, D9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Minus,
};

// "Space", "Enter", "Escape", "Tab", "Left", ..., "F1", "Pause", "Minus", "0".."9", "A".."Z";
// None for any other name (letters in either case).
TKey KeyFromName(std::string_view name);
std::string KeyName(TKey key);

// What the keyboard knows beyond the game state.
struct TKeyState {
  int Focus = -1;  // the focused square 0..39, -1 none shown
  bool Help = false;
  bool Paused = false;
  bool FastForward = false;
};

// Where a row of the key table works.
enum class TKeyPlace : uint8_t { Title, Board, Trade, Build, Anywhere };

// One row of the key table: every key of the game is in one, so the F1 help,
// which lists the rows, cannot leave one out.
struct TKeyRow {
  TKeyPlace Place;
  std::array<TKey, 6> Keys;  // TKey::None pads; none at all: a key only the window knows (F11)
  const char* Label;         // the keys as the help names them
  const char* Does;          // what they do, in the help's words (English; the help translates both)
  // The control the row's `index`-th key presses now; null: a key the
  // keyboard, the program or the window handles itself.
  std::optional<TCommand> (*Press)(int index, const TKeyState& state);
};

// The rows in the help's order, each place's together.
std::span<const TKeyRow> KeyTable();

// The control a key presses on `screen` with `state` as it is, if any. Pure:
// the key table's rows for that screen. Keys the keyboard handles itself
// (arrows, F1, Pause, F, Escape closing the help or the focus) give none.
std::optional<TCommand> KeyCommand(int32_t screen, TKey key, const TKeyState& state);

// The next square from `from` in a direction on the board's places
// (BoardCoords): the nearest tile lying that way, favouring the same row or
// column; `from` itself when none lies that way. From -1 the focus starts on
// `start`.
int MoveFocus(TGame& g, int from, TKey arrow, int start);

class TKeyboard {
 public:
  explicit TKeyboard(TGameLoop& loop) : loop_(loop) {}
  TKeyboard(const TKeyboard&) = delete;
  TKeyboard& operator=(const TKeyboard&) = delete;

  // One key press; true when it did something (a control pressed or not,
  // the keyboard's own state changed).
  bool Press(TKey key);

  const TKeyState& State() const { return state_; }
  // The focus goes when the screen it was on is left for the title.
  void ClearFocus() { state_.Focus = -1; }
  // Fast-forward ends when a person's turn comes.
  void EndFastForward();

  // The shell's parts: stop or restart every timer, change the waits.
  std::function<void(bool paused)> OnPause;
  std::function<void(bool on)> OnFastForward;

 private:
  TGameLoop& loop_;
  TKeyState state_;
};
