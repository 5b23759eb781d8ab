#include "tests/shared_game.h"

#include <vector>

TGame G;

void ResetGameState() { static_cast<TGameState&>(G) = TGameState{}; }

TServicesScope::TServicesScope(const TServices& s) : previous_(G.Services) {
  if (s.Timers) G.Services.Timers = s.Timers;
  if (s.Random) G.Services.Random = s.Random;
  if (s.View) G.Services.View = s.View;
  if (s.Files) G.Services.Files = s.Files;
  if (s.Events) G.Services.Events = s.Events;
}

TServicesScope::~TServicesScope() { G.Services = previous_; }

namespace {
// Registered while static objects are made, so kept where the first
// registration finds it made.
std::vector<void (*)()>& ResetsWithGame() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

TResetWithGame::TResetWithGame(void (*reset)()) { ResetsWithGame().push_back(reset); }

void ResetGame() {
  G = TGame{};
  for (void (*reset)() : ResetsWithGame()) reset();
}
