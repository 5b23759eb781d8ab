/*
 * Checks the values a reset game starts with, text cut to a fixed capacity, the mapping from
 * squares to groups, the scripted random source and the event hub. The tests of game state work on
 * one shared game through plain names, so they reset it before they look at it. The hub test
 * installs its hub for the length of a scope and resets the game again at its end.
 */
#include <gtest/gtest.h>

#include "tests/shared_game.h"
#include "game/events.h"
#include "game/services.h"
#include "game/state.h"

TEST(State, InitialValues) {
  ResetGameState();
  EXPECT_EQ(PlayerCount, 4);
  EXPECT_EQ(CurrentPlayer, 1);
  EXPECT_EQ(ScreenState, kTitleScreen);
  EXPECT_EQ(BuildSquare, -1);
  EXPECT_TRUE(NoGame);
  EXPECT_TRUE(SoundOn);
  EXPECT_FALSE(PlanetNames);
  EXPECT_TRUE(FadePlayers);
  EXPECT_EQ(StartMoney, 1500);
  EXPECT_EQ(SkinName, "space");
  EXPECT_TRUE(BBKocka.Visible && BBKocka.Enabled);
  EXPECT_TRUE(!BBNext.Visible && !BBNext.Enabled);
  EXPECT_TRUE(BBBuyLand.Visible && !BBBuyLand.Enabled);
  // BBPay starts hidden but enabled, the reverse of BBBuyLand, so the two flags have to be checked
  // separately.
  EXPECT_TRUE(!BBPay.Visible && BBPay.Enabled);
  EXPECT_TRUE(BBTrade.Visible && BBTrade.Enabled);
  EXPECT_EQ(TradeOffer.Side[0].Player, 1);
  EXPECT_EQ(TradeOffer.Side[1].Player, 2);
  EXPECT_TRUE(MortgageMode);
}

TEST(State, TextFieldsCutToCapacity) {
  TText<10> t;
  t = "Abcdefghijkl";
  EXPECT_EQ(t.Str(), "Abcdefghij");
  EXPECT_EQ(t.Length, 10);
}

TEST(State, SquareGroups) {
  for (int s : {0, 2, 4, 7, 10, 17, 20, 22, 30, 33, 36, 38}) EXPECT_EQ(SquareGroup(s), 0) << s;
  EXPECT_EQ(SquareGroup(1), 1);
  EXPECT_EQ(SquareGroup(9), 2);
  EXPECT_EQ(SquareGroup(39), 8);
  // The starport 15 lies in group 9, while the utilities 12 and 28 each have a group of their own.
  EXPECT_EQ(SquareGroup(15), 9);
  EXPECT_EQ(SquareGroup(12), 10);
  EXPECT_EQ(SquareGroup(28), 11);
}

TEST(Services, ScriptedRandomQueuesPerPurpose) {
  TScriptedRandom r;
  r.PushDice(3, 4);
  r.Push(IRandom::Purpose::Card, 7);
  EXPECT_EQ(r.Uniform(IRandom::Purpose::Card, 1, 10), 7);
  EXPECT_EQ(r.Uniform(IRandom::Purpose::Dice, 1, 6), 3);
  EXPECT_EQ(r.Uniform(IRandom::Purpose::Dice, 1, 6), 4);
  // Nothing is queued for Die, so these draws come from the generator and must stay within the
  // bounds asked for.
  for (int i = 0; i < 100; ++i) {
    int v = r.Uniform(IRandom::Purpose::Die, 1, 6);
    EXPECT_TRUE(v >= 1 && v <= 6);
  }
}

// Events reach every listener of the installed hub in order, a listener may
// leave while it hears one, and without a hub an event goes unheard.
TEST(Services, EventsReachTheInstalledListeners) {
  struct THeard : IEventSink {
    std::vector<TEventKind> kinds;
    TEventHub* leaveFrom = nullptr;
    void OnEvent(const TGameEvent& e) override {
      kinds.push_back(e.Kind);
      // Removing itself inside the call changes the hub's list during delivery; second then misses
      // Rent, while first must still get it.
      if (leaveFrom) leaveFrom->Remove(this);
    }
  } first, second;
  auto of = [](TEventKind kind) {
    TGameEvent e;
    e.Kind = kind;
    return e;
  };
  ResetGame();
  Emit(of(TEventKind::Throw));  // nobody listens yet
  TEventHub hub;
  hub.Add(&first);
  hub.Add(&second);
  hub.Add(&first);  // once is enough
  second.leaveFrom = &hub;
  {
    TServices events;
    events.Events = &hub;
    TServicesScope scope(events);
    Emit(of(TEventKind::Buy));
    Emit(of(TEventKind::Rent));
  }
  Emit(of(TEventKind::Tax));  // the scope has ended
  EXPECT_EQ(first.kinds, (std::vector<TEventKind>{TEventKind::Buy, TEventKind::Rent}));
  EXPECT_EQ(second.kinds, std::vector<TEventKind>{TEventKind::Buy});
  ResetGame();
}
