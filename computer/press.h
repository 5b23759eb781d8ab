// How a computer acts on the board: the button it chose waits for
// TimerComputer to press it, and what it decided is told as a Reason.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/events.h"
#include "game/game.h"

inline bool Pressable(const TTurnButton& b) { return b.Visible && b.Enabled; }
inline bool ComputerTimerOn(TGame& g) { return g.Timers().Enabled(TimerId::TimerComputer); }

inline void Choose(TGame& g, int32_t action) {
  g.ComputerAction = action;
  g.Timers().SetEnabled(TimerId::TimerComputer, true);
}

// An amount as a reason says it.
inline std::string Amount(int64_t money) { return std::to_string(money); }

inline void Reason(TGame& g, std::string text) {
  g.Emit({.Kind = TEventKind::Reason, .Player = g.CurrentPlayer, .Text = std::move(text)});
}
