// A timer host that passes everything on to another and calls a function
// after each timer's handler ran: how a host hears that the rules may have
// changed the game, whichever timers (Qt's or a virtual clock) run them.
#pragma once

#include <functional>
#include <utility>

#include "game/services.h"

namespace net {

class TTimerTap : public TForwardingTimers {
 public:
  explicit TTimerTap(ITimerHost& inner) : TForwardingTimers(inner) {}
  std::function<void()> After;

  // A tick passed over (SkipIdleTicks) changed nothing, so there is nothing to hear of it.
  void SetHandler(TimerId id, std::function<void()> handler) override {
    if (!handler) return inner_.SetHandler(id, nullptr);
    inner_.SetHandler(id, [this, h = std::move(handler)] {
      h();
      if (After) After();
    });
  }
};

}  // namespace net
