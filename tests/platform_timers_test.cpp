// The Qt timers' start/stop rules, the random source, the click sound and
// the filter on Qt's own messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEvent>
#include <QMediaDevices>

#include "platform/messages.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/timers.h"

using namespace plat;

TEST(QtTimers, CountOnlyWhenEnabledTimedAndNeitherGatedNorParked) {
  TQtTimers timers;
  using T = TimerId;
  EXPECT_TRUE(timers.Enabled(T::DXTimer));
  // DXTimer also waits for the application to be active, while TimerDice, just below, runs without
  // that.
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
  // The gate stops the timer but leaves its own setting alone, so it can start again when the
  // application is active.
  EXPECT_TRUE(timers.Enabled(T::DXTimer));
  timers.SetEnabled(T::TimerComputer, true);
  EXPECT_TRUE(timers.Running(T::TimerComputer));
  // An interval of 0 stops a timer that is still enabled.
  timers.SetInterval(T::TimerComputer, 0);
  EXPECT_FALSE(timers.Running(T::TimerComputer));
  timers.SetEnabled(T::TimerDice, false);
  EXPECT_FALSE(timers.Running(T::TimerDice));
  timers.SetParked(T::TimerTradeAnim, true);
  EXPECT_FALSE(timers.Running(T::TimerTradeAnim));
  EXPECT_TRUE(timers.Enabled(T::TimerTradeAnim));
  // Parking keeps both the setting and the interval, so ending it is enough to start the timer
  // again.
  EXPECT_EQ(timers.Interval(T::TimerTradeAnim), 1);
  timers.SetParked(T::TimerTradeAnim, false);
  EXPECT_TRUE(timers.Running(T::TimerTradeAnim));
}

// A handler that marks its ticks idle stops its QTimer until another tick
// that does not keep the marks, a change of the table or an event comes;
// it then counts down to the next point of its own grid.
TEST(QtTimers, IdleTicksStopTheTimerUntilSomethingElseHappens) {
  TQtTimers timers;
  using T = TimerId;
  // The handlers hold these by reference, so the test changes their behaviour between ticks
  // without setting them anew.
  bool quiet = true, keep = false;
  int blinks = 0;
  timers.SetHandler(T::TimerDice, [&] {
    ++blinks;
    // Without this the tick would count as one that drops the marks, its own timer's included.
    timers.KeepIdleMarks();
    if (quiet) timers.SkipIdleTicks(T::TimerDice);
  });
  timers.SetHandler(T::DXTimer, [&] {
    if (keep) timers.KeepIdleMarks();
  });
  const auto idleAfterBlink = [&] {
    // Runs the handler directly, so the test needs no event loop and no waiting.
    timers.FireNow(T::TimerDice);
    return timers.Idle(T::TimerDice) && !timers.Running(T::TimerDice);
  };
  // TimerDice has a period of 100. The wait left until the next grid point may be shorter, but it
  // must be above 0 and no longer than one period.
  const auto resumedOnGrid = [&] {
    return !timers.Idle(T::TimerDice) && timers.Running(T::TimerDice) &&
           timers.RunningInterval(T::TimerDice) > 0 && timers.RunningInterval(T::TimerDice) <= 100;
  };

  ASSERT_TRUE(idleAfterBlink());
  EXPECT_EQ(blinks, 1);
  keep = true;
  timers.FireNow(T::DXTimer);
  EXPECT_TRUE(timers.Idle(T::TimerDice)) << "a tick that keeps the marks";
  QTimerEvent timer(0);
  // sendEvent delivers before it returns, so the state can be checked on the next line.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &timer);
  EXPECT_TRUE(timers.Idle(T::TimerDice)) << "a timer's own event";
  keep = false;
  timers.FireNow(T::DXTimer);
  EXPECT_TRUE(resumedOnGrid()) << "a tick that drops them";

  // The tick before woke the timer, so it is put to sleep again before each new cause; otherwise
  // the check would pass without any effect.
  ASSERT_TRUE(idleAfterBlink());
  QEvent other(QEvent::User);  // as input, a socket's news, a window's change
  QCoreApplication::sendEvent(QCoreApplication::instance(), &other);
  EXPECT_TRUE(resumedOnGrid()) << "another event";

  ASSERT_TRUE(idleAfterBlink());
  timers.SetEnabled(T::TimerComputer, true);
  EXPECT_TRUE(resumedOnGrid()) << "a change of the table";

  quiet = false;
  timers.FireNow(T::TimerDice);
  EXPECT_FALSE(timers.Idle(T::TimerDice));
  // The wait shortened to meet the grid was for one tick only; a tick that does not mark itself
  // idle restores the full period.
  EXPECT_EQ(timers.RunningInterval(T::TimerDice), 100) << "back to its interval";
}

TEST(ClockRandom, StaysInRangeAndReachesEveryValue) {
  TClockRandom random;
  // Indexed by the face itself, so slot 0 stays unused.
  int seen[7] = {};
  for (int i = 0; i < 600; ++i) {
    // Reseeds before every throw, so the spread has to hold across fresh seeds and not just along
    // one sequence.
    random.Reseed();
    const int v = random.Uniform(IRandom::Purpose::Die, 1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  // An even die gives about 100 of each face in 600 throws, with a deviation near 9, so a limit of
  // 40 will practically never fail by chance.
  for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[v], 40) << v;
  EXPECT_EQ(random.Uniform(IRandom::Purpose::Card, 5, 5), 5);
}

// A tiny valid WAV: 8-bit mono, 8 samples.
std::string WriteTinyWav(const std::string& name) {
  const std::string path = testing::TempDir() + name;
  std::ofstream out(path, std::ios::binary);
  // Writes the bytes in the machine's own order, which is the order WAV uses on little-endian
  // machines.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
  // the data header make 36, plus the 8 samples.
  u32(36 + 8);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  // Bytes per second: 8000 samples of one byte on one channel.
  u32(8000);
  u16(1);
  u16(8);
  out << "data";
  u32(8);
  // Unsigned 8-bit samples rest at 0x80, so the file is silent.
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
  // Compares with what the machine offers, so the test holds with and without an output device.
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
    // Opens and plays a real sound to give Qt's audio code cause to speak. The scope destroys it
    // before the capture is read, so messages from its end are caught too.
    TClickSound sound;
    EXPECT_TRUE(sound.Open(path));
    sound.Play();
    // Lets queued work run now, while its messages are still captured.
    QCoreApplication::processEvents();
  }
  const std::string quiet = testing::internal::GetCapturedStderr();
  std::filesystem::remove(path);
  const std::string critical = "zelvoria-test: a critical message\n";
  const size_t at = quiet.find(critical);
  ASSERT_NE(at, std::string::npos) << quiet;
  // With the one critical line taken out nothing may be left, so any other message fails the test
  // and is shown in full.
  EXPECT_EQ(std::string(quiet).erase(at, critical.size()), "") << quiet;

  SetVerbose(true);
  testing::internal::CaptureStderr();
  qWarning("zelvoria-test: a warning");
  const std::string verbose = testing::internal::GetCapturedStderr();
  EXPECT_NE(verbose.find("zelvoria-test: a warning"), std::string::npos) << verbose;
  EXPECT_TRUE(Verbose());
}
