// A timer host that passes everything on to another and calls a function
// after each timer's handler ran: how a host hears that the rules may have
// changed the game, whichever timers (Qt's or a virtual clock) run them.
#pragma once

#include <functional>
#include <utility>

#include "game/services.h"

namespace net {

class TTimerTap : public ITimerHost {
 public:
  explicit TTimerTap(ITimerHost& inner) : inner_(inner) {}
  std::function<void()> After;

  void SetEnabled(TimerId id, bool on) override { inner_.SetEnabled(id, on); }
  bool Enabled(TimerId id) const override { return inner_.Enabled(id); }
  void SetInterval(TimerId id, int ms) override { inner_.SetInterval(id, ms); }
  int Interval(TimerId id) const override { return inner_.Interval(id); }
  void SetApplicationActive(bool active) override { inner_.SetApplicationActive(active); }
  void SetParked(TimerId id, bool parked) override { inner_.SetParked(id, parked); }
  // A tick passed over changed nothing, so there is nothing to hear of it.
  void SkipIdleTicks(TimerId id) override { inner_.SkipIdleTicks(id); }
  void KeepIdleMarks() override { inner_.KeepIdleMarks(); }
  void SetHandler(TimerId id, std::function<void()> handler) override {
    if (!handler) return inner_.SetHandler(id, nullptr);
    inner_.SetHandler(id, [this, h = std::move(handler)] {
      h();
      if (After) After();
    });
  }

 private:
  ITimerHost& inner_;
};

}  // namespace net
