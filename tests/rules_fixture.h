// A fresh game for rule tests: plain state, scripted chance, a timer table,
// the noting view and a names file of 40 lines.
#pragma once

#include "tests/game_fixture.h"
#include "give_square.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"

class RulesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("Square " + std::to_string(i));
    files.Files["Skins\\space\\names.txt"] = names;
    StartGame(2);
  }

  // NewGame plus what the start dialog and start-up add: every seat human.
  void StartGame(int players) {
    ResetGameState();
    ResetChanceDeck(G);
    ResetChestDeck(G);
    NewGame(G);
    CurrentPlayer = 1;
    PlayerCount = static_cast<int8_t>(players);
    for (int p = 1; p <= 4; ++p) {
      Players[p].IsHuman = true;
      Players[p].Name = "P" + std::to_string(p);
      Players[p].Token = static_cast<int8_t>(p);
    }
    NoGame = false;
    ScreenState = kBoardScreen;
  }

  static void Give(int square, int player, int houses = 0, bool mortgaged = false) {
    GiveSquare(square, player, houses, mortgaged);
  }

  // Steps the walk as the frame loop does; returns the number of steps taken.
  static int Walk() {
    int steps = 0;
    while (Moving && steps < 200) {
      WalkStep(G);
      ++steps;
    }
    return steps;
  }

  // Throws scripted dice and walks to the end.
  int Throw(int a, int b) {
    random.PushDice(a, b);
    BBKockaClick(G);
    return Walk();
  }
};
