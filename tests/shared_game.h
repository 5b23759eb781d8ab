// The game a test plays: one for the test program, its fields under their
// rules names, with ways to reach its services and put it back to its start.
// Only tests include this; the program hands every part its game.
#pragma once

#include "game/game.h"

extern TGame G;

#define RECORD(type, label)
#define FIELD(type, name, initial, values, saved, set)
#define ARRAY(type, name, count, first, values, saved, stride, set)
#define GLOBAL(type, name, initial, values, saved, set) inline auto& name = G.name;
#define GLOBAL_ARRAY(type, name, count, first, values, saved, stride, set) inline auto& name = G.name;
#define END_RECORD()
#include "game/state_fields.inc"
#undef RECORD
#undef FIELD
#undef ARRAY
#undef GLOBAL
#undef GLOBAL_ARRAY
#undef END_RECORD

inline TPlayer& Current() { return G.Current(); }
inline ITimers& Timers() { return G.Timers(); }
inline IRandom& Random() { return G.Random(); }
inline IView& View() { return G.View(); }
inline IFiles& Files() { return G.Files(); }
inline void Emit(const TGameEvent& event) { G.Emit(event); }
inline void InstallServices(const TServices& services) { G.Services = services; }
inline const TServices& InstalledServices() { return G.Services; }

// Every field of the game state back to its start.
void ResetGameState();
// The whole game back to its start, its services with it.
void ResetGame();

// Installs the services it names over the current ones (null members keep
// them) for as long as it lives; then the previous ones are back.
class TServicesScope {
 public:
  explicit TServicesScope(const TServices& services);
  ~TServicesScope();
  TServicesScope(const TServicesScope&) = delete;
  TServicesScope& operator=(const TServicesScope&) = delete;

 private:
  TServices previous_;
};

// State a later layer keeps beside the game joins ResetGame by registering
// its reset at namespace scope.
class TResetWithGame {
 public:
  explicit TResetWithGame(void (*reset)());
};
