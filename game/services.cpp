/*
 * Implements services a game can use without a window: text files below AppDir, a timer table that
 * only stores settings, and a scripted random source. ResetToStartup fills the table from
 * StartupEnabled and StartupInterval. The random source hands out queued values first and computes
 * the rest from its state. PrintableName prepares names for messages, those of TFileError
 * included.
 */
#include "game/services.h"

#include "game/game.h"

#include <chrono>
#include <fstream>
#include <random>
#include <vector>

std::vector<std::string> TOwnFiles::ReadTextLines(const std::string& relPath) {
  std::string path = relPath;
  for (char& c : path)
    if (c == '\\') c = '/';
  // Without an AppDir a relative path is opened from the working directory.
  if (AppDir && !AppDir->empty()) {
    const char last = AppDir->back();
    path = *AppDir + (last == '/' || last == '\\' ? "" : "/") + path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TFileError(relPath, "cannot open file");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // getline stops on a read error as it does at the end; bad() tells the two apart.
  if (in.bad()) throw TFileError(relPath, "cannot read file");
  return lines;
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
  return id == TimerId::DXTimer || id == TimerId::TimerDice || id == TimerId::TimerTradeAnim;
}

const char* TimerName(TimerId id) {
  static const char* const names[] = {"DXTimer",        "TimerDice",   "TimerComputer",
                                      "TimerTradeAnim", "Timer_Build", "Timer_Mortgage",
                                      "Timer_Propose"};
  int i = static_cast<int>(id);
  return (i >= 0 && i < kTimerCount) ? names[i] : "?";
}

// Entry has no default values, so the table must be filled before its first read.
TTimerTable::TTimerTable() { ResetToStartup(); }

void TTimerTable::ResetToStartup() {
  for (int i = 0; i < kTimerCount; ++i)
    state_[i] = {StartupEnabled(TimerId(i)), StartupInterval(TimerId(i))};
}

int TScriptedRandom::Uniform(Purpose purpose, int lo, int hi) {
  Queue& q = queues_[static_cast<int>(purpose)];
  if (q.head != q.tail) {
    // Returned as pushed, without a test against lo and hi.
    int v = q.items[q.head];
    q.head = (q.head + 1) % kCap;
    return v;
  }
  // xorshift64*: deterministic fallback
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The state must not be 0, which the shifts would keep at 0 for ever; Seed turns 0 into 1.
  uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  return lo + static_cast<int>(r % static_cast<uint64_t>(hi - lo + 1));
}

void TScriptedRandom::Push(Purpose purpose, int value) {
  Queue& q = queues_[static_cast<int>(purpose)];
  int next = (q.tail + 1) % kCap;
  // One slot stays free so that head equal to tail means empty: 1024 slots hold 1023 values.
  if (next == q.head) return;  // full: drop
  q.items[q.tail] = value;
  q.tail = next;
}

void TScriptedRandom::Clear() {
  for (Queue& q : queues_) q.head = q.tail = 0;
}

int TScriptedRandom::Pending(Purpose purpose) const {
  const Queue& q = queues_[static_cast<int>(purpose)];
  // Adding kCap covers a wrapped tail: head 1020 and tail 4 give 8.
  return (q.tail - q.head + kCap) % kCap;
}

std::string PrintableName(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, since a signed char would make bytes from 0x80 up negative and escape them too; a
  // line feed becomes \x0A.
  for (unsigned char c : name) {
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
