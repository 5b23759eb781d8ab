// What the computer keeps of each seat beside the game state: its level and
// the plans and memos of the levels. Part of the game (game/game.h), never
// of the saved record: the side file keeps the levels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class TComputerLevel : uint8_t { Standard, Strong, Easy };

// What the seat to move has decided to do on the trade screen the Trade
// button opens next: the plan is made on the board and carried out there.
enum class TPlanKind : uint8_t { None, Mortgage, BuyBack, Propose };

struct TPlan {
  TPlanKind Kind = TPlanKind::None;
  int Seat = 0;
  int64_t Target = 0;             // Mortgage: the money to reach
  std::vector<int> Squares;       // Mortgage, BuyBack: in order; Propose: side 1's
  std::vector<int> Wanted;        // Propose: side 2's
  int Partner = 0;
  int32_t Money = 0;              // Propose: side 1's money
  std::string Why;                // Mortgage: what the money is for
  bool operator==(const TPlan&) const = default;
};

struct TComputerSeats {
  std::array<TComputerLevel, 5> Seat{};
  TPlan Plan;
  // Each seat's memo of its turn under way (from its throw on), so that one
  // turn never repeats an offer, trades without end or repeats a reason.
  struct TTurnMemo {
    int Proposals = 0;
    std::vector<int> Tried;  // partner * 16 + group
    int Declined = -1;       // the square the easy seat chose not to buy
    bool operator==(const TTurnMemo&) const = default;
  };
  std::array<TTurnMemo, 5> Memo{};
  // The groups each seat has asked a person for (person * 16 + group): a
  // person is asked once, not at every turn.
  std::array<std::vector<int>, 5> AskedPeople{};
  bool operator==(const TComputerSeats&) const = default;
};
