// The game loop without a view: a seeded computer game played headless on
// the virtual clock, and the one way in for a player's commands.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "tests/fakes.h"
#include "computer/levels.h"
#include "game/fields.h"
#include "give_square.h"
#include "loop/buttons.h"
#include "virtual_game.h"

namespace {

struct TOutcome {
  TPlayer Players[5];
  TSquare Squares[40];
  int32_t CurrentPlayer;
  int turns = 0;
};

// Half an hour of play by four computer seats, advanced as the game's own
// timers would be (in 30 ms slices, every due tick in order).
TOutcome HalfAnHour(uint64_t seed) {
  TVirtualGame game(seed);
  game.NewComputerGame();
  TOutcome out{};
  for (int ms = 0; ms < 30 * 60 * 1000; ms += 30) {
    const int32_t before = CurrentPlayer;
    game.Clock.Advance(30);
    out.turns += CurrentPlayer != before;
  }
  EXPECT_EQ(game.Clock.Now(), 30 * 60 * 1000);
  // Bank lists were offered, yet the flight timer of a game with no
  // pictures to fly is parked again, still enabled at 1 ms.
  EXPECT_TRUE(game.Clock.Parked(TimerId::TimerTradeAnim));
  EXPECT_TRUE(game.Clock.Enabled(TimerId::TimerTradeAnim));
  EXPECT_EQ(game.Clock.Interval(TimerId::TimerTradeAnim), 1);
  std::memcpy(out.Players, Players, sizeof out.Players);
  std::memcpy(out.Squares, Squares, sizeof out.Squares);
  out.CurrentPlayer = CurrentPlayer;
  return out;
}

TEST(LoopTest, SeededComputerGameRunsHeadlessAndTheSameEveryTime) {
  const TOutcome a = HalfAnHour(5);
  const TOutcome b = HalfAnHour(5);
  EXPECT_GT(a.turns, 100);
  int owned = 0;
  for (const TSquare& s : a.Squares) owned += s.Owner != 0;
  EXPECT_GT(owned, 10) << "the seats bought";
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.CurrentPlayer, b.CurrentPlayer);
  EXPECT_EQ(std::memcmp(a.Players, b.Players, sizeof a.Players), 0);
  EXPECT_EQ(std::memcmp(a.Squares, b.Squares, sizeof a.Squares), 0);
}

class TRecordingShell : public IShell {
 public:
  std::vector<std::string> Calls;
  void OpenStartDialog() override { Calls.push_back("start dialog"); }
  void OpenOptions() override { Calls.push_back("options"); }
  void CloseWindow() override { Calls.push_back("close"); }
  void PlayClick() override { Calls.push_back("click"); }
};

// Every board button offered at once: the turn's flags all up and a card shown.
void OfferEverything() {
  for (TTurnButton* b : {&BBKocka, &BBNext, &BBBuyLand, &BBPay, &BBWait, &BBCard, &BBTrade})
    *b = {true, true};
  ChestDeck.Current = 6;
}

// What a press on the board may change.
std::vector<int> TurnState() {
  std::vector<int> v{ScreenState, ChestDeck.Current, CurrentPlayer, Players[1].Money};
  for (const TTurnButton& b : {BBKocka, BBNext, BBBuyLand, BBPay, BBWait, BBCard, BBTrade})
    v.insert(v.end(), {b.Visible, b.Enabled});
  return v;
}

TEST(LoopTest, BoardCommandsAnswerThePersonAndOnlyExitAndOptionsAComputer) {
  const struct {
    TControl control;
    std::vector<std::string> person;  // what a person's press reaches of the shell
  } cases[] = {
      {TControl::Exit, {"close"}},   {TControl::Options, {"click", "options"}},
      {TControl::Trade, {"click"}},  {TControl::UseCard, {"click"}},
      {TControl::EndTurn, {"click"}}, {TControl::Buy, {"click"}},
      {TControl::Pay, {"click"}},    {TControl::Wait, {"click"}},
      {TControl::Dice, {"click"}},   {TControl::CardOk, {}},
  };
  for (const bool person : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(person ? "person, control " : "computer, control ") +
                   std::to_string(int(c.control)));
      TVirtualGame game(1);
      game.NewComputerGame();
      TRecordingShell shell;
      game.Loop->SetShell(&shell);
      Players[1].IsHuman = person;
      Players[1].Position = 3;  // for sale, affordable
      OfferEverything();
      const std::vector<int> before = TurnState();
      game.Loop->Apply({c.control});
      const bool exitOrOptions = c.control == TControl::Exit || c.control == TControl::Options;
      EXPECT_EQ(shell.Calls, person || exitOrOptions ? c.person : std::vector<std::string>{});
      // A press changed the turn exactly when it was a person's rules button.
      EXPECT_EQ(TurnState() != before, person && !exitOrOptions);
    }
  }
}

