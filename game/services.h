// What the rules need from the outside world, handed in so that the rules run
// without a display: timers, the random source, text files, and the view (the
// few places where a rule paints, places a token, asks about the pointer or
// tells the trade screen about its lists).
// They are installed together as one TServices: the game installs the real
// ones, tests their fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// The timers of the main window.
enum class TimerId : int {
  DXTimer,         // frame timer, 30 ms (300 ms while a token walks)
  TimerDice,       // 100 ms, dice-button blink
  TimerComputer,   // 2500 ms, the computer's button press
  TimerTradeAnim,  // 1 ms, flight of offered squares (parked while none flies)
  Timer_Build,     // 2000 ms, one street of a computer's plan
  Timer_Mortgage,  // 2000 ms, a computer's own bank list
  Timer_Propose,   // 2000 ms, a computer's answer to a proposal
  Count
};
constexpr int kTimerCount = static_cast<int>(TimerId::Count);

class ITimers {
 public:
  virtual ~ITimers() = default;
  virtual void SetEnabled(TimerId id, bool on) = 0;
  virtual bool Enabled(TimerId id) const = 0;
  virtual void SetInterval(TimerId id, int ms) = 0;
  virtual int Interval(TimerId id) const = 0;
};

// What runs the timers: the Qt timers of the game, or a virtual clock. Each
// handler runs on the calling (UI) thread and may re-time any timer.
class ITimerHost : public ITimers {
 public:
  virtual void SetHandler(TimerId id, std::function<void()> handler) = 0;
  // The frame timer DXTimer runs only while the application is active.
  virtual void SetApplicationActive(bool active) = 0;
  // A parked timer stays as it is (Enabled, Interval) but wakes nobody; once
  // unparked its ticks fall where they would have fallen had it never been
  // parked.
  virtual void SetParked(TimerId id, bool parked) = 0;
  // Called by a handler: the timer's coming ticks would change nothing until
  // another timer's handler runs, the table changes or input arrives, so a
  // host may pass over them (on their grid, as if they had fired). Another
  // timer's tick clears every such mark unless its handler calls
  // KeepIdleMarks (it changed nothing the marked handlers read). A host
  // that cannot skip ignores both.
  virtual void SkipIdleTicks(TimerId /*id*/) {}
  virtual void KeepIdleMarks() {}
  // How many of the timer's ticks have been passed over so far, ever.
  virtual uint64_t PassedOver(TimerId /*id*/) const { return 0; }
};

// A timer host that hands every call on to another: the base of hosts that
// change one call only (a tap after each handler, a log of the ticks), so
// that none of them can forget a call of the host.
class TForwardingTimers : public ITimerHost {
 public:
  explicit TForwardingTimers(ITimerHost& inner) : inner_(inner) {}
  void SetEnabled(TimerId id, bool on) override { inner_.SetEnabled(id, on); }
  bool Enabled(TimerId id) const override { return inner_.Enabled(id); }
  void SetInterval(TimerId id, int ms) override { inner_.SetInterval(id, ms); }
  int Interval(TimerId id) const override { return inner_.Interval(id); }
  void SetHandler(TimerId id, std::function<void()> handler) override {
    inner_.SetHandler(id, std::move(handler));
  }
  void SetApplicationActive(bool active) override { inner_.SetApplicationActive(active); }
  void SetParked(TimerId id, bool parked) override { inner_.SetParked(id, parked); }
  void SkipIdleTicks(TimerId id) override { inner_.SkipIdleTicks(id); }
  void KeepIdleMarks() override { inner_.KeepIdleMarks(); }
  uint64_t PassedOver(TimerId id) const override { return inner_.PassedOver(id); }

 protected:
  ITimerHost& inner_;
};

// Uniform random numbers; Reseed() is called before every throw and deal.
// The purpose lets a scripted source keep separate queues for each use.
class IRandom {
 public:
  enum class Purpose { Dice, Die, Card };  // the two-dice throw, a single die, a card deal
  virtual ~IRandom() = default;
  virtual void Reseed() = 0;
  virtual int Uniform(Purpose purpose, int lo, int hi) = 0;  // inclusive
};

