// One game as a value: the state the field list describes, and what the
// rules keep beside it, with the outside world it plays with. The rules take
// it explicitly (by convention `TGame& g`) and keep nothing of their own, so
// games can be copied (to try a step), kept (to go back) and played side by
// side on threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

#include "game/events.h"
#include "game/record.h"
#include "game/seats.h"
#include "game/services.h"
#include "game/state.h"

// A computer's offer to a person, waiting for the person's answer (the trade
// screen shows it). Never saved: a loaded or new game has none.
struct TPendingProposal {
  bool Active = false;
  TTradeOffer Offer{};  // side 1 the computer that offers, side 2 the person
};

// The pseudo-random source a game draws from when none is handed in: a value
// like the rest of it, so a copy throws what the original would.
// Seeded at its first throw, so that a game that never throws by it (a
// trial, a game handed a source) costs nothing to make.
struct TOwnRandom : IRandom {
  std::optional<std::mt19937> Gen;
  void Reseed() override {
    Gen.emplace(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  int Uniform(Purpose, int lo, int hi) override {
    if (!Gen) Gen.emplace(std::random_device{}());
    return std::uniform_int_distribution<int>(lo, hi)(*Gen);
  }
};

// Text files below the game's AppDir, backslashes read as slashes.
struct TOwnFiles : IFiles {
  const std::string* AppDir = nullptr;
  std::vector<std::string> ReadTextLines(const std::string& relPath) override;
};

struct TGame : TGameState {
  TPendingProposal Proposal;
  TComputerSeats Computer;
  // What the game keeps of its events: each one emitted is told to them first.
  TGameLog Log;
  TGameStats Stats;

  // What the game plays with; a null member stands for the game's own: a
  // timer table that never fires, its own random source, no view, the plain
  // files below AppDir, and no listener for events. A copy plays with the
  // same ones: give it TServices{} to try a step on it alone.
  TServices Services;
  uint64_t EventsTold = 0;
  ITimers& Timers() { return Services.Timers ? *Services.Timers : OwnTimers; }
  IRandom& Random() { return Services.Random ? *Services.Random : OwnRandom; }
  IView& View() { return Services.View ? *Services.View : NoView; }
  IFiles& Files() {
    if (Services.Files) return *Services.Files;
    OwnFiles.AppDir = &AppDir;  // this game's, a copy's too
    return OwnFiles;
  }
  void Emit(const TGameEvent& event) {
    ++EventsTold;
    Log.Note(*this, event);
    Stats.Note(*this, event);
    if (Services.Events) Services.Events->OnEvent(event);
  }

  // Makes `trial` a copy to try a step on, alone: the same state, proposal
  // and computer plans, its own timers set as this game's are now, and no
  // services: what it does reaches neither this game nor the world, and its
  // log and statistics are empty. A trial kept for the next try costs no
  // allocation.
  void MakeTrial(TGame& trial);
  // Whether the game is as the trial made from it now is: its state, its
  // computer plans and its timers' switches, and no event told.
  bool SameAsTrial(TGame& trial);

  // Every field of the field list back to its start; the rest stays.
  void ResetState() { static_cast<TGameState&>(*this) = TGameState{}; }

  // The player whose turn it is.
  TPlayer& Current() { return Players[CurrentPlayer]; }
  const TPlayer& Current() const { return Players[CurrentPlayer]; }

 private:
  TTimerTable OwnTimers;
  TOwnRandom OwnRandom;
  IView NoView;
  TOwnFiles OwnFiles;
};
