// Saved games whose state no game reaches are refused, and every state a game
// does reach loads back and plays on.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "platform/files.h"
#include "app/savegame.h"
#include "codec/savegame_codec.h"
#include "save_fixture.h"
#include "virtual_game.h"

namespace {

constexpr size_t kPlayersAt = 2880, kVisibleAt = 3098, kEnabledAt = 3092;

// The record of a two-seat game on the real board: player 1, a person, at the
// start of a turn on Start, player 2 owning square 1.
std::vector<uint8_t> StartOfTurn() {
  ResetGameState();
  for (int i = 0; i < 40; ++i) WriteBoardTableSquare(i, G.Squares[i]);
  G.PlayerCount = 2;
  for (int p = 1; p <= 2; ++p) {
    G.Players[p].Name = "P" + std::to_string(p);
    G.Players[p].Token = int8_t(p);
    G.Players[p].Money = 1500;
  }
  G.Players[2].IsHuman = false;
  G.Squares[1].Owner = 2;
  G.Squares[1].Sold = true;
  return EncodeSavedGame(G);
}

struct TEdit {
  std::vector<uint8_t>& b;
  void Square(int i, size_t field, int8_t v) { b[72 * size_t(i) + field] = uint8_t(v); }
  void Player(int p, size_t field, uint8_t v) { b[kPlayersAt + 36 * size_t(p - 1) + field] = v; }
  void Money(int p, int32_t v) {
    for (size_t k = 0; k < 4; ++k) b[kPlayersAt + 36 * size_t(p - 1) + 20 + k] = uint8_t(uint32_t(v) >> (8 * k));
  }
  // Visible and Enabled of Kocka, BuyLand, Pay, Wait, Card, Next: "VE -E ..."
  // ('-' for false), a pair each.
  void Buttons(const std::string& flags) {
    for (size_t k = 0; k < 6; ++k) {
      b[kVisibleAt + k] = flags.at(3 * k) == 'V';
      b[kEnabledAt + k] = flags.at(3 * k + 1) == 'E';
    }
  }
  void Current(uint8_t p) { b[3036] = p; }
};

constexpr size_t kOwner = 64, kHouses = 65, kNotForSale = 68, kIsHuman = 0, kPosition = 16,
                 kInJail = 32;

using SavedStateTest = AppDirTest;

TEST_F(SavedStateTest, StatesNoGameReachesAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(TEdit&)> edit;
    const char* error;  // "" when the record loads
  };
  const std::string hidden = "-- -- -- -- -- --";
  const Case cases[] = {
      {"a real start of a turn", [](TEdit&) {}, ""},
      // Buttons: the turn of a person or a computer with nothing to press.
      {"all six buttons hidden", [&](TEdit& e) { e.Buttons(hidden); }, "turn of player 1 cannot go on"},
      {"all hidden, a computer to move", [&](TEdit& e) { e.Buttons(hidden); e.Current(2); },
       "turn of player 2 cannot go on"},
      {"Dice shown but disabled", [](TEdit& e) { e.Buttons("V- -- -E -E -E --"); },
       "cannot go on"},
      {"a jailed computer whose Wait is disabled",
       [](TEdit& e) {
         e.Current(2);
         e.Player(2, kInJail, 1);
         e.Money(2, 50);
         e.Buttons("-- -- -E V- -E --");
       },
       "cannot go on"},
      // What play does produce with the six buttons hidden or nearly so.
      {"all hidden, a chest card on display", [&](TEdit& e) { e.Buttons(hidden); e.b[3060] = 3; }, ""},
      {"all hidden, a walk on its way", [&](TEdit& e) { e.Buttons(hidden); e.b[3056] = 1; }, ""},
      {"all hidden, on a square to buy",
       [&](TEdit& e) { e.Buttons(hidden); e.Player(1, kPosition, 3); }, ""},
      {"all hidden, a computer in debt", [&](TEdit& e) { e.Buttons(hidden); e.Current(2); e.Money(2, -40); },
       ""},
      {"a person in jail offered Wait", [](TEdit& e) {
         e.Player(1, kInJail, 1);
         e.Money(1, 60);
         e.Buttons("-- -- -E VE -E --");
       }, ""},
      {"a jailed computer before its press", [](TEdit& e) {
         e.Current(2);
         e.Player(2, kInJail, 1);
         e.Buttons("-- -- VE VE -E --");
       }, ""},
      {"a person in debt at the end of a turn", [](TEdit& e) {
         e.Money(1, -50);
         e.Buttons("-E -- -E -E -E V-");
       }, ""},
      // Squares.
      {"an owner not in the game", [](TEdit& e) { e.Square(3, kOwner, 3); },
       "square 3 Owner is 3, a seat not in the game of 2"},
      {"an owner on Start", [](TEdit& e) { e.Square(0, kOwner, 1); },
       "square 0 Owner is 1, but the square can never be bought"},
      {"an owner on Go to jail", [](TEdit& e) { e.Square(30, kOwner, 2); }, "square 30 Owner is 2"},
      {"an owner on a street marked never for sale",
       [](TEdit& e) { e.Square(1, kNotForSale, 1); }, "square 1 Owner is 2, but"},
      {"buildings on a starport", [](TEdit& e) { e.Square(5, kOwner, 1); e.Square(5, kHouses, 2); },
       "square 5 Houses is 2, but only streets carry buildings"},
      {"buildings on a utility", [](TEdit& e) { e.Square(28, kOwner, 1); e.Square(28, kHouses, 1); },
       "square 28 Houses is 1"},
      {"buildings on a tax square", [](TEdit& e) { e.Square(38, kHouses, 5); }, "square 38 Houses is 5"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> record = StartOfTurn();
    TEdit edit{record};
    c.edit(edit);
    Reset();
    G.PlayerCount = 3;
    G.Players[1].Money = 777;
    const std::vector<uint8_t> before = EncodeSavedGame(G);
    WriteFile(dir / "Save" / "state.sav", record);
    try {
      LoadGame(G, "state.sav");
      EXPECT_STREQ(c.error, "") << c.what << ": loaded";
    } catch (const TFileError& e) {
      EXPECT_NE(std::string(c.error), "") << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
      EXPECT_EQ(EncodeSavedGame(G), before) << c.what << ": a refused load changed the game";
    }
  }
}

// Every person's seat turned into a computer's and back: the computer's step
// and the person's clicks run the same handlers, so a state one reaches the
// other can reach too.
std::vector<uint8_t> WithPeople(std::vector<uint8_t> record) {
  for (int p = 1; p <= 4; ++p) record[kPlayersAt + 36 * size_t(p - 1) + kIsHuman] = 1;
  return record;
}

// Records saved at random moments of long seeded games, while the board is
// shown (the only screen the Options dialog opens from), all load back, also
// with people in every seat; and each loaded game plays on, its turn passing
// within the time a turn takes.
TEST_F(SavedStateTest, RecordsSavedAtRandomMomentsOfPlayAllLoadAndPlayOn) {
  constexpr int kGames = 16;
  constexpr int64_t kTurnsPerGame = 600;
  constexpr int kTicksPerSave = 4000;  // about 40 saves a game
  constexpr int64_t kTurnLimitMs = 10 * 60 * 1000;
  int saves = 0, jailed = 0, cards = 0, walks = 0, debts = 0;
  for (uint64_t seed = 1; seed <= kGames; ++seed) {
    std::vector<std::vector<uint8_t>> records;
    {
      TVirtualGame game(seed);
      game.NewComputerGame();
      G.AppDir = dir.string();
      plat::SetProgramFolder(G.AppDir);
      std::mt19937_64 when(seed);
      TimerId fired{};
      int64_t turns = 0;
      for (int current = CurrentPlayer; turns < kTurnsPerGame && game.Step(fired);) {
        turns += CurrentPlayer != current;
        current = CurrentPlayer;
        if (ScreenState != kBoardScreen || when() % kTicksPerSave != 0) continue;
        SaveGame(G, "moment");
        const std::string bytes = ReadFile(dir / "Save" / "moment.sav");
        records.emplace_back(bytes.begin(), bytes.end());
        jailed += Current().InJail;
        cards += ChestDeck.Current > 0 || ChanceDeck.Current > 0;
        walks += Moving;
        debts += Current().Money < 0;
        TSavedGame decoded;
        std::string error;
        ASSERT_TRUE(DecodeSavedGame(records.back().data(), kSavedGameSize, decoded, error))
            << "seed " << seed << ", turn " << turns << ": " << error;
        const std::vector<uint8_t> people = WithPeople(records.back());
        ASSERT_TRUE(DecodeSavedGame(people.data(), kSavedGameSize, decoded, error))
            << "seed " << seed << ", turn " << turns << ", seats of people: " << error;
      }
    }
    for (const std::vector<uint8_t>& record : records) {
      ++saves;
      TVirtualGame game(seed + 1000);
      G.AppDir = dir.string();
      plat::SetProgramFolder(G.AppDir);
      WriteFile(dir / "Save" / "moment.sav", record);
      ASSERT_NO_THROW(LoadGame(G, "moment.sav"));
      const int before = CurrentPlayer;
      TimerId fired{};
      while (CurrentPlayer == before && game.Clock.Now() <= kTurnLimitMs && game.Step(fired)) {}
      ASSERT_NE(CurrentPlayer, before) << "seed " << seed << ": a loaded turn of player " << before
                                       << " did not pass in " << game.Clock.Now() << " ms";
    }
  }
  // The moments must include the states where a turn is most easily lost.
  EXPECT_GT(saves, 300);
  EXPECT_GT(jailed, 0);
  EXPECT_GT(cards, 0);
  EXPECT_GT(walks, 0);
  EXPECT_GT(debts, 0);
  std::cout << saves << " saves: " << jailed << " in jail, " << cards << " with a card, " << walks
            << " walking, " << debts << " in debt\n";
  RecordProperty("saves", saves);
}

}  // namespace