TEST(LoopTest, CommandsOfAScreenNotShownAreIgnored) {
  TVirtualGame game(1);
  game.NewComputerGame();
  Players[1].IsHuman = true;
  ScreenState = kTradeScreen;
  OfferEverything();
  const std::vector<int> before = TurnState();
  for (TControl c : {TControl::Dice, TControl::Buy, TControl::Level, TControl::TitleNew})
    game.Loop->Apply({c, 2});
  EXPECT_EQ(TurnState(), before);
}

}  // namespace

namespace {

// Every field of the game state as text, in the field list's order.
template <class R>
void StateText(const R& record, std::string& out) {
  VisitFields(
      [&out](const TFieldInfo& f, const auto& v) {
        using V = std::remove_cvref_t<decltype(v)>;
        const auto one = [&out](const auto& e) {
          using E = std::remove_cvref_t<decltype(e)>;
          if constexpr (kIsRecord<E>) StateText(e, out);
          else if constexpr (std::is_arithmetic_v<E>) out += std::to_string(int64_t(e));
          else if constexpr (std::is_same_v<E, std::string>) out += e;
          else out += e.Str();
          out += ',';
        };
        out += f.Name;
        out += '=';
        if constexpr (std::is_array_v<V>)
          for (const auto& e : v) one(e);
        else
          one(v);
      },
      record);
}

std::string StateNow() {
  std::string out;
  StateText(G, out);
  return out;
}

// What the loop hears told of its events.
struct TEventList : IEventSink {
  std::vector<TGameEvent> Events;
  void OnEvent(const TGameEvent& e) override { Events.push_back(e); }
  std::vector<TGameEvent> Refused() const {
    std::vector<TGameEvent> out;
    for (const TGameEvent& e : Events)
      if (e.Kind == TEventKind::Refused) out.push_back(e);
    return out;
  }
};

// A press that does nothing says why, in the game's own terms, on every
// screen; one that acts says nothing of the kind. The rules' conditions
// decide as ever: the state after a refused press is the state before.
TEST(LoopTest, APressThatDoesNothingSaysWhy) {
  using W = TWhyNot;
  const struct {
    const char* what;
    void (*set)();
    TCommand press;
    std::optional<W> why;
    int other = -1;
    int amount = 0;
  } cases[] = {
      {"a computer's turn", [] { Players[1].IsHuman = false; }, {TControl::Dice}, W::ComputersTurn},
      {"the turn's start", [] {}, {TControl::EndTurn}, W::ThrowFirst},
      {"thrown already", [] { BBKocka = {false, false}; BBNext = {true, true}; }, {TControl::Dice}, W::ThrownAlready},
      {"in debt", [] { Players[1].Money = -300; BBKocka = {false, false}; BBNext = {true, true}; },
       {TControl::EndTurn}, W::InDebt, -1, 300},
      {"in jail", [] { Players[1].InJail = true; BBKocka = {false, false}; BBPay = BBWait = {true, true}; },
       {TControl::Dice}, W::InJail},
      {"a card shown", [] { ChestDeck.Current = 3; BBTrade = {false, false}; }, {TControl::Trade}, W::CardShown},
      {"another's square", [] { GiveSquare(3, 2); Players[1].Position = 3; }, {TControl::Buy}, W::OwnedBy, 2},
      {"half a group", [] { GiveSquare(1, 1); }, {TControl::Square, 1}, W::GroupNotWhole},
      {"a click beside the squares", [] {}, {TControl::Square, -1}, std::nullopt},
      {"a built group to mortgage", [] { GiveSquare(1, 1); GiveSquare(3, 1, 1); ScreenState = kTradeScreen; MortgageMode = true; },
       {TControl::TradeSquare, 1}, W::GroupBuilt},
      {"mortgaged already", [] { GiveSquare(6, 1, 0, true); ScreenState = kTradeScreen; MortgageMode = true; },
       {TControl::TradeSquare, 6}, W::Mortgaged},
      {"a third player's square", [] { GiveSquare(6, 3); ScreenState = kTradeScreen; TradeOffer.Side[1].Player = 2; },
       {TControl::TradeSquare, 6}, W::NotInTrade, 3},
      {"more money than there is", [] { ScreenState = kTradeScreen; TradeOffer.Side[1].Player = 2; Players[1].Money = 150; },
       {TControl::TradeMoney, 200, 1}, W::TooLittleMoney, -1, 150},
      {"the computer's answer due",
       [] { ScreenState = kTradeScreen; TradeOffer.Side[1].Player = 2; Timers().SetEnabled(TimerId::Timer_Propose, true); },
       {TControl::TradeCancel}, W::WaitsForComputer},
      {"a station beyond the money",
       [] { GiveSquare(1, 1); GiveSquare(3, 1); Players[1].Money = 100; ScreenState = kBuildScreen; BuildSquare = 1; },
       {TControl::Level, 5}, W::LevelTooDear, -1, 250},
      {"a throw", [] {}, {TControl::Dice}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TEventList heard;  // outlives the loop that tells it
    TVirtualGame game(1);
    game.NewComputerGame();
    game.Loop->Events().Add(&heard);
    Players[1].IsHuman = true;
    BBKocka = {true, true};
    for (TTurnButton* b : {&BBNext, &BBBuyLand, &BBPay, &BBWait, &BBCard, &BBTrade}) *b = {false, false};
    BBTrade = {true, true};
    TradeOffer.Side[0].Player = 1;
    TradeOffer.Side[1].Player = 0;
    c.set();
    const std::string before = c.why ? StateNow() : std::string();
    game.Loop->Apply(c.press);
    const std::vector<TGameEvent> refused = heard.Refused();
    if (!c.why) {
      EXPECT_TRUE(refused.empty());
      continue;
    }
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(TWhyNot(refused[0].Value), *c.why);
    EXPECT_EQ(refused[0].Player, 1);
    if (c.other >= 0) {
      EXPECT_EQ(refused[0].Other, c.other);
    }
    if (c.amount > 0) {
      EXPECT_EQ(refused[0].Amount, c.amount);
    }
    EXPECT_EQ(StateNow(), before);
  }
}

}  // namespace

// Unpainted frames and dice ticks that change nothing are passed over by
// Advance; one tick at a time (FireNext) every tick fires. Both games must
// stand the same at every second, their timers on the same ticks, at every
// computer level (the strong and easy seats decide in code of their own).
TEST(LoopTest, PassingOverIdleTicksChangesNothing) {
  using L = TComputerLevel;
  struct TCase {
    uint64_t seed;
    L levels[4];
  };
  const TCase cases[] = {
      {3, {L::Standard, L::Standard, L::Standard, L::Standard}},
      {11, {L::Standard, L::Standard, L::Standard, L::Standard}},
      {5, {L::Strong, L::Easy, L::Standard, L::Strong}},
  };
  for (const TCase& c : cases) {
    const uint64_t seed = c.seed;
    std::vector<std::string> skipping, everyTick;
    for (const bool skip : {true, false}) {
      TVirtualGame game(seed);
      game.NewComputerGame();
      for (int p = 1; p <= 4; ++p) SetComputerLevel(G, p, c.levels[p - 1]);
      std::vector<std::string>& states = skip ? skipping : everyTick;
      for (int64_t second = 1; second <= 2 * 3600; ++second) {
        if (skip) {
          game.Clock.Advance(1000);
        } else {
          for (;;) {
            int64_t next = -1;
            for (int i = 0; i < kTimerCount; ++i) {
              const int64_t due = game.Clock.NextDue(TimerId(i));
              if (due >= 0 && (next < 0 || due < next)) next = due;
            }
            TimerId fired{};
            if (next < 0 || next > second * 1000 || !game.Step(fired)) break;
          }
        }
        std::string timers;
        for (int i = 0; i < kTimerCount; ++i)
          timers += std::to_string(game.Clock.NextDue(TimerId(i))) + ",";
        states.push_back(timers + StateNow());
      }
    }
    ASSERT_EQ(skipping.size(), everyTick.size());
    for (size_t i = 0; i < skipping.size(); ++i)
      ASSERT_EQ(skipping[i], everyTick[i]) << "seed " << seed << ", second " << i + 1;
  }
}

// Painted frames that show what the last one showed are passed over, and the
// view hears how many at the next real frame; a dice blink that flips, which
// a frame shows, brings the frames back.
TEST(LoopTest, StillPaintedFramesArePassedOverAndToldToTheView) {
  TVirtualClock clock;
  TScriptedRandom random;
  TPlainNames names;
  ResetGame();
  TFakeView view;
  view.Still = true;  // frames all alike unless told otherwise
  {
    TGameLoop loop(G, clock, random, names, &view);
    loop.SetActive(true);
    loop.StartUp();  // the title
    clock.Advance(3000);
    EXPECT_EQ(view.ScreenPaints, 1) << "one frame, then nothing new to show";
    EXPECT_EQ(clock.PassedOver(TimerId::DXTimer), 99u);
    clock.Advance(30);
    EXPECT_EQ(view.ScreenPaints, 2);
    EXPECT_EQ(view.FramesPassedOver, 99u) << "told before the next frame";

    view.Still = false;
    clock.Advance(300);
    EXPECT_EQ(view.ScreenPaints, 12) << "frames that change are all painted";

    // A person's turn on the board, the pointer on the dice: every flip of
    // the blink is painted, though the frames between are passed over.
    view.Still = true;
    PlayerCount = 2;
    for (int p = 1; p <= 2; ++p) {
      Players[p].IsHuman = true;
      Players[p].Token = static_cast<int8_t>(p);
    }
    NoGame = false;
    ScreenState = kBoardScreen;
    view.OverDice = true;
    const int before = view.ScreenPaints;
    clock.Advance(3000);
    EXPECT_GE(view.ScreenPaints - before, 29) << "a frame after each of the 30 flips";
    EXPECT_LE(view.ScreenPaints - before, 35) << "and little else";
  }
  ResetGame();
}
