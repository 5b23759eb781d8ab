// Time that moves only when told: the timers of the soak, the script driver,
// the bench and every test that plays on a virtual clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "game/services.h"

// Starts in the window's start states (StartupEnabled, StartupInterval), the
// application active. Enabling a disabled timer or changing a timer's
// interval restarts its countdown; an interval of 0 or less never fires.
// Within one Advance, ticks a handler marked idle (SkipIdleTicks) are passed
// over on their grid; marks never outlive the Advance that made them, since
// input and outside changes arrive between calls. FireNext fires every tick.
class TVirtualClock : public ITimerHost {
 public:
  TVirtualClock();

  void SetEnabled(TimerId id, bool on) override;
  bool Enabled(TimerId id) const override { return entries_[size_t(id)].enabled; }
  void SetInterval(TimerId id, int ms) override;
  int Interval(TimerId id) const override { return entries_[size_t(id)].interval; }

  void SetHandler(TimerId id, std::function<void()> handler) override;
  void SetApplicationActive(bool active) override;
  bool ApplicationActive() const { return active_; }
  void SetParked(TimerId id, bool parked) override;
  bool Parked(TimerId id) const { return entries_[size_t(id)].parked; }
  void SkipIdleTicks(TimerId id) override;
  void KeepIdleMarks() override;
  uint64_t PassedOver(TimerId id) const override { return entries_[size_t(id)].passedOver; }

  // Fires every tick that falls due within `ms`, in time order (ties in
  // TimerId order), each tick of a timer separately.
  void Advance(int64_t ms);
  // Moves to the next tick of a running timer and fires that one tick alone,
  // however far off it is; false (and nothing moves) when no timer runs.
  bool FireNext(TimerId& fired);
  int64_t Now() const { return now_; }
  // The virtual time at which the timer fires next; -1 when it does not run.
  int64_t NextDue(TimerId id) const;

 private:
  struct Entry {
    bool enabled = false;
    bool parked = false;
    int interval = 0;
    int64_t due = 0;
    uint64_t passedOver = 0;
    std::function<void()> handler;
  };
  bool Runs(size_t i) const { return (running_ >> i) & 1u; }
  // Every change to the table: the running set is worked out again, and marks
  // of idle ticks no longer hold.
  void Changed();
  void Restart(size_t i) { entries_[i].due = now_ + entries_[i].interval; }
  // The earliest running timer (ties to the lower id), or entries_.size().
  size_t Earliest() const;
  void Fire(size_t i);

  std::array<Entry, kTimerCount> entries_;
  int64_t now_ = 0;
  // The ticks at now_ of timers up to this id have fired (kTimerCount: all).
  int passed_ = kTimerCount;
  bool active_ = true;
  uint64_t generation_ = 0;  // bumped by every change to the table
  uint32_t running_ = 0;     // bit i: timer i counts (enabled, unparked, gated open)
  uint32_t idle_ = 0;        // bit i: timer i's coming ticks are idle (only while advancing)
  uint32_t kept_ = 0;        // the marks before the tick now firing, for KeepIdleMarks
  bool advancing_ = false;
  int firing_ = -1;
  std::function<void()> deferred_;
  bool hasDeferred_ = false;
};
