// The base of the tests that play the test program's game: it starts and
// ends each test with the game back at its start, and hands the rules the
// fakes (a timer table, scripted chance, the noting view, files) that the
// fixture names in Services().
#pragma once

#include <gtest/gtest.h>

#include "game/services.h"
#include "tests/fakes.h"
#include "tests/shared_game.h"

class GameTest : public ::testing::Test {
 protected:
  TTimerTable timers;
  TScriptedRandom random;
  TFakeView view;
  TFakeFiles files;

  // What SetUp installs; a fixture that plays on other services names them.
  virtual TServices Services() { return {&timers, &random, &view, &files}; }

  void SetUp() override {
    ResetGame();
    InstallServices(Services());
  }
  void TearDown() override { ResetGame(); }

  bool On(TimerId id) const { return timers.Enabled(id); }
};
