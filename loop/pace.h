// The pace of the game: the computer's speed, fast-forward and the pause, as
// a timer host between the rules and the real one (the Qt timers or a virtual
// clock). Only waits change: the rules set and read the intervals they always
// did, and this host runs the computer's waits (its press, its streets, its
// bank list, its answer) and its token's walk shorter or longer. At the
// normal speed it passes everything through unchanged.
#pragma once

#include "game/game.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/services.h"

enum class TComputerSpeed : uint8_t { Slow, Normal, Fast, Instant };

// "slow", "normal", "fast", "instant"; Normal for anything else.
TComputerSpeed SpeedFromName(std::string_view name);
std::string SpeedName(TComputerSpeed speed);

// The wait a speed gives a computer's press of `ms` under the rules, and its
// token's step of `ms`.
int ComputerWait(TComputerSpeed speed, int ms);
int ComputerStep(TComputerSpeed speed, int ms);

class TPacedTimers : public ITimerHost {
 public:
  // Starts from the timers' start states, as every host does.
  // The turn of `game` tells whose waits are the computer's.
  TPacedTimers(ITimerHost& inner, const TGame& game);

  // What the rules see: their own settings.
  void SetEnabled(TimerId id, bool on) override;
  bool Enabled(TimerId id) const override { return entries_[size_t(id)].enabled; }
  void SetInterval(TimerId id, int ms) override;
  int Interval(TimerId id) const override { return entries_[size_t(id)].interval; }
  // Each handler is followed by AfterTick.
  void SetHandler(TimerId id, std::function<void()> handler) override;
  void SetApplicationActive(bool active) override { inner_.SetApplicationActive(active); }
  void SetParked(TimerId id, bool parked) override { inner_.SetParked(id, parked); }
  // Idle marks belong to the host that fires the ticks.
  void SkipIdleTicks(TimerId id) override { inner_.SkipIdleTicks(id); }
  void KeepIdleMarks() override { inner_.KeepIdleMarks(); }
  uint64_t PassedOver(TimerId id) const override { return inner_.PassedOver(id); }

  void SetSpeed(TComputerSpeed speed);
  TComputerSpeed Speed() const { return speed_; }
  // Fast-forward: the instant speed for as long as it is on.
  void SetFastForward(bool on);
  bool FastForward() const { return fastForward_; }
  // Paused: no timer runs (the frame timer neither), whatever the rules set;
  // once resumed each running timer starts its wait afresh.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

  // The wait the host below runs for a timer now.
  int Wait(TimerId id) const;

  // Runs after every timer's handler: the rules may have passed the turn.
  std::function<void()> AfterTick;

 private:
  TComputerSpeed Effective() const { return fastForward_ ? TComputerSpeed::Instant : speed_; }
  void Push(TimerId id);
  void PushAll();

  struct Entry {
    bool enabled = false;
    int interval = 0;
  };
  const TGame& g;
  ITimerHost& inner_;
  std::array<Entry, kTimerCount> entries_{};
  TComputerSpeed speed_ = TComputerSpeed::Normal;
  bool fastForward_ = false;
  bool paused_ = false;
};
