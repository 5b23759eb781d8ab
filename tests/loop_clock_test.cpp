// The virtual clock: time order, re-timing from handlers, the frame timer's
// gate, one tick at a time, and parked timers that wake on their own grid.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "loop/clock.h"

namespace {

struct TFire {
  int64_t at;
  TimerId id;
  friend bool operator==(const TFire&, const TFire&) = default;
};

std::ostream& operator<<(std::ostream& os, const TFire& f) {
  return os << TimerName(f.id) << "@" << f.at;
}

// A clock with every timer off, each recording its firings.
struct TRecordedClock {
  TVirtualClock clock;
  std::vector<TFire> fired;
  TRecordedClock() {
    for (int i = 0; i < kTimerCount; ++i) {
      const TimerId id = TimerId(i);
      clock.SetEnabled(id, false);
      clock.SetHandler(id, [this, id] { fired.push_back({clock.Now(), id}); });
    }
  }
  void Start(TimerId id, int ms) {
    clock.SetInterval(id, ms);
    clock.SetEnabled(id, true);
  }
};

}  // namespace

TEST(VirtualClock, StartsAsTheWindowDoes) {
  TVirtualClock clock;
  for (int i = 0; i < kTimerCount; ++i) {
    EXPECT_EQ(clock.Enabled(TimerId(i)), StartupEnabled(TimerId(i))) << TimerName(TimerId(i));
    EXPECT_EQ(clock.Interval(TimerId(i)), StartupInterval(TimerId(i)));
  }
}

TEST(VirtualClock, FiresInTimeOrderWithTiesInTimerOrder) {
  TRecordedClock r;
  r.Start(TimerId::Timer_Build, 100);
  r.Start(TimerId::TimerDice, 100);
  r.Start(TimerId::DXTimer, 30);
  r.clock.Advance(99);
  r.clock.Advance(101);
  using T = TimerId;
  const std::vector<TFire> want{{30, T::DXTimer},     {60, T::DXTimer},  {90, T::DXTimer},
                                {100, T::TimerDice},  {100, T::Timer_Build}, {120, T::DXTimer},
                                {150, T::DXTimer},    {180, T::DXTimer}, {200, T::TimerDice},
                                {200, T::Timer_Build}};
  EXPECT_EQ(r.fired, want);
  EXPECT_EQ(r.clock.Now(), 200);
}

TEST(VirtualClock, HandlersMayRetimeAnyTimerWhileFiring) {
  TRecordedClock r;
  using T = TimerId;
  // A one-shot that starts another timer; a timer that slows itself down.
  r.clock.SetHandler(T::Timer_Propose, [&] {
    r.fired.push_back({r.clock.Now(), T::Timer_Propose});
    r.clock.SetEnabled(T::Timer_Propose, false);
    r.Start(T::TimerComputer, 250);
  });
  r.clock.SetHandler(T::DXTimer, [&] {
    r.fired.push_back({r.clock.Now(), T::DXTimer});
    r.clock.SetInterval(T::DXTimer, 300);
  });
  r.Start(T::Timer_Propose, 200);
  r.Start(T::DXTimer, 30);
  r.clock.Advance(1000);
  const std::vector<TFire> want{{30, T::DXTimer},      {200, T::Timer_Propose},
                                {330, T::DXTimer},     {450, T::TimerComputer},
                                {630, T::DXTimer},     {700, T::TimerComputer},
                                {930, T::DXTimer},     {950, T::TimerComputer}};
  EXPECT_EQ(r.fired, want);

  // A handler that replaces itself runs the new one from the next tick on.
  TVirtualClock clock;
  std::string log;
  clock.SetHandler(TimerId::TimerTradeAnim, [&] {
    log += 'a';
    clock.SetHandler(TimerId::TimerTradeAnim, [&] { log += 'b'; });
  });
  clock.Advance(3);
  EXPECT_EQ(log, "abb");
}

