// A short line over the screen for a few seconds: what did not happen (a
// press refused, no rent on a mortgaged square), a computer's answer to a
// trade, a player who left a network game. The words come in English, as
// the log's do, and are shown in the player's language (present/logtext.h).
// On the board it lies over the name in the bottom strip, on the trade and
// build screens in the board's empty middle, where the record's overlays
// never are. Its time is the clock handed in (the driver's virtual one),
// never the rules' timers; while one shows the frames go on (the view's
// FrameStill is false), and once it is gone the screen sleeps again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/events.h"
#include "game/game.h"

// Shown from now for a few seconds (longer for a longer text), in place of
// the one shown.
void ShowNotice(const std::string& english);
// A notice that stays while `text` gives one (a seat held for its player, a
// trade waiting for an answer), under any passing one; none: no such notice.
void SetLastingNotice(std::function<std::string()> text);
// Milliseconds of the clock notices are timed by; none: the steady clock.
void SetNoticeClock(std::function<int64_t()> nowMs);
// No notice until the next one.
void ClearNotices();

// The text shown now, in the player's language; empty: none.
std::string ShownNotice();
// Over the screen in the back buffer, just before it is presented.
void PaintNotice(int32_t screen);
// Whether the last painted screen showed a notice: it changes when the notice goes.
bool NoticeOnLastFrame();

// Which of the game's events become notices: a press that did nothing, no
// rent, a computer's answer, a player gone or back, another machine's words.
class TNoticeBoard : public IEventSink {
 public:
  explicit TNoticeBoard(TGame& game) : g(game) {}
  void OnEvent(const TGameEvent& event) override;
  static bool Noticed(TEventKind kind);

 private:
  TGame& g;
};
