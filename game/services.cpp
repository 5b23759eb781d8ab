/*
 * Gives the rules their timers, random numbers, view and files through one table of pointers,
 * g_services. Each accessor looks into the table on every call, so an installation takes effect at
 * once, but a reference fetched earlier still points to the former service. The table does not own
 * what it points to, so installed objects must outlive their use. ResetGame empties the table and
 * puts the game state back to its start.
 */
#include "game/services.h"

#include "game/state.h"

#include <chrono>
#include <fstream>
#include <random>
#include <vector>

namespace {

struct TDefaultRandom : IRandom {
  std::mt19937 gen{std::random_device{}()};
  void Reseed() override {
    gen.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  int Uniform(Purpose, int lo, int hi) override {
    return std::uniform_int_distribution<int>(lo, hi)(gen);
  }
};

struct TPlainFiles : IFiles {
  std::vector<std::string> ReadTextLines(const std::string& relPath) override {
    std::string path = relPath;
    for (char& c : path)
      if (c == '\\') c = '/';
    // An AppDir of "data" turns "Skins\space\names.txt" into "data/Skins/space/names.txt". With an
    // empty AppDir the path is relative to the working directory.
    if (!G.AppDir.empty()) {
      const char last = G.AppDir.back();
      path = G.AppDir + (last == '/' || last == '\\' ? "" : "/") + path;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TFileError(relPath, "cannot open file");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      // The file is opened as binary, so a CR before the line end arrives here and is taken off.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    // The loop ends the same way at the end of the file and on a read error; bad() tells the error
    // apart.
    if (in.bad()) throw TFileError(relPath, "cannot read file");
    return lines;
  }
};

TTimerTable g_defaultTimers;
TDefaultRandom g_defaultRandom;
IView g_defaultView;
TPlainFiles g_defaultFiles;
TServices g_services;

}  // namespace

ITimers& Timers() { return g_services.Timers ? *g_services.Timers : g_defaultTimers; }
IRandom& Random() { return g_services.Random ? *g_services.Random : g_defaultRandom; }
IView& View() { return g_services.View ? *g_services.View : g_defaultView; }
IFiles& Files() { return g_services.Files ? *g_services.Files : g_defaultFiles; }
void InstallServices(const TServices& services) { g_services = services; }
const TServices& InstalledServices() { return g_services; }

// The whole table is saved before any member is replaced, so a null member here leaves the current
// service in place.
TServicesScope::TServicesScope(const TServices& s) : previous_(g_services) {
  if (s.Timers) g_services.Timers = s.Timers;
  if (s.Random) g_services.Random = s.Random;
  if (s.View) g_services.View = s.View;
  if (s.Files) g_services.Files = s.Files;
  if (s.Events) g_services.Events = s.Events;
}

// Puts back the full table, which also undoes an InstallServices made meanwhile. Nested scopes
// have to end in reverse order.
TServicesScope::~TServicesScope() { g_services = previous_; }

namespace {
// Registered while static objects are made, so kept where the first
// registration finds it made.
std::vector<void (*)()>& ResetsWithGame() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

TResetWithGame::TResetWithGame(void (*reset)()) { ResetsWithGame().push_back(reset); }

void ResetGame() {
  ResetGameState();
  // The resets run on a fresh game state but with the installed services still in place. Their
  // order across source files is not fixed, so none may rely on another having run.
  for (void (*reset)() : ResetsWithGame()) reset();
  g_services = {};
  g_defaultTimers.ResetToStartup();
}

int StartupInterval(TimerId id) {
  switch (id) {
    case TimerId::DXTimer: return 30;
    case TimerId::TimerDice: return 100;
    case TimerId::TimerComputer: return 2500;
    case TimerId::TimerTradeAnim: return 1;
    case TimerId::Timer_Build:
    case TimerId::Timer_Mortgage:
    case TimerId::Timer_Propose: return 2000;
    case TimerId::Count: break;
  }
  return 0;
}

bool StartupEnabled(TimerId id) {
  // The other four timers stay off until something enables them.
  return id == TimerId::DXTimer || id == TimerId::TimerDice || id == TimerId::TimerTradeAnim;
}

const char* TimerName(TimerId id) {
  // Indexed by TimerId, so the names must keep the order of the enum.
  static const char* const names[] = {"DXTimer",        "TimerDice",   "TimerComputer",
                                      "TimerTradeAnim", "Timer_Build", "Timer_Mortgage",
                                      "Timer_Propose"};
  int i = static_cast<int>(id);
  return (i >= 0 && i < kTimerCount) ? names[i] : "?";
}

TTimerTable::TTimerTable() { ResetToStartup(); }

void TTimerTable::ResetToStartup() {
  for (int i = 0; i < kTimerCount; ++i)
    state_[i] = {StartupEnabled(TimerId(i)), StartupInterval(TimerId(i))};
}

int TScriptedRandom::Uniform(Purpose purpose, int lo, int hi) {
  Queue& q = queues_[static_cast<int>(purpose)];
  if (q.head != q.tail) {
    int v = q.items[q.head];
    // A queued value is returned as it is, without regard to lo and hi, so whoever pushes it must
    // keep to the range expected.
    q.head = (q.head + 1) % kCap;
    return v;
  }
  // xorshift64*: deterministic fallback
  state_ ^= state_ >> 12;
  // The state must never be 0, since shifts and xors would keep it there; Seed therefore turns 0
  // into 1.
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  // Both ends are included: for 1..6, an r of 20 leaves 2 and gives 3. hi must not be below lo.
  return lo + static_cast<int>(r % static_cast<uint64_t>(hi - lo + 1));
}

void TScriptedRandom::Push(Purpose purpose, int value) {
  Queue& q = queues_[static_cast<int>(purpose)];
  int next = (q.tail + 1) % kCap;
  // One slot stays free so that head == tail can only mean empty; a queue thus holds at most 1023
  // values.
  if (next == q.head) return;  // full: drop
  q.items[q.tail] = value;
  q.tail = next;
}

void TScriptedRandom::Clear() {
  for (Queue& q : queues_) q.head = q.tail = 0;
}

int TScriptedRandom::Pending(Purpose purpose) const {
  const Queue& q = queues_[static_cast<int>(purpose)];
  // Adding kCap covers a tail that has wrapped round: head 1020 and tail 4 give 8.
  return (q.tail - q.head + kCap) % kCap;
}

std::string PrintableName(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : name) {
    // Read as unsigned, bytes from 0x80 up are not taken for control characters, so UTF-8 names
    // pass unchanged. A line feed, 0x0A, becomes \x0A.
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}
