// A rules-only game on the real game loop, headless, on a virtual clock: the
// soak test, the saved-moment test and the playing fuzzer run it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/clock.h"
#include "loop/loop.h"

// A fresh game state and the loop's services (the virtual clock, a seeded
// scripted random source, plain names, no view) for as long as it lives, the
// application active.
struct TVirtualGame {
  TVirtualClock Clock;
  TScriptedRandom Random;
  TPlainNames Names;
  std::optional<TGameLoop> Loop;

  explicit TVirtualGame(uint64_t seed) {
    Random.Seed(seed);
    ResetGame();
    Loop.emplace(G, Clock, Random, Names);
    Loop->SetActive(true);
  }
  ~TVirtualGame() {
    Loop.reset();
    ResetGame();
  }
  TVirtualGame(const TVirtualGame&) = delete;
  TVirtualGame& operator=(const TVirtualGame&) = delete;

  // Start-up, then a new game of four computer seats on the board, seat 1 to move.
  void NewComputerGame() {
    Loop->StartUp();
    PlayerCount = 4;
    for (int p = 1; p <= 4; ++p) {
      Players[p].IsHuman = false;
      Players[p].Name = "C" + std::to_string(p);
      Players[p].Token = static_cast<int8_t>(p);
    }
    NoGame = false;
    ScreenState = kBoardScreen;
  }

  // Fires the next tick; false when no timer is left running.
  bool Step(TimerId& fired) { return Clock.FireNext(fired); }
};
