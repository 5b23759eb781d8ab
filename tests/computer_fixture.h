// A fresh board for the trade and computer tests: the real board table,
// scripted chance, a plain timer table and the noting view.
#pragma once

#include "tests/game_fixture.h"
#include "give_square.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/computer.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "trade/offer.h"

class ComputerTest : public GameTest {
 protected:
  TPlainNames names;
  TServices Services() override { return {&timers, &random, &view, &names}; }

  void SetUp() override {
    GameTest::SetUp();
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

  static void Give(int square, int player, int houses = 0, bool mortgaged = false) {
    GiveSquare(square, player, houses, mortgaged);
  }


  // The current player's turn after the throw, waiting for Next Player.
  static void AtEndOfTurn() {
    BBKocka.Visible = false;
    BBNext.Visible = true;
    BBBuyLand.Enabled = false;
  }
};
