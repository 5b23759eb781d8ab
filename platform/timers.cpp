/*
 * Drives a fixed table of periodic handlers from Qt timers and lets a handler mark timers whose
 * ticks would be idle, so that they stop until something happens. A tick runs its handler, stops
 * the newly marked timers and resumes those no longer marked. Application events other than timer
 * and paint ones, as well as changes to the table, end the marks too. A resumed timer falls back
 * onto the grid of its last tick instead of starting a fresh interval.
 */
#include "platform/timers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace plat {

namespace {
// Steady clock, so a change of the system time can't shift the tick grid.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

// Anything but the timers' own ticks and painting may change what an idle
// handler reads: the pointer, a key, a command from the network, a dialog.
class TQtTimers::TRouser : public QObject {
 public:
  explicit TRouser(TQtTimers& timers) : timers_(timers) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  }
  // Only listens: the base class returns false, so the event still reaches its target.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (timers_.stopped_ != 0) {
      switch (event->type()) {
        // Ticks and repaints arrive even when nothing else happens; ending marks on them would
        // wake the stopped timers at once.
        case QEvent::Timer:
        case QEvent::ZeroTimerEvent:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
          break;
        default:
          timers_.EndMarks();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TQtTimers& timers_;
};

TQtTimers::TQtTimers() {
  for (int i = 0; i < kTimerCount; ++i) {
    const TimerId id = TimerId(i);
    Entry& e = entry(id);
    e.enabled = StartupEnabled(id);
    e.interval = StartupInterval(id);
    e.timer = std::make_unique<QTimer>();
    e.timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(e.timer.get(), &QTimer::timeout, [this, id] { Tick(id); });
    Restart(id);
  }
  rouser_ = std::make_unique<TRouser>(*this);
}

TQtTimers::~TQtTimers() = default;

void TQtTimers::Tick(TimerId id) {
  Entry& e = entry(id);
  e.lastTick = NowMs();
  // The wait that led here was a shortened one, so the full interval has to be set again.
  if (e.realigning) {
    e.realigning = false;
    e.timer->start(std::max(e.interval, kTimerResolutionMs));
  }
  // As on the virtual clock: a tick ends every mark unless its handler keeps them.
  kept_ = stopped_;
  marks_ = 0;
  ticking_ = true;
  // Copied, so a handler that replaces itself finishes safely.
  std::function<void()> handler = e.handler;
  if (handler) handler();
  ticking_ = false;
  const uint32_t marks = marks_;
  kept_ = marks_ = 0;
  for (int i = 0; i < kTimerCount; ++i) {
    const uint32_t bit = 1u << i;
    if ((marks & bit) && !(stopped_ & bit)) {
      entries_[size_t(i)].timer->stop();
      entries_[size_t(i)].realigning = false;
      stopped_ |= bit;
    }
  }
  // With stopped_ 0b110 and marks 0b010, timer 2 resumes and timer 1 stays stopped.
  Resume(stopped_ & ~marks);
}

// Counts only from inside a handler, and takes effect once that handler has returned.
void TQtTimers::SkipIdleTicks(TimerId id) {
  if (ticking_ && ShouldRun(id)) marks_ |= 1u << size_t(id);
}

// Carries over the marks in force when this tick began; without this call the tick ends them.
void TQtTimers::KeepIdleMarks() {
  if (ticking_) marks_ |= kept_;
}

void TQtTimers::EndMarks() {
  kept_ = marks_ = 0;
  Resume(stopped_);
}

void TQtTimers::Resume(uint32_t timers) {
  timers &= stopped_;
  if (timers == 0) return;
  stopped_ &= ~timers;
  const int64_t now = NowMs();
  for (int i = 0; i < kTimerCount; ++i) {
    if (!(timers & (1u << i))) continue;
    const TimerId id = TimerId(i);
    Entry& e = entry(id);
    if (!ShouldRun(id)) continue;
    const int64_t step = std::max(e.interval, kTimerResolutionMs);
    // The next point still to come of the grid its last tick left; the
    // points before it were passed over.
    const int64_t points = (now - e.lastTick) / step + 1;
    // Last tick 1000, step 50, now 1130: points is 3, next is 1150, two points count as passed
    // over and the wait is 20 ms. Exactly on a point, the following one is taken, so the wait is
    // never zero.
    const int64_t next = e.lastTick + points * step;
    e.passedOver += uint64_t(points - 1);
    e.realigning = true;
    e.timer->start(int(next - now));
  }
}

bool TQtTimers::ShouldRun(TimerId id) const {
  const Entry& e = entry(id);
  return e.enabled && !e.parked && e.interval > 0 && (id != TimerId::DXTimer || active_);
}

bool TQtTimers::Running(TimerId id) const { return entry(id).timer->isActive(); }

// While a timer is realigning this is the shortened wait, not the table's interval.
int TQtTimers::RunningInterval(TimerId id) const { return entry(id).timer->interval(); }

void TQtTimers::Restart(TimerId id) {
  Entry& e = entry(id);
  e.timer->stop();
  e.realigning = false;
  if (stopped_ & (1u << size_t(id)))
    e.passedOver += uint64_t((NowMs() - e.lastTick) / std::max(e.interval, kTimerResolutionMs));
  // Cleared before EndMarks, so Resume leaves this timer alone and its full interval stands.
  stopped_ &= ~(1u << size_t(id));
  if (ShouldRun(id)) e.timer->start(std::max(e.interval, kTimerResolutionMs));
  // A change of the table ends every mark.
  EndMarks();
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
  EndMarks();
}

void TQtTimers::SetParked(TimerId id, bool parked) {
  if (entry(id).parked == parked) return;
  entry(id).parked = parked;
  Restart(id);
}

void TQtTimers::SetApplicationActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  Restart(TimerId::DXTimer);
}

}  // namespace plat
