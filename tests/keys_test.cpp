// The keyboard and the pace on the headless loop: what each key presses on
// each screen, that keys obey the buttons' conditions, the pause, and that
// the computer's four speeds play the same game with other waits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/shared_game.h"
#include "game/fields.h"
#include "loop/keys.h"
#include "loop/pace.h"
#include "virtual_game.h"

namespace {

// Four computer seats (or people, where a test says so) on the loop over a
// pace over the virtual clock, as the program runs them.
struct TPacedGame {
  // Declaration order matters: Pace is built on Clock, so Clock comes first. Loop and Keys are
  // optional so that the constructor can reset the game and set the speed before they exist.
  TVirtualClock Clock;
  TPacedTimers Pace{Clock, G};
  TScriptedRandom Random;
  TPlainNames Names;
  std::optional<TGameLoop> Loop;
  std::optional<TKeyboard> Keys;

  explicit TPacedGame(uint64_t seed, TComputerSpeed speed = TComputerSpeed::Normal) {
    Random.Seed(seed);
    ResetGame();
    Pace.SetSpeed(speed);
    Loop.emplace(G, Pace, Random, Names);
    Loop->SetActive(true);
    Keys.emplace(*Loop);
    // The keyboard only reports pause and fast-forward; these hooks carry them to the pace, which
    // changes the timers.
    Keys->OnPause = [this](bool on) { Pace.SetPaused(on); };
    Keys->OnFastForward = [this](bool on) { Pace.SetFastForward(on); };
    // StartUp runs before the seats are filled and the board screen is chosen, so the values below
    // are the ones the test starts from.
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
  ~TPacedGame() {
    // Keys was built on *Loop, so it goes first; the game is reset once neither is left.
    Keys.reset();
    Loop.reset();
    ResetGame();
  }
};

// Every field of the state as text, but the dice button's blink: a phase of
// the clock, not of the game.
template <class V>
void Put(std::string& out, const V& v) {
  // Recurses by type: arrays element by element, records field by field, down to numbers and
  // strings. A field named Money holding 150 becomes "Money=150;", so a failed comparison shows
  // which field differs. A type that fits no branch must offer Str(), or the test does not
  // compile.
  if constexpr (std::is_array_v<V>) {
    for (const auto& e : v) Put(out, e), out += ',';
  } else if constexpr (kIsRecord<V>) {
    VisitFields(
        [&out](const TFieldInfo& f, const auto& x) {
          // Skipped by name at any depth, since two runs at different speeds may reach the same
          // turn with the blink in different phases.
          if (std::string(f.Name) == "DiceBlink") return;
          out += f.Name;
          out += '=';
          Put(out, x);
          out += ';';
        },
        v);
  } else if constexpr (std::is_integral_v<V>) {
    // Widened to one type, so that an int8_t prints as a number and a bool as 0 or 1.
    out += std::to_string(int64_t(v));
  } else if constexpr (std::is_same_v<V, std::string>) {
    out += v;
  } else {
    out += v.Str();
  }
}
std::string StateText() {
  std::string out;
  Put(out, G);
  return out;
}

TEST(KeysTest, EachScreenMapsItsKeys) {
  // The two states differ only in the focused square. Enter on the board ends the turn without a
  // focus, but presses square 12 with one.
  const TKeyState none, focus{.Focus = 12};
  struct TCase {
    int32_t Screen;
    TKey Key;
    TKeyState State;
    std::optional<TCommand> Want;
  };
  // The trade rows list the ends of each key row: 1 to 6 run from 1000 down to 10 for side 1, Q to
  // Y do the same for side 2, and 7 lies just outside. The build screen is bounded likewise, with
  // 0 and 5 accepted and 6 refused.
  const TCase cases[] = {
      {kTitleScreen, TKey::N, none, TCommand{TControl::TitleNew}},
      {kTitleScreen, TKey::Enter, none, TCommand{TControl::TitleNew}},
      {kTitleScreen, TKey::C, none, TCommand{TControl::TitleContinue}},
      {kTitleScreen, TKey::J, none, TCommand{TControl::TitleNetwork}},
      {kTitleScreen, TKey::O, none, TCommand{TControl::TitleLoad}},
      {kTitleScreen, TKey::Escape, none, TCommand{TControl::TitleClose}},
      {kTitleScreen, TKey::Space, none, std::nullopt},
      {kBoardScreen, TKey::Space, none, TCommand{TControl::Dice}},
      {kBoardScreen, TKey::B, none, TCommand{TControl::Buy}},
      {kBoardScreen, TKey::N, focus, TCommand{TControl::EndTurn}},
      {kBoardScreen, TKey::Enter, none, TCommand{TControl::EndTurn}},
      {kBoardScreen, TKey::Enter, focus, TCommand{TControl::Square, 12}},
      {kBoardScreen, TKey::P, none, TCommand{TControl::Pay}},
      {kBoardScreen, TKey::W, none, TCommand{TControl::Wait}},
      {kBoardScreen, TKey::C, none, TCommand{TControl::UseCard}},
      {kBoardScreen, TKey::K, none, TCommand{TControl::CardOk}},
      {kBoardScreen, TKey::T, none, TCommand{TControl::Trade}},
      {kBoardScreen, TKey::O, none, TCommand{TControl::Options}},
      {kBoardScreen, TKey::Escape, none, TCommand{TControl::Exit}},
      {kBoardScreen, TKey::Escape, focus, std::nullopt},  // it hides the focus first
      {kBoardScreen, TKey::L, none, std::nullopt},         // the log's key
      {kBoardScreen, TKey::G, none, std::nullopt},         // the chart's key
      {kTradeScreen, TKey::Space, focus, TCommand{TControl::TradeSquare, 12}},
      {kTradeScreen, TKey::Space, none, std::nullopt},
      {kTradeScreen, TKey::D1, none, TCommand{TControl::TradeMoney, 1000, 1}},
      {kTradeScreen, TKey::D6, none, TCommand{TControl::TradeMoney, 10, 1}},
      {kTradeScreen, TKey::Q, none, TCommand{TControl::TradeMoney, 1000, 2}},
      {kTradeScreen, TKey::Y, none, TCommand{TControl::TradeMoney, 10, 2}},
      {kTradeScreen, TKey::D7, none, std::nullopt},
      {kTradeScreen, TKey::Minus, none, TCommand{TControl::TradeTakeBack}},
      {kBoardScreen, TKey::Minus, none, std::nullopt},
      {kTradeScreen, TKey::PageUp, none, TCommand{TControl::TradePartner, -1}},
      {kTradeScreen, TKey::PageDown, none, TCommand{TControl::TradePartner, +1}},
      {kTradeScreen, TKey::M, none, TCommand{TControl::BankList, 1}},
      {kTradeScreen, TKey::U, none, TCommand{TControl::BankList, 0}},
      {kTradeScreen, TKey::Enter, focus, TCommand{TControl::TradeOk}},
      {kTradeScreen, TKey::K, none, TCommand{TControl::TradeOk}},
      {kTradeScreen, TKey::Escape, none, TCommand{TControl::TradeCancel}},
      {kBuildScreen, TKey::D0, none, TCommand{TControl::Level, 0}},
      {kBuildScreen, TKey::D5, none, TCommand{TControl::Level, 5}},
      {kBuildScreen, TKey::D6, none, std::nullopt},
      {kBuildScreen, TKey::Enter, focus, TCommand{TControl::Street, 12}},
      {kBuildScreen, TKey::Escape, none, TCommand{TControl::BuildCancel}},
      // Help or pause shown: no key presses a control.
      {kBoardScreen, TKey::Space, TKeyState{.Help = true}, std::nullopt},
      {kBoardScreen, TKey::Space, TKeyState{.Paused = true}, std::nullopt},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(KeyCommand(c.Screen, c.Key, c.State), c.Want)
        << "screen " << c.Screen << " key " << KeyName(c.Key);
}

TEST(KeysTest, NamesGoBothWays) {
  // Minus is taken as the last key, so a key added after it would escape this round trip. Lower
  // case is accepted, while an unknown or empty name gives None.
  for (int k = 1; k <= int(TKey::Minus); ++k) EXPECT_EQ(KeyFromName(KeyName(TKey(k))), TKey(k));
  EXPECT_EQ(KeyFromName("b"), TKey::B);
  EXPECT_EQ(KeyFromName("Shift"), TKey::None);
  EXPECT_EQ(KeyFromName(""), TKey::None);
}

// The keys press through the buttons' table: a computer's turn takes none of
// the person's keys, a person's takes them while the button is offered.
TEST(KeysTest, KeysObeyTheButtonsConditions) {
  TPacedGame game(3);
  ASSERT_FALSE(Current().IsHuman);
  // The clock does not advance between the two snapshots, so only the keys could have changed the
  // state.
  const std::string before = StateText();
  for (TKey k : {TKey::Space, TKey::B, TKey::N, TKey::Enter, TKey::P, TKey::W, TKey::C, TKey::K,
                 TKey::T})
    game.Keys->Press(k);
  EXPECT_EQ(StateText(), before);

  Players[1].IsHuman = true;
  // Two throws are scripted but only one may be used: 1 + 2 sets the target to 3, and the two
  // values still pending at the end show that the second Space drew nothing.
  game.Random.PushDice(1, 2);
  game.Random.PushDice(3, 4);
  game.Keys->Press(TKey::N);  // Next Player is not offered before the throw
  EXPECT_EQ(CurrentPlayer, 1);
  game.Keys->Press(TKey::Space);
  EXPECT_TRUE(Moving);
  EXPECT_EQ(MoveTarget, 3);
  game.Keys->Press(TKey::Space);  // nor a second throw
  EXPECT_EQ(game.Random.Pending(IRandom::Purpose::Dice), 2);
}

TEST(KeysTest, FocusMovesOverTheTilesAsTheyLie) {
  TPacedGame game(3);
  // Lays the squares out as an L: 0 to 10 run right to left along the bottom row, from x = 10 to x
  // = 0, and 11 onwards climb the left edge from y = 9. Left therefore raises the square number
  // and Right lowers it.
  for (int i = 0; i < 40; ++i) BoardCoords[i] = {i < 11 ? 10 - i : 0, i < 11 ? 10 : 20 - i};
  Players[1].IsHuman = true;
  Players[1].Position = 7;
  game.Keys->Press(TKey::Up);  // first the player's own square
  EXPECT_EQ(game.Keys->State().Focus, 7);
  game.Keys->Press(TKey::Left);
  EXPECT_EQ(game.Keys->State().Focus, 8);
  game.Keys->Press(TKey::Right);
  game.Keys->Press(TKey::Right);
  EXPECT_EQ(game.Keys->State().Focus, 6);
  game.Keys->Press(TKey::Down);  // nothing lies below the bottom row
  EXPECT_EQ(game.Keys->State().Focus, 6);
  // Four presses bring the focus from 6 to the corner at 10; the other two find no tile further
  // left and leave it there.
  for (int i = 0; i < 6; ++i) game.Keys->Press(TKey::Left);
  EXPECT_EQ(game.Keys->State().Focus, 10);
  game.Keys->Press(TKey::Up);
  EXPECT_EQ(game.Keys->State().Focus, 11);
  game.Keys->Press(TKey::Escape);
  EXPECT_EQ(game.Keys->State().Focus, -1);
  EXPECT_EQ(ScreenState, kBoardScreen);  // Escape hid the focus, nothing more
}

TEST(KeysTest, PauseStopsEveryTimerUntilPressedAgain) {
  TPacedGame game(4);
  // Lets the game run for 20 virtual seconds first, so that the pause falls on a game with timers
  // at work.
  game.Clock.Advance(20000);
  game.Keys->Press(TKey::Pause);
  EXPECT_TRUE(game.Pace.Paused());
  const std::string held = StateText();
  // NextDue gives -1 for a timer that is not going to fire, so the check covers each timer, not
  // just those that were running.
  for (int i = 0; i < kTimerCount; ++i) EXPECT_EQ(game.Clock.NextDue(TimerId(i)), -1);
  game.Clock.Advance(60000);
  game.Keys->Press(TKey::Space);  // nothing else answers
  game.Keys->Press(TKey::F1);
  EXPECT_EQ(StateText(), held);
  EXPECT_FALSE(game.Keys->State().Help);
  // H lifts the pause that the Pause key set, so either key can end it. The state must then move
  // on, which shows that the timers really were restored.
  game.Keys->Press(TKey::H);
  EXPECT_FALSE(game.Pace.Paused());
  game.Clock.Advance(20000);
  EXPECT_NE(StateText(), held);
}

// The state at each of the first changes of turn, and when it came.
struct TTurns {
  std::vector<std::string> States;
  std::vector<int64_t> Times;
};
// Plays the same seed at the given speed and records the state and virtual time whenever
// CurrentPlayer changes; the starting player is not recorded. It may return fewer turns than asked
// for, so callers check the size before comparing by index.
TTurns FirstTurns(TComputerSpeed speed, int turns, bool fastForward = false) {
  TPacedGame game(11, speed);
  if (fastForward) game.Keys->Press(TKey::F);
  TTurns out;
  int32_t seen = CurrentPlayer;
  // Runs after a timer tick, so a change of turn is recorded once the rules have finished with
  // that tick, not halfway through.
  game.Pace.AfterTick = [&] {
    if (CurrentPlayer == seen) return;
    seen = CurrentPlayer;
    out.States.push_back(StateText());
    out.Times.push_back(game.Clock.Now());
  };
  TimerId fired;
  // Four virtual hours cap a game that never reaches the wanted number of turns; the loop also
  // stops when no timer is left to fire.
  while (int(out.States.size()) < turns && game.Clock.Now() < 4 * 3600 * 1000)
    if (!game.Clock.FireNext(fired)) break;
  return out;
}

TEST(PaceTest, FourSpeedsPlayTheSameGameWithOtherWaits) {
  constexpr int kTurns = 40;
  const TTurns normal = FirstTurns(TComputerSpeed::Normal, kTurns);
  ASSERT_EQ(normal.States.size(), size_t(kTurns));
  // Holds the time the next faster speed must beat. Slow is only compared with normal and leaves
  // it alone, so Fast has to beat normal and Instant has to beat Fast.
  int64_t slower = normal.Times.back();
  for (TComputerSpeed s : {TComputerSpeed::Slow, TComputerSpeed::Fast, TComputerSpeed::Instant}) {
    const TTurns other = FirstTurns(s, kTurns);
    ASSERT_EQ(other.States.size(), size_t(kTurns)) << SpeedName(s);
    // ASSERT stops at the first turn that differs; the later ones would differ as a consequence
    // and hide where the games parted.
    for (int t = 0; t < kTurns; ++t) ASSERT_EQ(other.States[t], normal.States[t]) << SpeedName(s) << " turn " << t;
    if (s == TComputerSpeed::Slow) EXPECT_GT(other.Times.back(), normal.Times.back());
    else EXPECT_LT(other.Times.back(), slower) << SpeedName(s);
    if (s != TComputerSpeed::Slow) slower = other.Times.back();
  }
  // Fast-forward from the normal speed is the instant speed.
  const TTurns forward = FirstTurns(TComputerSpeed::Normal, kTurns, true);
  EXPECT_EQ(forward.States, normal.States);
  // Equal times as well as equal states: fast-forward must produce the very waits of the instant
  // speed, not just shorter ones.
  EXPECT_EQ(forward.Times, FirstTurns(TComputerSpeed::Instant, kTurns).Times);
}

// The rules talk to the pace and the pace to the clock. The rules must read back the 2500 they
// set, while the clock holds the scaled value: a quarter at Fast, 625, and double at Slow, 5000.
TEST(PaceTest, TheRulesSeeTheirOwnIntervals) {
  TVirtualClock clock;
  TPacedTimers pace(clock, G);
  pace.SetSpeed(TComputerSpeed::Fast);
  pace.SetInterval(TimerId::TimerComputer, 2500);
  pace.SetEnabled(TimerId::TimerComputer, true);
  EXPECT_EQ(pace.Interval(TimerId::TimerComputer), 2500);
  EXPECT_EQ(clock.Interval(TimerId::TimerComputer), 625);
  // Changing the speed rescales a timer that is already enabled, without the rules setting its
  // interval again.
  pace.SetSpeed(TComputerSpeed::Slow);
  EXPECT_EQ(clock.Interval(TimerId::TimerComputer), 5000);
  pace.SetInterval(TimerId::DXTimer, 30);  // frames keep their pace
  EXPECT_EQ(clock.Interval(TimerId::DXTimer), 30);
  pace.SetSpeed(TComputerSpeed::Normal);
  EXPECT_EQ(clock.Interval(TimerId::TimerComputer), 2500);
  // While paused the two layers disagree on purpose: the pace still reports the timer as enabled,
  // as the rules left it, but the clock has it stopped.
  pace.SetPaused(true);
  EXPECT_TRUE(pace.Enabled(TimerId::TimerComputer));
  EXPECT_FALSE(clock.Enabled(TimerId::TimerComputer));
  pace.SetEnabled(TimerId::TimerDice, true);  // what the rules set while paused waits
  EXPECT_FALSE(clock.Enabled(TimerId::TimerDice));
  // Resuming starts both the timer that ran before the pause and the one enabled during it.
  pace.SetPaused(false);
  EXPECT_TRUE(clock.Enabled(TimerId::TimerComputer));
  EXPECT_TRUE(clock.Enabled(TimerId::TimerDice));
}

}  // namespace
