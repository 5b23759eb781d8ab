#include "loop/clock.h"

#include <limits>

TVirtualClock::TVirtualClock() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].enabled = StartupEnabled(TimerId(i));
    entries_[i].interval = StartupInterval(TimerId(i));
    Restart(i);
  }
}

bool TVirtualClock::Runs(size_t i) const {
  const Entry& e = entries_[i];
  return e.enabled && !e.parked && e.interval > 0 && (i != size_t(TimerId::DXTimer) || active_);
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

// The due time kept while parked lies on the timer's grid of ticks: woken, it
// moves on along that grid past every tick the clock has already gone by.
void TVirtualClock::SetParked(TimerId id, bool parked) {
  Entry& e = entries_[size_t(id)];
  if (e.parked == parked) return;
  e.parked = parked;
  ++generation_;
  if (parked || e.interval <= 0) return;
  if (e.due < now_) e.due += (now_ - e.due + e.interval - 1) / e.interval * e.interval;
  if (e.due == now_ && int(id) <= passed_) e.due += e.interval;
}

int64_t TVirtualClock::NextDue(TimerId id) const {
  return Runs(size_t(id)) ? entries_[size_t(id)].due : -1;
}

size_t TVirtualClock::Earliest() const {
  size_t next = entries_.size();
  for (size_t i = 0; i < entries_.size(); ++i)
    if (Runs(i) && (next == entries_.size() || entries_[i].due < entries_[next].due)) next = i;
  return next;
}

void TVirtualClock::Fire(size_t i) {
  Entry& e = entries_[i];
  now_ = e.due;
  passed_ = int(i);
  e.due = now_ + e.interval;
  if (!e.handler) return;
  const int previous = firing_;
  firing_ = int(i);
  e.handler();
  firing_ = previous;
  if (hasDeferred_ && previous != int(i)) {
    e.handler = std::move(deferred_);
    hasDeferred_ = false;
  }
}

bool TVirtualClock::FireNext(TimerId& fired) {
  const size_t next = Earliest();
  if (next == entries_.size()) return false;
  fired = TimerId(next);
  Fire(next);
  return true;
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
    do {
      Fire(next);
    } while (generation_ == generation && e.due < after && e.due <= target);
  }
  now_ = target;
  passed_ = kTimerCount;
}
