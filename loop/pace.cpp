/*
 * Stands between the game's timers and the host that runs them, changing the computer players'
 * waits and holding every timer during a pause. TPacedTimers keeps in entries_ what was asked for,
 * unscaled, and gives inner_ the interval that Wait works out. A change of speed, fast-forward or
 * pause sends all timers again from entries_, so scaling never piles up and the end of a pause
 * restores what was enabled.
 */
#include "loop/pace.h"

#include "game/game.h"

namespace {

bool ComputerTimer(TimerId id) {
  return id == TimerId::TimerComputer || id == TimerId::Timer_Build ||
         id == TimerId::Timer_Mortgage || id == TimerId::Timer_Propose;
}

// The frame timer's walking interval.
constexpr int kWalkStep = 300;

bool ComputersTurn(const TGame& g) {
  return g.CurrentPlayer >= 1 && g.CurrentPlayer <= 4 && !g.Players[g.CurrentPlayer].IsHuman;
}

}  // namespace

TComputerSpeed SpeedFromName(std::string_view name) {
  if (name == "slow") return TComputerSpeed::Slow;
  if (name == "fast") return TComputerSpeed::Fast;
  if (name == "instant") return TComputerSpeed::Instant;
  return TComputerSpeed::Normal;
}

std::string SpeedName(TComputerSpeed speed) {
  switch (speed) {
    case TComputerSpeed::Slow: return "slow";
    case TComputerSpeed::Fast: return "fast";
    case TComputerSpeed::Instant: return "instant";
    default: return "normal";
  }
}

// Zero and negative intervals pass unchanged. A positive one never drops to 0: at Fast, 3 / 4 is 0
// in whole numbers and becomes 1.
int ComputerWait(TComputerSpeed speed, int ms) {
  if (ms <= 0) return ms;
  switch (speed) {
    case TComputerSpeed::Slow: return ms * 2;
    case TComputerSpeed::Fast: return ms / 4 > 0 ? ms / 4 : 1;
    case TComputerSpeed::Instant: return 1;
    default: return ms;
  }
}

// Differs from ComputerWait only at Instant: a 300 ms step becomes 15, not 1.
int ComputerStep(TComputerSpeed speed, int ms) {
  if (ms <= 0) return ms;
  switch (speed) {
    case TComputerSpeed::Slow: return ms * 2;
    case TComputerSpeed::Fast: return ms / 4 > 0 ? ms / 4 : 1;
    // Still a walk one can follow with the eye, and the frames it paints.
    case TComputerSpeed::Instant: return ms / 20 > 0 ? ms / 20 : 1;
    default: return ms;
  }
}

TPacedTimers::TPacedTimers(ITimerHost& inner, const TGame& game) : g(game), inner_(inner) {
  for (int i = 0; i < kTimerCount; ++i)
    entries_[size_t(i)] = {StartupEnabled(TimerId(i)), StartupInterval(TimerId(i))};
}

void TPacedTimers::SetEnabled(TimerId id, bool on) {
  // Recorded even during a pause, so a timer switched on meanwhile starts when the pause ends.
  entries_[size_t(id)].enabled = on;
  // The wait is chosen when it starts: whose turn and the speed are those of now.
  if (on && inner_.Interval(id) != Wait(id)) inner_.SetInterval(id, Wait(id));
  inner_.SetEnabled(id, on && !paused_);
}

void TPacedTimers::SetInterval(TimerId id, int ms) {
  entries_[size_t(id)].interval = ms;
  inner_.SetInterval(id, Wait(id));
}

void TPacedTimers::SetHandler(TimerId id, std::function<void()> handler) {
  // An empty handler is passed on as null; wrapped, it would look set and throw when the timer
  // ticks.
  if (!handler) return inner_.SetHandler(id, nullptr);
  inner_.SetHandler(id, [this, handler = std::move(handler)] {
    handler();
    if (AfterTick) AfterTick();
  });
}

int TPacedTimers::Wait(TimerId id) const {
  const int ms = entries_[size_t(id)].interval;
  if (ComputerTimer(id)) return ComputerWait(Effective(), ms);
  // The frame timer is scaled only at its walking interval and on a computer's turn; people's
  // walks and ordinary frames keep their pace.
  if (id == TimerId::DXTimer && ms == kWalkStep && ComputersTurn(g))
    return ComputerStep(Effective(), ms);
  return ms;
}

void TPacedTimers::SetSpeed(TComputerSpeed speed) {
  if (speed_ == speed) return;
  speed_ = speed;
  PushAll();
}

void TPacedTimers::SetFastForward(bool on) {
  if (fastForward_ == on) return;
  fastForward_ = on;
  PushAll();
}

void TPacedTimers::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  PushAll();
}

void TPacedTimers::Push(TimerId id) {
  inner_.SetInterval(id, Wait(id));
  inner_.SetEnabled(id, entries_[size_t(id)].enabled && !paused_);
}

void TPacedTimers::PushAll() {
  for (int i = 0; i < kTimerCount; ++i) Push(TimerId(i));
}
