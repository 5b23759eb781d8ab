#include "platform/timers.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace plat {

// ---- TQtTimers --------------------------------------------------------

TQtTimers::TQtTimers() {
  for (int i = 0; i < kTimerCount; ++i) {
    const TimerId id = TimerId(i);
    Entry& e = entry(id);
    e.enabled = StartupEnabled(id);
    e.interval = StartupInterval(id);
    e.timer = std::make_unique<QTimer>();
    e.timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(e.timer.get(), &QTimer::timeout, [this, id] {
      // Copied, so a handler that replaces itself finishes safely.
      std::function<void()> handler = entry(id).handler;
      if (handler) handler();
    });
    Restart(id);
  }
}

TQtTimers::~TQtTimers() = default;

bool TQtTimers::ShouldRun(TimerId id) const {
  const Entry& e = entry(id);
  return e.enabled && e.interval > 0 && (id != TimerId::DXTimer || active_);
}

bool TQtTimers::Running(TimerId id) const { return entry(id).timer->isActive(); }

int TQtTimers::RunningInterval(TimerId id) const { return entry(id).timer->interval(); }

void TQtTimers::Restart(TimerId id) {
  Entry& e = entry(id);
  e.timer->stop();
  if (ShouldRun(id)) e.timer->start(std::max(e.interval, kTimerResolutionMs));
}

void TQtTimers::SetEnabled(TimerId id, bool on) {
  if (entry(id).enabled == on) return;
  entry(id).enabled = on;
  Restart(id);
}

void TQtTimers::SetInterval(TimerId id, int ms) {
  if (entry(id).interval == ms) return;
  entry(id).interval = ms;
  Restart(id);
}

void TQtTimers::SetHandler(TimerId id, std::function<void()> handler) {
  entry(id).handler = std::move(handler);
}

void TQtTimers::SetApplicationActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  Restart(TimerId::DXTimer);
}

// ---- TVirtualClock ----------------------------------------------------

TVirtualClock::TVirtualClock() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].enabled = StartupEnabled(TimerId(i));
    entries_[i].interval = StartupInterval(TimerId(i));
    Restart(i);
  }
}

bool TVirtualClock::Runs(size_t i) const {
  const Entry& e = entries_[i];
  return e.enabled && e.interval > 0 && (i != size_t(TimerId::DXTimer) || active_);
}

void TVirtualClock::SetEnabled(TimerId id, bool on) {
  Entry& e = entries_[size_t(id)];
  if (e.enabled == on) return;
  e.enabled = on;
  ++generation_;
  Restart(size_t(id));
}

void TVirtualClock::SetInterval(TimerId id, int ms) {
  Entry& e = entries_[size_t(id)];
  if (e.interval == ms) return;
  e.interval = ms;
  ++generation_;
  Restart(size_t(id));
}

void TVirtualClock::SetHandler(TimerId id, std::function<void()> handler) {
  ++generation_;
  if (int(id) == firing_) {
    // The running handler is replacing itself: swap once it has returned.
    deferred_ = std::move(handler);
    hasDeferred_ = true;
    return;
  }
  entries_[size_t(id)].handler = std::move(handler);
}

void TVirtualClock::SetApplicationActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  ++generation_;
  Restart(size_t(TimerId::DXTimer));
}

int64_t TVirtualClock::NextDue(TimerId id) const {
  return Runs(size_t(id)) ? entries_[size_t(id)].due : -1;
}

void TVirtualClock::Advance(int64_t ms) {
  if (ms < 0) return;
  const int64_t target = now_ + ms;
  const size_t none = entries_.size();
  for (;;) {
    // The earliest running timer (ties to the lower id) and the next after it.
    size_t next = none;
    int64_t due = std::numeric_limits<int64_t>::max();
    int64_t after = due;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (!Runs(i)) continue;
      const int64_t d = entries_[i].due;
      if (d < due) {
        after = due;
        due = d;
        next = i;
      } else if (d < after) {
        after = d;
      }
    }
    if (next == none || due > target) break;
    Entry& e = entries_[next];
    if (!e.handler) {
      // Nobody listens: skip its ticks up to the target.
      e.due += ((target - e.due) / e.interval + 1) * e.interval;
      continue;
    }
    // Fire this timer tick after tick while it stays the only one due and
    // its handler leaves the table alone (the 1 ms timer over long spans).
    const uint64_t generation = generation_;
    const int previous = firing_;
    firing_ = int(next);
    do {
      now_ = e.due;
      e.due = now_ + e.interval;
      e.handler();
    } while (generation_ == generation && e.due < after && e.due <= target);
    firing_ = previous;
    if (hasDeferred_ && previous != int(next)) {
      e.handler = std::move(deferred_);
      hasDeferred_ = false;
    }
  }
  now_ = target;
}

}  // namespace plat
