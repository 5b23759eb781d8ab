// The virtual clock and the Qt timers' start/stop rules, the random source,
// the click sound and the filter on Qt's own messages.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

#include "platform/messages.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/timers.h"

using namespace plat;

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

TEST(VirtualClock, LongAdvancesOfTheMillisecondTimerAreQuick) {
  TVirtualClock clock;  // start-up state: the 1 ms trade timer runs
  int64_t ticks = 0, frames = 0;
  clock.SetHandler(TimerId::TimerTradeAnim, [&] { ++ticks; });
  clock.SetHandler(TimerId::DXTimer, [&] { ++frames; });
  const auto start = std::chrono::steady_clock::now();
  for (int hour = 0; hour < 2; ++hour) clock.Advance(3'600'000);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(ticks, 7'200'000);
  EXPECT_EQ(frames, 240'000);
  EXPECT_EQ(clock.Now(), 7'200'000);
  // Generous for sanitizer builds; a slow scheme takes minutes.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 5000);
}

TEST(QtTimers, CountOnlyWhenEnabledTimedAndNotGated) {
  TQtTimers timers;
  using T = TimerId;
  EXPECT_TRUE(timers.Enabled(T::DXTimer));
  EXPECT_FALSE(timers.Running(T::DXTimer)) << "not active yet";
  EXPECT_TRUE(timers.Running(T::TimerDice));
  EXPECT_FALSE(timers.Running(T::TimerComputer));
  timers.SetApplicationActive(true);
  EXPECT_TRUE(timers.Running(T::DXTimer));
  timers.SetInterval(T::DXTimer, 300);
  EXPECT_TRUE(timers.Running(T::DXTimer));
  EXPECT_EQ(timers.Interval(T::DXTimer), 300);
  timers.SetApplicationActive(false);
  EXPECT_FALSE(timers.Running(T::DXTimer));
  EXPECT_TRUE(timers.Enabled(T::DXTimer));
  timers.SetEnabled(T::TimerComputer, true);
  EXPECT_TRUE(timers.Running(T::TimerComputer));
  timers.SetInterval(T::TimerComputer, 0);
  EXPECT_FALSE(timers.Running(T::TimerComputer));
  timers.SetEnabled(T::TimerDice, false);
  EXPECT_FALSE(timers.Running(T::TimerDice));
}

TEST(ClockRandom, StaysInRangeAndReachesEveryValue) {
  TClockRandom random;
  int seen[7] = {};
  for (int i = 0; i < 600; ++i) {
    random.Reseed();
    const int v = random.Uniform(IRandom::Purpose::Die, 1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[v], 40) << v;
  EXPECT_EQ(random.Uniform(IRandom::Purpose::Card, 5, 5), 5);
}

// A tiny valid WAV: 8-bit mono, 8 samples.
std::string WriteTinyWav(const std::string& name) {
  const std::string path = testing::TempDir() + name;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + 8);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  out << "data";
  u32(8);
  out << std::string(8, char(0x80));
  return path;
}

TEST(ClickSound, IsSilentAndHarmlessWithoutAFileOrADevice) {
  TClickSound missing;
  EXPECT_FALSE(missing.Open(testing::TempDir() + "zelvoria_no_such.wav"));
  missing.Play();
  EXPECT_FALSE(missing.OpenInAppDir("Sound\\no_such.wav"));
  missing.Play();

  const std::string path = WriteTinyWav("zelvoria_click.wav");
  TClickSound sound;
  EXPECT_TRUE(sound.Open(path));
  EXPECT_EQ(sound.Audible(), !QMediaDevices::audioOutputs().isEmpty());
  for (int i = 0; i < 3; ++i) sound.Play();
  std::filesystem::remove(path);
}

// Qt's own chatter (on a machine without sound: no audio server, no device)
// stays out of the output unless verbose output is on; critical messages
// always go out.
TEST(MessageFilter, KeepsLibraryChatterOutUnlessVerbose) {
  InstallMessageFilter();
  SetVerbose(false);
  testing::internal::CaptureStderr();
  qWarning("zelvoria-test: a warning");
  qInfo("zelvoria-test: some info");
  qCritical("zelvoria-test: a critical message");
  const std::string path = WriteTinyWav("zelvoria_quiet.wav");
  {
    TClickSound sound;
    EXPECT_TRUE(sound.Open(path));
    sound.Play();
    QCoreApplication::processEvents();
  }
  const std::string quiet = testing::internal::GetCapturedStderr();
  std::filesystem::remove(path);
  const std::string critical = "zelvoria-test: a critical message\n";
  const size_t at = quiet.find(critical);
  ASSERT_NE(at, std::string::npos) << quiet;
  EXPECT_EQ(std::string(quiet).erase(at, critical.size()), "") << quiet;

  SetVerbose(true);
  testing::internal::CaptureStderr();
  qWarning("zelvoria-test: a warning");
  const std::string verbose = testing::internal::GetCapturedStderr();
  EXPECT_NE(verbose.find("zelvoria-test: a warning"), std::string::npos) << verbose;
  EXPECT_TRUE(Verbose());
}
