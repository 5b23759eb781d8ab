/*
 * Fans each game event out to the registered listeners and narrows 64-bit sums to an event's
 * 32-bit amount.
 */
#include "game/game.h"
#include "game/events.h"

#include <algorithm>
#include <cstdint>

#include "game/services.h"

void TEventHub::OnEvent(const TGameEvent& event) {
  // A copy: a listener may leave while it hears the event.
  const std::vector<IEventSink*> sinks = sinks_;
  for (IEventSink* sink : sinks) sink->OnEvent(event);
}

void TEventHub::Add(IEventSink* sink) {
  // Null and repeated listeners are ignored, so nobody is listed twice.
  if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void TEventHub::Remove(IEventSink* sink) { std::erase(sinks_, sink); }

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int32_t EventAmount(int64_t amount) {
  return amount > INT32_MAX ? INT32_MAX : amount < INT32_MIN ? INT32_MIN : int32_t(amount);
}
