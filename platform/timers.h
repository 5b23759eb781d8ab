// The window's interval timers: Qt timers for the game, and a virtual clock
// for tests and the script driver. Both run each timer's handler on the
// calling (UI) thread; a handler may re-time any timer, itself included.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/services.h"

class QTimer;

namespace plat {

// The finest interval a window timer really runs at, as with desktop UI
// timers: a shorter request (the trade flight's 1 ms) ticks every 10 ms, so
// an always-on timer does not wake the program a thousand times a second.
// Interval() still reports what was asked for.
inline constexpr int kTimerResolutionMs = 10;

// Start states are those of StartupEnabled/StartupInterval. Enabling a
// disabled timer or changing a running timer's interval restarts its
// countdown; an interval of 0 or less never fires. The frame timer DXTimer
// runs only while the application is active.
class TQtTimers : public ITimers {
 public:
  TQtTimers();
  ~TQtTimers() override;
  TQtTimers(const TQtTimers&) = delete;
  TQtTimers& operator=(const TQtTimers&) = delete;

  void SetEnabled(TimerId id, bool on) override;
  bool Enabled(TimerId id) const override { return entry(id).enabled; }
  void SetInterval(TimerId id, int ms) override;
  int Interval(TimerId id) const override { return entry(id).interval; }

  void SetHandler(TimerId id, std::function<void()> handler);
  void SetApplicationActive(bool active);
  bool ApplicationActive() const { return active_; }
  // Whether the Qt timer is really counting (enabled, and not gated).
  bool Running(TimerId id) const;
  // The interval the Qt timer really counts: Interval(), at least kTimerResolutionMs.
  int RunningInterval(TimerId id) const;

 private:
  struct Entry {
    bool enabled = false;
    int interval = 0;
    std::function<void()> handler;
    std::unique_ptr<QTimer> timer;
  };
  Entry& entry(TimerId id) { return entries_[size_t(id)]; }
  const Entry& entry(TimerId id) const { return entries_[size_t(id)]; }
  bool ShouldRun(TimerId id) const;
  void Restart(TimerId id);

  std::array<Entry, kTimerCount> entries_;
  bool active_ = false;
};

// Time that moves only when told. Advance fires every timer that falls due,
// in time order (ties in TimerId order), each tick of a timer separately.
// The application counts as active until told otherwise.
class TVirtualClock : public ITimers {
 public:
  TVirtualClock();

  void SetEnabled(TimerId id, bool on) override;
  bool Enabled(TimerId id) const override { return entries_[size_t(id)].enabled; }
  void SetInterval(TimerId id, int ms) override;
  int Interval(TimerId id) const override { return entries_[size_t(id)].interval; }

  void SetHandler(TimerId id, std::function<void()> handler);
  void SetApplicationActive(bool active);
  bool ApplicationActive() const { return active_; }

  void Advance(int64_t ms);
  int64_t Now() const { return now_; }
  // The virtual time at which the timer fires next; -1 when it does not run.
  int64_t NextDue(TimerId id) const;

 private:
  struct Entry {
    bool enabled = false;
    int interval = 0;
    int64_t due = 0;
    std::function<void()> handler;
  };
  bool Runs(size_t i) const;
  void Restart(size_t i) { entries_[i].due = now_ + entries_[i].interval; }

  std::array<Entry, kTimerCount> entries_;
  int64_t now_ = 0;
  bool active_ = true;
  uint64_t generation_ = 0;  // bumped by every change to the table
  int firing_ = -1;
  std::function<void()> deferred_;
  bool hasDeferred_ = false;
};

}  // namespace plat
