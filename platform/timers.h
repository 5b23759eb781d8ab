// The window's interval timers on Qt timers (the virtual clock of tests and
// the script driver is loop/clock.h).
#pragma once

#include <array>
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
// runs only while the application is active; a parked timer runs no QTimer.
// A timer whose handler marks its ticks idle stops its QTimer until another
// timer's tick (that does not keep the marks), a change of the table, or any
// event other than timers and painting (input, sockets, windows) comes; then
// it ticks again on its own grid, as though it had never stopped.
class TQtTimers : public ITimerHost {
 public:
  TQtTimers();
  ~TQtTimers() override;
  TQtTimers(const TQtTimers&) = delete;
  TQtTimers& operator=(const TQtTimers&) = delete;

  void SetEnabled(TimerId id, bool on) override;
  bool Enabled(TimerId id) const override { return entry(id).enabled; }
  void SetInterval(TimerId id, int ms) override;
  int Interval(TimerId id) const override { return entry(id).interval; }

  void SetHandler(TimerId id, std::function<void()> handler) override;
  void SetApplicationActive(bool active) override;
  bool ApplicationActive() const { return active_; }
  void SetParked(TimerId id, bool parked) override;
  // Whether the Qt timer is really counting (enabled, and neither gated nor parked).
  bool Running(TimerId id) const;
  // The interval the Qt timer really counts: Interval(), at least kTimerResolutionMs.
  int RunningInterval(TimerId id) const;
  // A tick now, as the timer's QTimer gives it (for tests).
  void FireNow(TimerId id) { Tick(id); }
  void SkipIdleTicks(TimerId id) override;
  void KeepIdleMarks() override;
  uint64_t PassedOver(TimerId id) const override { return entry(id).passedOver; }
  // Whether the timer's ticks are being passed over (its QTimer stopped).
  bool Idle(TimerId id) const { return (stopped_ >> size_t(id)) & 1u; }

 private:
  struct Entry {
    bool enabled = false;
    bool parked = false;
    int interval = 0;
    std::function<void()> handler;
    std::unique_ptr<QTimer> timer;
    int64_t lastTick = 0;  // ms on the steady clock: the grid of an idle timer
    bool realigning = false;  // counting down to its next grid point, then its interval
    uint64_t passedOver = 0;
  };
  Entry& entry(TimerId id) { return entries_[size_t(id)]; }
  const Entry& entry(TimerId id) const { return entries_[size_t(id)]; }
  bool ShouldRun(TimerId id) const;
  void Restart(TimerId id);
  void Tick(TimerId id);
  // Ends every idle mark: each timer stopped for it resumes on its grid.
  void EndMarks();
  void Resume(uint32_t timers);
  class TRouser;
  std::unique_ptr<TRouser> rouser_;
  uint32_t stopped_ = 0;  // timers whose QTimer is stopped, their ticks idle
  uint32_t marks_ = 0;    // during a tick: the marks its handler made or kept
  uint32_t kept_ = 0;     // during a tick: the marks before it, for KeepIdleMarks
  bool ticking_ = false;

  std::array<Entry, kTimerCount> entries_;
  bool active_ = false;
};

}  // namespace plat
