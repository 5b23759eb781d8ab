// How well each computer seat plays. The standard level is the computer of
// old and the default; the strong one trades, builds and mortgages with a
// plan and keeps a reserve that fits the board; the easy one plays worse on
// purpose (careful buying, low buildings, no trades of its own) but never
// absurdly. The levels are a side table beside the game state, never part
// of the saved record: the game's side file and the preferences keep them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"


inline constexpr TComputerLevel kComputerLevels[] = {TComputerLevel::Standard,
                                                     TComputerLevel::Strong, TComputerLevel::Easy};

// "standard", "strong", "easy": the names the side file, the preferences and
// the tournament use.
std::string_view LevelName(TComputerLevel level);
std::optional<TComputerLevel> ParseLevel(std::string_view name);

// The level of seat 1..4 (standard for any other number).
TComputerLevel ComputerLevel(const TGame& g, int seat);
void SetComputerLevel(TGame& g, int seat, TComputerLevel level);
// Every seat standard and every plan of the levels forgotten: with a new game.
void ResetComputerLevels(TGame& g);

// --- What the levels decide; the driver and the trade screen call these for
// a seat whose level is not the standard one (computer/levels.cpp).

// One step of the computer's turn (ComputerStep's work for the seat to move).
void LevelComputerStep(TGame& g);
// The list the seat to move builds on the trade screen the Trade button
// opened: a mortgage or buy-back list, or a proposal to another seat.
void LevelBankList(TGame& g);
// The partner's answer to the offer on the trade screen (ComputerAccepts).
// The jail choice of a seat whose level plays its own way (TGame::JailChooser).
bool LevelJailChoice(TGame& g);
bool LevelAccepts(TGame& g, int partner);

// --- The strong level's measure of a board, shared with the self-harm
// watch (computer/watch.h): what seat `player` makes of owning what the
// board gives it, money included, with the rivals' colour groups against it.
struct TBoardSketch {
  int8_t Owner[40];
  bool Mortgaged[40];
  int8_t Houses[40];
  int64_t Money[5];
};
TBoardSketch SketchOfBoard(TGame& g);
double StrongValuation(TGame& g, int player, const TBoardSketch& board);
// The board after the offer on the trade screen settled (its squares still
// with their givers, as SettleTrade demands).
TBoardSketch SketchAfterOffer(const TBoardSketch& board, const TTradeOffer& offer);
// The cash the strong level keeps back on this board: what the next throw
// may cost in rents, and a part of the dearest rent a rival holds.
int64_t StrongReserve(TGame& g, int player);
// The table answer a standard (or easy) partner gives to an offer: what it
// loses against what it gains, by the rules' trade value (trade/value.h),
// read on the board before the offer settles.
bool TableAccepts(TGame& g, const TTradeOffer& offer);