TEST(VirtualClock, EnablingOrRetimingRestartsTheCountdown) {
  TRecordedClock r;
  using T = TimerId;
  r.Start(T::TimerDice, 100);
  r.clock.Advance(70);
  r.clock.SetEnabled(T::TimerDice, true);  // already on: keeps counting
  EXPECT_EQ(r.clock.NextDue(T::TimerDice), 100);
  r.clock.SetInterval(T::TimerDice, 100);  // same interval: keeps counting
  EXPECT_EQ(r.clock.NextDue(T::TimerDice), 100);
  r.clock.SetInterval(T::TimerDice, 50);
  EXPECT_EQ(r.clock.NextDue(T::TimerDice), 120);
  r.clock.SetEnabled(T::TimerDice, false);
  EXPECT_EQ(r.clock.NextDue(T::TimerDice), -1);
  r.clock.Advance(20);
  r.clock.SetEnabled(T::TimerDice, true);
  r.clock.Advance(49);
  EXPECT_TRUE(r.fired.empty());
  r.clock.Advance(1);
  EXPECT_EQ(r.fired, (std::vector<TFire>{{140, T::TimerDice}}));
  r.clock.SetInterval(T::TimerDice, 0);  // never fires
  r.clock.Advance(1000);
  EXPECT_EQ(r.fired.size(), 1u);
}

TEST(VirtualClock, FrameTimerRunsOnlyWhileActive) {
  TRecordedClock r;
  r.Start(TimerId::DXTimer, 30);
  r.clock.SetApplicationActive(false);
  r.clock.Advance(100);
  EXPECT_TRUE(r.fired.empty());
  EXPECT_TRUE(r.clock.Enabled(TimerId::DXTimer)) << "gating is not switching off";
  r.clock.SetApplicationActive(true);
  r.clock.Advance(30);
  EXPECT_EQ(r.fired, (std::vector<TFire>{{130, TimerId::DXTimer}}));
}

// Two hours in two calls fire every tick of the 1 ms timer and of the frame
// timer; what that costs is the bench's figure, never a test's.
TEST(VirtualClock, LongAdvancesFireEveryTickOfTheMillisecondTimer) {
  TVirtualClock clock;  // start-up state: the 1 ms trade timer runs
  int64_t ticks = 0, frames = 0;
  clock.SetHandler(TimerId::TimerTradeAnim, [&] { ++ticks; });
  clock.SetHandler(TimerId::DXTimer, [&] { ++frames; });
  for (int hour = 0; hour < 2; ++hour) clock.Advance(3'600'000);
  EXPECT_EQ(ticks, 7'200'000);
  EXPECT_EQ(frames, 240'000);
  EXPECT_EQ(clock.Now(), 7'200'000);
}

TEST(VirtualClock, FireNextFiresOneTickAtATimeAndSaysWhich) {
  TRecordedClock r;
  using T = TimerId;
  r.Start(T::Timer_Build, 100);
  r.Start(T::TimerDice, 100);
  r.Start(T::DXTimer, 30);
  std::vector<TFire> told;
  TimerId fired{};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(r.clock.FireNext(fired));
    told.push_back({r.clock.Now(), fired});
    EXPECT_EQ(r.fired.size(), size_t(i + 1)) << "one tick per call";
  }
  const std::vector<TFire> want{{30, T::DXTimer}, {60, T::DXTimer}, {90, T::DXTimer},
                                {100, T::TimerDice}, {100, T::Timer_Build}};
  EXPECT_EQ(told, want);
  EXPECT_EQ(r.fired, want);

  TRecordedClock idle;
  EXPECT_FALSE(idle.clock.FireNext(fired));
  EXPECT_EQ(idle.clock.Now(), 0);
}