// The presentation as seen by the rules. Without one (a headless game) every
// call does nothing.
class IView {
 public:
  virtual ~IView() = default;
  // One whole frame of a screen (kTitleScreen .. kBuildScreen).
  virtual void PaintScreen(int32_t /*screen*/) {}
  virtual void PaintBoard() {}
  // Put a player's token picture on the tile of its Position.
  virtual void PlaceToken(int /*player*/) {}
  virtual bool PointerOverDiceButton() const { return false; }
  virtual void SetPointerVisible(bool /*visible*/) {}
  // The trade offer's lists: a side (1 or 2) emptied, a square listed on a side.
  virtual void SideCleared(int /*side*/) {}
  virtual void SquareOffered(int /*side*/, int /*square*/) {}
  // One step of the offered squares' pictures towards their slots; whether
  // any is still away from its slot afterwards.
  virtual bool FlightStep() { return false; }
  // Whether frames are painted; off (or headless), a frame is its rules alone.
  virtual bool Painting() const { return true; }
  // Whether the screen painted last showed exactly the frame before it and
  // changed nothing a later frame shows: painted again, it would look the
  // same until something else happens.
  virtual bool FrameStill() const { return false; }
  // That many frames like the still one were passed over: what painting
  // them would have changed (the pulse they did not show) is done now.
  virtual void StillFramesPassedOver(uint64_t /*frames*/) {}
};

// A timer table that only remembers what was asked of it.
class TTimerTable : public ITimers {
 public:
  TTimerTable();
  void SetEnabled(TimerId id, bool on) override { state_[int(id)].enabled = on; }
  bool Enabled(TimerId id) const override { return state_[int(id)].enabled; }
  void SetInterval(TimerId id, int ms) override { state_[int(id)].interval = ms; }
  int Interval(TimerId id) const override { return state_[int(id)].interval; }
  void ResetToStartup();

 private:
  struct Entry { bool enabled; int interval; };
  Entry state_[kTimerCount];
};

// Interval and start state of each timer at start-up.
int StartupInterval(TimerId id);
bool StartupEnabled(TimerId id);
const char* TimerName(TimerId id);

// A scripted random source for tests and the script driver: queued values
// come out first, per purpose, in order; with an empty queue it falls back to
// a fixed-seed generator.
class TScriptedRandom : public IRandom {
 public:
  void Reseed() override {}
  int Uniform(Purpose purpose, int lo, int hi) override;
  void Push(Purpose purpose, int value);
  void PushDice(int a, int b) { Push(Purpose::Dice, a); Push(Purpose::Dice, b); }
  void Clear();
  int Pending(Purpose purpose) const;
  void Seed(uint64_t seed) { state_ = seed ? seed : 1; }

 private:
  static constexpr int kCap = 1024;
  struct Queue { int items[kCap] = {}; int head = 0, tail = 0; };
  Queue queues_[3];
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A name as a message can show it: control characters spelt as \xNN (a NUL
// cut the message short, a line end broke it up). Every file, folder and
// skin name in a message goes through here.
std::string PrintableName(std::string_view name);

// A file that cannot be opened, read or written; carries the path concerned.
// The message shows the path printable; `what` names no file unless printable.
class TFileError : public std::runtime_error {
 public:
  TFileError(std::string path, const std::string& what)
      : std::runtime_error(PrintableName(path) + ": " + what), Path(std::move(path)) {}
  std::string Path;
};

// Text files reached by a path relative to AppDir, written with backslashes
// ("Skins\space\names.txt"). The platform matches each component without
// regard to letter case; the default here maps backslashes to slashes only.
class IFiles {
 public:
  virtual ~IFiles() = default;
  // All lines of a text file, without line ends; throws TFileError.
  virtual std::vector<std::string> ReadTextLines(const std::string& relPath) = 0;
};

// Files for a game without a skin (the tournament, tests): every file reads
// as forty plain square names, "Square 0" to "Square 39".
class TPlainNames : public IFiles {
 public:
  std::vector<std::string> ReadTextLines(const std::string&) override {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("Square " + std::to_string(i));
    return names;
  }
};

// What a game plays with (game/game.h): a null member stands for the game's
// own default.
struct TServices {
  ITimers* Timers = nullptr;
  IRandom* Random = nullptr;
  IView* View = nullptr;
  IFiles* Files = nullptr;
  class IEventSink* Events = nullptr;  // game/events.h; none: events go unheard
};
