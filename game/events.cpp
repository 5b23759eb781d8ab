#include "game/events.h"

#include <algorithm>

#include "game/services.h"

void TEventHub::OnEvent(const TGameEvent& event) {
  // A copy: a listener may leave while it hears the event.
  const std::vector<IEventSink*> sinks = sinks_;
  for (IEventSink* sink : sinks) sink->OnEvent(event);
}

void TEventHub::Add(IEventSink* sink) {
  if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void TEventHub::Remove(IEventSink* sink) { std::erase(sinks_, sink); }

void Emit(const TGameEvent& event) {
  if (IEventSink* sink = InstalledServices().Events) sink->OnEvent(event);
}
