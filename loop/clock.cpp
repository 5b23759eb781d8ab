#include "loop/clock.h"

#include <algorithm>
#include <limits>

TVirtualClock::TVirtualClock() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].enabled = StartupEnabled(TimerId(i));
    entries_[i].interval = StartupInterval(TimerId(i));
    Restart(i);
  }
  Changed();
}

void TVirtualClock::Changed() {
  ++generation_;
  running_ = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.enabled && !e.parked && e.interval > 0 && (i != size_t(TimerId::DXTimer) || active_))
      running_ |= 1u << i;
  }
  idle_ = kept_ = 0;
}

void TVirtualClock::SkipIdleTicks(TimerId id) {
  if (advancing_ && Runs(size_t(id))) idle_ |= 1u << size_t(id);
}

void TVirtualClock::KeepIdleMarks() {
  if (advancing_) idle_ |= kept_ & running_;
}

void TVirtualClock::SetEnabled(TimerId id, bool on) {
  Entry& e = entries_[size_t(id)];
  if (e.enabled == on) return;
  e.enabled = on;
  Restart(size_t(id));
  Changed();
}

void TVirtualClock::SetInterval(TimerId id, int ms) {
  Entry& e = entries_[size_t(id)];
  if (e.interval == ms) return;
  e.interval = ms;
  Restart(size_t(id));
  Changed();
}

void TVirtualClock::SetHandler(TimerId id, std::function<void()> handler) {
  Changed();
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
  Restart(size_t(TimerId::DXTimer));
  Changed();
}

// The due time kept while parked lies on the timer's grid of ticks: woken, it
// moves on along that grid past every tick the clock has already gone by.
void TVirtualClock::SetParked(TimerId id, bool parked) {
  Entry& e = entries_[size_t(id)];
  if (e.parked == parked) return;
  e.parked = parked;
  Changed();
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
  kept_ = idle_;
  idle_ = 0;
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
  struct TDone {
    TVirtualClock& c;
    ~TDone() { c.advancing_ = false, c.idle_ = c.kept_ = 0; }
  } done{*this};
  advancing_ = true;
  idle_ = kept_ = 0;
  for (;;) {
    // The earliest running timer whose ticks are not idle (ties to the lower id).
    size_t next = none;
    int64_t due = std::numeric_limits<int64_t>::max();
    for (uint32_t live = running_ & ~idle_; live != 0; live &= live - 1) {
      const size_t i = size_t(__builtin_ctz(live));
      if (entries_[i].due < due) due = entries_[i].due, next = i;
    }
    const bool fires = next != none && due <= target;
    // Idle ticks that come before that firing (or, without one, up to the
    // target) pass by, as though they had fired and changed nothing.
    for (uint32_t idle = running_ & idle_; idle != 0; idle &= idle - 1) {
      const size_t i = size_t(__builtin_ctz(idle));
      Entry& e = entries_[i];
      const int64_t limit = !fires ? target + 1 : i < next ? due + 1 : due;
      if (e.due < limit) {
        const int64_t ticks = (limit - 1 - e.due) / e.interval + 1;
        e.due += ticks * e.interval;
        e.passedOver += uint64_t(ticks);
      }
    }
    if (!fires) break;
    Entry& e = entries_[next];
    if (!e.handler) {
      // Nobody listens: skip its ticks up to the target.
      e.due += ((target - e.due) / e.interval + 1) * e.interval;
      continue;
    }
    int64_t after = std::numeric_limits<int64_t>::max();
    for (uint32_t other = running_ & ~(1u << next); other != 0; other &= other - 1)
      after = std::min(after, entries_[size_t(__builtin_ctz(other))].due);
    // Fire this timer tick after tick while it stays the only one due, its
    // handler leaves the table alone and marks nothing idle (the 1 ms timer
    // over long spans).
    const uint64_t generation = generation_;
    do {
      Fire(next);
    } while (generation_ == generation && idle_ == 0 && e.due < after && e.due <= target);
  }
  now_ = target;
  passed_ = kTimerCount;
}
