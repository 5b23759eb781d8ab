// The announcer: what it says of events at each detail, of a focused square,
// and nothing at all while off (its default).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "app/announcer.h"
#include "game/services.h"
#include "game/state.h"

namespace {

// The -1 defaults mean no seat and no square, so a test fills in just the fields it needs. The
// value comes last: a throw of 7 has to pass the four arguments before it.
TGameEvent Event(TEventKind kind, int player = -1, int other = -1, int square = -1, int amount = 0,
                 int value = 0) {
  TGameEvent e;
  e.Kind = kind;
  e.Player = player;
  e.Other = other;
  e.Square = square;
  e.Amount = amount;
  e.Value = value;
  return e;
}

// Turns an event into the number of its kind instead of a sentence. The texts expected below
// therefore follow the order of TEventKind, and inserting a kind there shifts them.
std::string Kind(const TGameEvent& e) { return "event " + std::to_string(int(e.Kind)); }

class Announcer : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    hub_.Add(&announcer_);
    scope_.emplace(TServices{.Events = &hub_});
  }
  // Ends the services scope while the hub it points at still exists, then puts the shared game
  // state back for the next test.
  void TearDown() override {
    scope_.reset();
    ResetGame();
  }
  std::vector<std::string> Said() const { return {announcer_.Spoken().begin(), announcer_.Spoken().end()}; }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // scope goes before the hub it points at, and the hub before the announcer whose address it was
  // given.
  TAnnouncer announcer_{Kind, nullptr};
  TEventHub hub_;
  std::optional<TServicesScope> scope_;
};

// Tries both ways in, an emitted event and a direct Say, since either could slip past the switch.
TEST_F(Announcer, SaysNothingWhileOff) {
  Emit(Event(TEventKind::Throw, 1, -1, -1, 0, 7));
  announcer_.Say("hello");
  EXPECT_TRUE(Said().empty());
}

TEST_F(Announcer, BriefLeavesOutTheStepsAndReasons) {
  announcer_.SetOn(true);
  // At the starting detail all six are spoken, as 0, 2, 5, 18, 3 and 8. Brief keeps 0, 5 and 8,
  // which drops Move, Reason and PassStart.
  const TEventKind all[] = {TEventKind::TurnStarts, TEventKind::Move, TEventKind::Rent,
                            TEventKind::Reason, TEventKind::PassStart, TEventKind::Card};
  for (TEventKind k : all) Emit(Event(k));
  announcer_.SetDetail(TSpeechDetail::Brief);
  for (TEventKind k : all) Emit(Event(k));
  EXPECT_EQ(Said(), (std::vector<std::string>{"event 0", "event 2", "event 5", "event 18",
                                              "event 3", "event 8", "event 0", "event 5",
                                              "event 8"}));
}

TEST_F(Announcer, KeepsOnlyTheLastTexts) {
  announcer_.SetOn(true);
  // Five texts more than are kept push out "0" to "4", so the oldest one left is "5".
  for (size_t i = 0; i < TAnnouncer::kKept + 5; ++i) announcer_.Say(std::to_string(i));
  ASSERT_EQ(Said().size(), TAnnouncer::kKept);
  EXPECT_EQ(Said().front(), "5");
}

TEST_F(Announcer, SquaresSayOwnerAndTheRentTheyTakeNow) {
  PlayerCount = 2;
  Players[1].Name = "Ann";
  Players[2].Name = "Bo";
  const auto street = [](int s, const char* name, int owner, int houses, bool mortgaged) {
    Squares[s].Name = name;
    Squares[s].Owner = int8_t(owner);
    Squares[s].Houses = int8_t(houses);
    Squares[s].Mortgaged = mortgaged;
    Squares[s].Price = 100;
    // Each level gets its own rent, 10 to 60, so the spoken number shows which entry was read:
    // five houses give Rent[5] = 60, one house gives Rent[1] = 20.
    for (int l = 0; l < 6; ++l) Squares[s].Rent[l] = 10 * (l + 1);
  };
  street(1, "Ash", 0, 0, false);
  street(3, "Cinder", 1, 5, false);
  street(6, "Dust", 2, 0, true);
  street(8, "Ember", 2, 1, false);
  Squares[12].Name = "Grid";
  Squares[12].IsUtility = true;
  Squares[12].Owner = 1;
  // Ann holds a single utility, so the factor spoken is Rent[1] = 4 and not the 10 beside it.
  Squares[12].Rent[1] = 4;
  Squares[12].Rent[2] = 10;
  EXPECT_EQ(SquareSpeech(G, 1), "Ash, for sale at 100");
  EXPECT_EQ(SquareSpeech(G, 3), "Cinder, owned by Ann, rent 60, a station");
  EXPECT_EQ(SquareSpeech(G, 6), "Dust, owned by Bo, mortgaged, no rent");
  EXPECT_EQ(SquareSpeech(G, 8), "Ember, owned by Bo, rent 20, 1 dome");
  EXPECT_EQ(SquareSpeech(G, 12), "Grid, owned by Ann, rent 4 times the dice");
  // Squares run from 0 to 39; a number past the end gives an empty text.
  EXPECT_EQ(SquareSpeech(G, 40), "");
}

}  // namespace
