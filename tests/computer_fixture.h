// A fresh board for the trade and computer tests: the real board table,
// scripted chance, a plain timer table and a view that remembers the pointer.
#pragma once

#include "tests/shared_game.h"
#include "give_square.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/computer.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "trade/offer.h"

class TPointerView : public IView {
 public:
  std::vector<bool> PointerShown;
  void SetPointerVisible(bool visible) override { PointerShown.push_back(visible); }
};

class ComputerTest : public ::testing::Test {
 protected:
  TScriptedRandom random;
  TTimerTable timers;
  TPointerView view;
  TPlainNames files;

  void SetUp() override {
    ResetGame();
    InstallServices({&timers, &random, &view, &files});
    ResetChanceDeck(G);
    ResetChestDeck(G);
    NewGame(G);
    for (int p = 1; p <= 4; ++p) {
      Players[p].IsHuman = true;
      Players[p].Name = "P" + std::to_string(p);
      Players[p].Token = static_cast<int8_t>(p);
    }
    CurrentPlayer = 1;
    NoGame = false;
    ScreenState = kBoardScreen;
  }

  void TearDown() override {
    ResetGame();
  }

  static void Give(int square, int player, int houses = 0, bool mortgaged = false) {
    GiveSquare(square, player, houses, mortgaged);
  }

  bool On(TimerId id) const { return timers.Enabled(id); }

  // The current player's turn after the throw, waiting for Next Player.
  static void AtEndOfTurn() {
    BBKocka.Visible = false;
    BBNext.Visible = true;
    BBBuyLand.Enabled = false;
  }
};
