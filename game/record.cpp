/*
 * Keeps a game's history: a log in words, and statistics with samples of each player's cash and
 * worth. TGame::Emit hands every event to both Note methods; the log turns it into a line, while
 * the statistics add up rent and laps and take a sample when a turn starts. Both stay bounded, the
 * log by dropping its oldest lines and the samples by thinning.
 */
#include "game/record.h"

#include <cstddef>
#include <utility>

#include "game/eventtext.h"
#include "game/game.h"

int64_t NetWorth(const TGameState& state, int player) {
  // Owner 0 marks an unowned square, so without this test player 0 would be credited with the
  // unsold board.
  if (player < 1 || player > 4) return 0;
  int64_t worth = state.Players[player].Money;
  for (const TSquare& sq : state.Squares) {
    if (sq.Owner != player) continue;
    worth += sq.Mortgaged ? sq.Price / 2 : sq.Price;
    worth += int64_t(sq.Houses) * sq.HouseCost;
  }
  return worth;
}

void TGameLog::Note(const TGame& g, const TGameEvent& event) {
  // Words for the people at the screen, not what happened in the game.
  if (event.Kind == TEventKind::Refused || event.Kind == TEventKind::Notice) return;
  Add(DescribeEvent(g, event));
}

void TGameLog::Add(std::string line) {
  if (line.empty()) return;
  lines_.push_back(std::move(line));
  if (lines_.size() - dropped_ > kKeep) ++dropped_;
  // If nobody calls Lines(), the vector grows to 10000 lines before 5000 are erased at once.
  if (dropped_ >= kKeep) Lines();
  ++revision_;
}

// Though const, this may erase from the mutable vector, so two threads must not call it on one log
// together.
const std::vector<std::string>& TGameLog::Lines() const {
  if (dropped_ > 0) {
    lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(dropped_));
    dropped_ = 0;
  }
  return lines_;
}

void TGameLog::Clear() {
  lines_.clear();
  dropped_ = 0;
  ++revision_;
  ++clears_;
}

void TGameStats::Note(const TGameState& state, const TGameEvent& e) {
  const bool player = e.Player >= 1 && e.Player <= 4;
  switch (e.Kind) {
    case TEventKind::TurnStarts:
      ++Turns;
      Sample(state);
      break;
    case TEventKind::Rent:
      if (player) Players[size_t(e.Player)].RentPaid += e.Amount;
      if (e.Other >= 1 && e.Other <= 4) {
        Players[size_t(e.Other)].RentReceived += e.Amount;
        if (e.Square >= 0 && e.Square < 40) Players[size_t(e.Other)].SquareRent[size_t(e.Square)] += e.Amount;
      }
      break;
    case TEventKind::PassStart:
      if (player && e.Value == 0) ++Players[size_t(e.Player)].Laps;
      break;
    case TEventKind::Winner:
      Winner = e.Player;
      ++Revision;
      break;
    default:
      break;
  }
}

// Revision is not set back: Sample raises it, so a viewer comparing revisions notices the fresh
// start.
void TGameStats::Reset(const TGameState& state) {
  Turns = 0;
  Winner = -1;
  Players = {};
  Samples.clear();
  Sample(state);
}

void TGameStats::Sample(const TGameState& state) {
  TStatsSample s;
  s.Turn = Turns;
  for (int p = 1; p <= 4; ++p) {
    s.Cash[size_t(p)] = state.Players[p].Money;
    s.Worth[size_t(p)] = NetWorth(state, p);
  }
  Samples.push_back(s);
  if (Samples.size() > kKeep) {
    // Keep the first and every other one after it: the curve keeps its shape.
    size_t kept = 1;
    // 4001 samples shrink to 2001, those at 0, 2, 4 and so on to 4000; kept never passes i, so
    // copying in place loses nothing.
    for (size_t i = 2; i < Samples.size(); i += 2) Samples[kept++] = Samples[i];
    if (Samples.back().Turn != Samples[kept - 1].Turn) Samples[kept++] = Samples.back();
    Samples.resize(kept);
  }
  ++Revision;
}

int TGameStats::BestSquare(int player) const {
  if (player < 1 || player > 4) return -1;
  int best = -1;
  for (int s = 0; s < 40; ++s) {
    const int64_t rent = Players[size_t(player)].SquareRent[size_t(s)];
    // Strictly greater, so of equal rents the lower-numbered square wins.
    if (rent > 0 && (best < 0 || rent > Players[size_t(player)].SquareRent[size_t(best)])) best = s;
  }
  return best;
}
