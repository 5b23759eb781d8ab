/*
 * Copies a game into a trial that can be played alone, and tells afterwards whether playing it
 * changed anything.
 */
#include "game/game.h"

#include "game/fields.h"

void TGame::MakeTrial(TGame& t) {
  static_cast<TGameState&>(t) = *this;
  t.Proposal = Proposal;
  t.Computer = Computer;
  // Read through Timers(), so the trial starts from the installed timers' settings, not from
  // OwnTimers.
  ITimers& mine = Timers();
  for (int k = 0; k < kTimerCount; ++k) {
    const TimerId id = TimerId(k);
    t.OwnTimers.SetEnabled(id, mine.Enabled(id));
    t.OwnTimers.SetInterval(id, mine.Interval(id));
  }
  t.Services = {};
  if (t.EventsTold != 0) {  // only what a trial tells fills its log and statistics
    t.Log.Clear();
    t.Stats = TGameStats{};
    t.EventsTold = 0;
  }
}

bool TGame::SameAsTrial(TGame& trial) {
  if (trial.EventsTold != 0) return false;
  if (!SameFields<TGameState>(*this, trial) || !(Computer == trial.Computer)) return false;
  ITimers& mine = Timers();
  // Switches only: an interval changed alone still counts as the same.
  for (int k = 0; k < kTimerCount; ++k)
    if (mine.Enabled(TimerId(k)) != trial.OwnTimers.Enabled(TimerId(k))) return false;
  return true;
}
