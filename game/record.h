// What a game keeps of its events: the log (every event in words, newest
// last) and the statistics (each player sampled at every turn, rent paid and
// received, laps, the square that brought in the most). Both are part of the
// game (game/game.h), which tells them each event as it is emitted; they read
// the state as it stands then.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/events.h"
#include "game/state.h"

struct TGame;

// What a player is worth: cash, plus each square owned at its price (a
// mortgaged one at its mortgage value, half the price, which is what the
// bank paid and wants back), plus what its buildings cost.
int64_t NetWorth(const TGameState& state, int player);

// Every event but a refused press and a notice (game/events.h).
class TGameLog {
 public:
  // The oldest lines go once there are more.
  static constexpr size_t kKeep = 5000;

  // The event in words (the game's names).
  void Note(const TGame& g, const TGameEvent& event);
  void Add(std::string line);
  void Clear();
  // The kept lines, oldest first.
  const std::vector<std::string>& Lines() const;
  size_t Count() const { return lines_.size() - dropped_; }
  // Counts every line ever added: a painter repaints when it changes.
  uint64_t Revision() const { return revision_; }
  // Counts the clears (a new game, a load): a view scrolled back starts over.
  uint64_t Clears() const { return clears_; }

 private:
  // The oldest lines are dropped in a batch, not one by one (which moved
  // every kept line for each new one): the first dropped_ are gone already.
  mutable std::vector<std::string> lines_;
  mutable size_t dropped_ = 0;
  uint64_t revision_ = 0;
  uint64_t clears_ = 0;
};

struct TStatsSample {
  int32_t Turn = 0;
  std::array<int64_t, 5> Cash{};   // by player 1..4
  std::array<int64_t, 5> Worth{};  // NetWorth by player 1..4
};

struct TPlayerStats {
  int64_t RentPaid = 0;
  int64_t RentReceived = 0;
  int32_t Laps = 0;  // times round the board (passes of Start)
  std::array<int64_t, 40> SquareRent{};  // rent received, by square
};

class TGameStats {
 public:
  // Samples beyond this many are thinned to every other one, the first kept.
  static constexpr size_t kKeep = 4000;

  void Note(const TGameState& state, const TGameEvent& event);
  // A fresh start: no turns, no rent, one sample of the game as it stands.
  void Reset(const TGameState& state);
  void Sample(const TGameState& state);
  // The square that brought the player the most rent, -1 none yet.
  int BestSquare(int player) const;

  int32_t Turns = 0;
  int32_t Winner = -1;  // the player announced as the winner, -1 none
  std::array<TPlayerStats, 5> Players{};
  std::vector<TStatsSample> Samples;
  uint64_t Revision = 0;  // changes with every sample or winner
};