TEST(VirtualClock, ParkedTimerStaysSetButFiresNothing) {
  TRecordedClock r;
  using T = TimerId;
  r.Start(T::TimerTradeAnim, 1);
  r.clock.SetParked(T::TimerTradeAnim, true);
  r.clock.Advance(500);
  EXPECT_TRUE(r.fired.empty());
  EXPECT_TRUE(r.clock.Enabled(T::TimerTradeAnim));
  EXPECT_EQ(r.clock.Interval(T::TimerTradeAnim), 1);
  EXPECT_EQ(r.clock.NextDue(T::TimerTradeAnim), -1);
  TimerId fired{};
  EXPECT_FALSE(r.clock.FireNext(fired)) << "a parked timer is no next tick";
  r.clock.SetParked(T::TimerTradeAnim, false);
  EXPECT_EQ(r.clock.NextDue(T::TimerTradeAnim), 501);
  r.clock.Advance(3);
  EXPECT_EQ(r.fired, (std::vector<TFire>{{501, T::TimerTradeAnim}, {502, T::TimerTradeAnim},
                                         {503, T::TimerTradeAnim}}));
}

// Woken by another timer's tick at the same moment, a parked timer still
// fires then exactly when its turn in the tie order has not yet passed.
TEST(VirtualClock, WokenTimerKeepsItsPlaceAmongTiedTicks) {
  using T = TimerId;
  for (const TimerId waker : {T::TimerComputer, T::Timer_Build}) {
    TRecordedClock r;
    r.Start(T::TimerTradeAnim, 10);
    r.clock.SetParked(T::TimerTradeAnim, true);
    r.Start(waker, 20);
    r.clock.SetHandler(waker, [&r, waker] {
      r.fired.push_back({r.clock.Now(), waker});
      r.clock.SetEnabled(waker, false);
      r.clock.SetParked(T::TimerTradeAnim, false);
    });
    r.clock.Advance(35);
    const int64_t first = waker < T::TimerTradeAnim ? 20 : 30;
    std::vector<TFire> want{{20, waker}, {first, T::TimerTradeAnim}};
    if (first == 20) want.push_back({30, T::TimerTradeAnim});
    EXPECT_EQ(r.fired, want) << TimerName(waker);
  }
}

// The same wakes and parks on two clocks, one of which ignores the parking:
// the parked clock's ticks are exactly the other's ticks that fell while
// the timer was awake.
TEST(VirtualClock, ParkingDropsTicksButNeverMovesThem) {
  using T = TimerId;
  struct TRun {
    TRecordedClock r;
    bool honour;
    bool parked = true;
    std::vector<int64_t> awakeTicks;  // the parked timer's ticks while awake
    std::mt19937 chance{11};
    explicit TRun(bool h) : honour(h) {
      r.Start(T::TimerTradeAnim, 3);
      r.Start(T::DXTimer, 30);
      r.Start(T::TimerComputer, 70);
      r.Start(T::Timer_Mortgage, 110);
      Park(true);
      r.clock.SetHandler(T::TimerTradeAnim, [this] {
        if (parked) return;  // only the run that ignores parking gets here
        awakeTicks.push_back(r.clock.Now());
        if (chance() % 9 == 0) Park(true);
      });
      for (TimerId waker : {T::DXTimer, T::TimerComputer, T::Timer_Mortgage})
        r.clock.SetHandler(waker, [this] {
          if (chance() % 3 == 0) Park(chance() % 2 == 0);
        });
    }
    void Park(bool on) {
      parked = on;
      if (honour) r.clock.SetParked(T::TimerTradeAnim, on);
    }
  };
  TRun parking(true), never(false);
  for (int step = 0; step < 400; ++step) {
    const int64_t ms = 1 + step % 17;
    parking.r.clock.Advance(ms);
    never.r.clock.Advance(ms);
    if (step % 5 == 0) {  // a wake from outside the clock, as a click gives
      parking.Park(false);
      never.Park(false);
    }
  }
  EXPECT_FALSE(parking.awakeTicks.empty());
  EXPECT_EQ(parking.awakeTicks, never.awakeTicks);
}

