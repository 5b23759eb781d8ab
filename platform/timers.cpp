#include "platform/timers.h"

#include <QTimer>

#include <algorithm>

namespace plat {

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
  return e.enabled && !e.parked && e.interval > 0 && (id != TimerId::DXTimer || active_);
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
