// The rules-level game loop of the soak test, the saved-moment test and the
// playing fuzzer: timers on a virtual millisecond clock, and what each timer
// runs as the game's frame runs it, painting left out. One place, so that a
// shared game loop can replace it later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "computer/computer.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "trade/offer.h"

// An ITimers that keeps a due time per timer on a virtual millisecond clock.
class TVirtualTimers : public ITimers {
 public:
  int64_t Now = 0;

  TVirtualTimers() {
    for (int i = 0; i < kTimerCount; ++i) {
      entries_[i].interval = StartupInterval(TimerId(i));
      entries_[i].enabled = StartupEnabled(TimerId(i));
      entries_[i].due = entries_[i].interval;
    }
  }
  void SetEnabled(TimerId id, bool on) override {
    Entry& e = entries_[int(id)];
    if (on && !e.enabled) e.due = Now + e.interval;
    e.enabled = on;
  }
  bool Enabled(TimerId id) const override { return entries_[int(id)].enabled; }
  void SetInterval(TimerId id, int ms) override {
    Entry& e = entries_[int(id)];
    if (e.interval != ms) e.due = Now + ms;  // a new interval restarts the count
    e.interval = ms;
  }
  int Interval(TimerId id) const override { return entries_[int(id)].interval; }

  // Advances the clock to the next due timer (ties by timer order) and
  // re-arms it before its handler runs; returns false when none is due.
  bool Next(TimerId& fired) {
    int best = -1;
    for (int i = 0; i < kTimerCount; ++i) {
      if (TimerId(i) == TimerId::TimerTradeAnim || !entries_[i].enabled) continue;
      if (best < 0 || entries_[i].due < entries_[best].due) best = i;
    }
    if (best < 0) return false;
    Entry& e = entries_[best];
    Now = e.due;
    e.due = Now + e.interval;
    fired = TimerId(best);
    return true;
  }

 private:
  struct Entry { bool enabled; int interval; int64_t due; };
  Entry entries_[kTimerCount];
};

// What a timer runs; the frame timer as on the board, trade and build screens.
inline void FireTimer(TimerId id) {
  switch (id) {
    case TimerId::DXTimer:
      if (ScreenState == kBoardScreen) BoardFrameRules();
      if (Moving) WalkStep();
      break;
    case TimerId::TimerDice: TimerDiceTimer(); break;
    case TimerId::TimerComputer: TimerComputerTimer(); break;
    case TimerId::Timer_Build: Timer_BuildTimer(); break;
    case TimerId::Timer_Mortgage: Timer_MortgageTimer(); break;
    case TimerId::Timer_Propose: Timer_ProposeTimer(); break;
    default: break;
  }
}

// Forty plain square names for NewGame.
class TPlainNames : public IFiles {
 public:
  std::vector<std::string> ReadTextLines(const std::string&) override {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("Square " + std::to_string(i));
    return names;
  }
};

// The services of a rules-only game, installed for as long as it lives: the
// virtual clock, a seeded scripted random source and plain names.
struct TVirtualGame {
  TVirtualTimers Clock;
  TScriptedRandom Random;
  TPlainNames Names;

  explicit TVirtualGame(uint64_t seed) {
    Random.Seed(seed);
    ResetGame();
    InstallServices({.Timers = &Clock, .Random = &Random, .Files = &Names});
  }
  ~TVirtualGame() {
    ResetGame();
  }
  TVirtualGame(const TVirtualGame&) = delete;
  TVirtualGame& operator=(const TVirtualGame&) = delete;

  // A new game of four computer seats on the board, seat 1 to move.
  static void NewComputerGame() {
    ResetChanceDeck();
    ResetChestDeck();
    NewGame();
    PlayerCount = 4;
    for (int p = 1; p <= 4; ++p) {
      Players[p].IsHuman = false;
      Players[p].Name = "C" + std::to_string(p);
      Players[p].Token = static_cast<int8_t>(p);
    }
    CurrentPlayer = 1;
    NoGame = false;
    ScreenState = kBoardScreen;
  }

  // Runs the next due timer; false when no timer is left running.
  bool Step(TimerId& fired) {
    if (!Clock.Next(fired)) return false;
    FireTimer(fired);
    return true;
  }
};