// A handler's idle mark: its ticks pass by on their grid until another
// timer's tick (unless that handler keeps the marks), a change to the table
// or the end of the Advance; FireNext fires them all.
TEST(VirtualClock, IdleTicksPassByUntilSomethingElseHappens) {
  using T = TimerId;
  enum class TOther { Plain, Keeps, Retimes };
  struct TCase {
    const char* what;
    TOther other;
    std::vector<TFire> want;
    uint64_t passedOver;
  };
  // DXTimer every 10 ms marks itself idle from its second tick on; TimerDice
  // ticks at 35 (and 70).
  const TCase cases[] = {
      {"a plain tick wakes it", TOther::Plain,
       {{10, T::DXTimer}, {20, T::DXTimer}, {35, T::TimerDice}, {40, T::DXTimer},
        {70, T::TimerDice}, {80, T::DXTimer}},
       4},
      {"a tick that keeps the marks does not", TOther::Keeps,
       {{10, T::DXTimer}, {20, T::DXTimer}, {35, T::TimerDice}, {70, T::TimerDice}},
       6},
      {"a change to the table wakes it", TOther::Retimes,
       {{10, T::DXTimer}, {20, T::DXTimer}, {35, T::TimerDice}, {40, T::DXTimer},
        {70, T::TimerDice}, {80, T::DXTimer}},
       4},
  };
  for (const TCase& c : cases) {
    TRecordedClock r;
    r.Start(T::DXTimer, 10);
    r.Start(T::TimerDice, 35);
    r.clock.SetHandler(T::DXTimer, [&r] {
      r.fired.push_back({r.clock.Now(), T::DXTimer});
      if (r.clock.Now() >= 20) r.clock.SkipIdleTicks(T::DXTimer);
    });
    r.clock.SetHandler(T::TimerDice, [&r, &c] {
      r.fired.push_back({r.clock.Now(), T::TimerDice});
      if (c.other == TOther::Keeps) r.clock.KeepIdleMarks();
      if (c.other == TOther::Retimes) {
        r.clock.SetEnabled(T::Timer_Build, !r.clock.Enabled(T::Timer_Build));
        r.clock.KeepIdleMarks();  // too late: the change has woken it
      }
    });
    r.clock.Advance(85);
    EXPECT_EQ(r.fired, c.want) << c.what;
    EXPECT_EQ(r.clock.PassedOver(T::DXTimer), c.passedOver) << c.what << ": the ticks passed over";
    // Passed over, never moved: the next tick is still on the 10 ms grid.
    EXPECT_EQ(r.clock.NextDue(T::DXTimer), 90) << c.what;
    // The marks end with the Advance: the next one starts with a real tick.
    r.fired.clear();
    r.clock.Advance(10);
    EXPECT_EQ(r.fired, (std::vector<TFire>{{90, T::DXTimer}})) << c.what;
    TimerId id{};
    ASSERT_TRUE(r.clock.FireNext(id));
    ASSERT_TRUE(r.clock.FireNext(id));
    EXPECT_EQ(r.fired.back(), (TFire{105, T::TimerDice})) << c.what;
    EXPECT_EQ(r.fired[r.fired.size() - 2], (TFire{100, T::DXTimer})) << "FireNext ignores marks";
  }
}

// An idle tick that falls on the same millisecond as another timer's counts
// as fired in its place in the order: before a higher id, after a lower one.
TEST(VirtualClock, IdleTicksTiedWithAnotherKeepTheirOrder) {
  using T = TimerId;
  for (const TimerId other : {T::DXTimer, T::Timer_Propose}) {
    const TimerId idle = T::TimerComputer;
    TRecordedClock r;
    r.Start(idle, 10);
    r.Start(other, 30);
    r.clock.SetHandler(idle, [&r, idle] {
      r.fired.push_back({r.clock.Now(), idle});
      r.clock.SkipIdleTicks(idle);
    });
    r.clock.Advance(45);
    // The idle tick at 30 comes after a lower id, whose tick woke it, so it
    // fires; before a higher id it passes by, and the next one fires.
    std::vector<TFire> want{{10, idle}, {30, other}, {other < idle ? 30 : 40, idle}};
    EXPECT_EQ(r.fired, want) << TimerName(other);
    EXPECT_EQ(r.clock.NextDue(idle), 50) << TimerName(other);
  }
}
