// What a player at another machine may see of the game, as a flat list of
// values built from the one field list (game/state_fields.inc): every field
// in table order, except what stays on the host (the decks' drawn cards,
// which tell the order of what is left; the computer's reserve) and what
// each machine keeps for itself (folders, skin, sound and other settings,
// the board coordinates, the dice blink under its own pointer). The host's
// rule timers that the screens show (a computer's pending answer or list)
// ride along at the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/fields.h"
#include "game/services.h"

namespace net {

// One value: a number, or a text for the text fields.
struct TSlot {
  int64_t Number = 0;
  std::string Text;
  friend bool operator==(const TSlot&, const TSlot&) = default;
};
using TSlots = std::vector<TSlot>;

// The shape of the list: per slot its path (as the driver's dump names it,
// e.g. "Players[2].Money"), whether it is a text, and what it may hold.
struct TSlotInfo {
  std::string Path;
  bool IsText = false;
  TRange Values = kAny;  // numbers
  int Capacity = 0;      // texts: the longest
};
const std::vector<TSlotInfo>& SlotInfos();

// Whether a field (by its path without indices, e.g. "Players.Reserve") stays
// off the wire.
bool StaysHome(std::string_view plainPath);

// The visible state of `g`, the timers as `timers` has them.
TSlots TakeSnapshot(const TGameState& g, const ITimers& timers);

// Writes a snapshot into `g` and the shown timers' flags into `timers`, after
// checking every value against its slot (count, range, length); a snapshot
// that fails is not applied at all. Returns what is wrong, empty when applied.
std::string ApplySnapshot(const TSlots& slots, TGameState& g, ITimers& timers);

// A change list: the slots that differ from a base, by index.
struct TChange {
  uint32_t Index = 0;
  TSlot Value;
};
std::vector<TChange> Diff(const TSlots& from, const TSlots& to);
// The base with the changes made; false (base untouched) for an index out of range.
bool Patch(TSlots& base, const std::vector<TChange>& changes);

// A fingerprint of a snapshot, for comparing two machines' views cheaply.
uint64_t Fingerprint(const TSlots& slots);

}  // namespace net
