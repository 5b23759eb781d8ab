#include "computer/levels.h"

#include <cstddef>
#include <iterator>

#include "computer/seat.h"
#include "computer/strategies.h"
#include "trade/proposal.h"

namespace {

struct TLevelRow {
  TComputerLevel Level;
  std::string_view Name;
  const ISeatStrategy* Strategy;
};

// Every level, in the order of TComputerLevel: its name and the strategy
// that decides for its seats. A person's seat, whether at this screen or at
// another machine, has no row and no strategy (SeatStrategy gives null):
// its decisions come as presses from the window or the network.
constexpr TLevelRow kLevels[] = {
    {TComputerLevel::Standard, "standard", &kStandardSeat},
    {TComputerLevel::Strong, "strong", &kStrongSeat},
    {TComputerLevel::Easy, "easy", &kEasySeat},
};

constexpr bool RowsInLevelOrder() {
  if (std::size(kLevels) != std::size(kComputerLevels)) return false;
  for (size_t k = 0; k < std::size(kLevels); ++k)
    if (size_t(kLevels[k].Level) != k || kComputerLevels[k] != kLevels[k].Level) return false;
  return true;
}
static_assert(RowsInLevelOrder());

const TLevelRow& RowOf(TComputerLevel level) {
  const size_t k = size_t(level);
  return k < std::size(kLevels) ? kLevels[k] : kLevels[0];
}

}  // namespace

std::string_view LevelName(TComputerLevel level) { return RowOf(level).Name; }

std::optional<TComputerLevel> ParseLevel(std::string_view name) {
  for (const TLevelRow& row : kLevels)
    if (row.Name == name) return row.Level;
  return std::nullopt;
}

TComputerLevel ComputerLevel(const TGame& g, int seat) {
  return seat >= 1 && seat <= 4 ? g.Computer.Seat[size_t(seat)] : TComputerLevel::Standard;
}

void SetComputerLevel(TGame& g, int seat, TComputerLevel level) {
  if (seat < 1 || seat > 4) return;
  g.Computer.Seat[size_t(seat)] = level;
}

void ResetComputerLevels(TGame& g) {
  g.Computer = TComputerSeats{};
  ResetProposal(g);
}

const ISeatStrategy& LevelStrategy(TComputerLevel level) { return *RowOf(level).Strategy; }

const ISeatStrategy* SeatStrategy(const TGame& g, int seat) {
  if (seat >= 0 && seat <= 4 && g.Players[seat].IsHuman) return nullptr;
  return &LevelStrategy(ComputerLevel(g, seat));
}
