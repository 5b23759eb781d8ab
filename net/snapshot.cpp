/*
 * Turns the game state into a flat list of values and writes such a list back. On first use, one
 * walk over the field table records each value's path, limits and byte offset within TGameState;
 * taking and applying snapshots then loop over those offsets. A slot carries no name, so position
 * is its whole identity: descriptions, offsets and values must keep one order, with the timer
 * flags after the last field. Diff, Patch and Fingerprint work on the bare lists and know nothing
 * of the game.
 */
#include "game/game.h"
#include "net/snapshot.h"

#include <array>
#include <limits>
#include <type_traits>

#include "game/state.h"

namespace net {

namespace {

// Names are matched whole and without indices, so "Players.Reserve" covers that field of every
// player. Naming a record here would leave out everything beneath it.
constexpr std::string_view kHome[] = {
    "ChestDeck.Used", "ChanceDeck.Used",  // what is drawn tells what is left
    "Players.Reserve",                    // the computer's own plan
    "BoardCoords", "AppDir", "SkinName", "SoundOn", "PlanetNames", "FadePlayers",
    "DiceBlink",  // follows each machine's own pointer
};

// Fields the list lets hold anything because nothing loads them, but which
// index arrays on the other machine: bounded here.
struct TBound {
  std::string_view Plain;
  TRange Values;
};
constexpr TBound kBounds[] = {
    {"TradeOffer.Side.Player", Range(0, 4)},
    {"TradeOffer.Side.Count", Range(0, 10)},
    {"TradeOffer.Side.Squares", Range(0, 39)},
    {"TradeOffer.Side.Money", Range(-kMoneyLimit, kMoneyLimit)},
};

// The rule timers whose running the screens show.
constexpr std::array kShownTimers = {TimerId::TimerComputer, TimerId::Timer_Build,
                                     TimerId::Timer_Mortgage, TimerId::Timer_Propose};

template <class T>
struct TIsText : std::false_type {};
template <int N>
struct TIsText<TText<N>> : std::true_type {
  static constexpr int kCapacity = N;
};

// Calls leaf(path, plain, info, value) for every value of the record that
// leaves home, in table order.
template <class Leaf, class R>
void Walk(Leaf& leaf, R& record, const std::string& path, const std::string& plain);

template <class Leaf, class V>
void WalkValue(Leaf& leaf, V& v, const TFieldInfo& f, const std::string& path, const std::string& plain) {
  using T = std::remove_const_t<V>;
  if constexpr (kIsRecord<T>) {
    Walk(leaf, v, path + ".", plain + ".");
  } else {
    // A bound listed above replaces the table's range; TShape still narrows the result to what the
    // type can store.
    TRange values = f.Values;
    for (const TBound& b : kBounds)
      if (b.Plain == plain) values = b.Values;
    leaf(path, values, v);
  }
}

template <class Leaf, class R>
void Walk(Leaf& leaf, R& record, const std::string& path, const std::string& plain) {
  VisitFields(
      [&](const TFieldInfo& f, auto& v) {
        // Two paths are built side by side: "Players[2].Money" names the slot, while
        // "Players.Money" is what kHome and kBounds are compared with.
        const std::string name = plain + f.Name;
        for (std::string_view home : kHome)
          if (home == name) return;
        using V = std::remove_reference_t<decltype(v)>;
        if constexpr (std::is_array_v<V>) {
          // Elements before First get no slot, so they are neither sent nor overwritten when a
          // snapshot is applied.
          for (int i = f.First; i < int(std::extent_v<V>); ++i)
            WalkValue(leaf, v[i], f, path + f.Name + "[" + std::to_string(i) + "]", name);
        } else {
          WalkValue(leaf, v, f, path + f.Name, name);
        }
      },
      record);
}

template <class T>
TRange TypeRange() {
  if constexpr (std::is_same_v<T, bool>) return Range(0, 1);
  else return Range(int64_t(std::numeric_limits<T>::min()), int64_t(std::numeric_limits<T>::max()));
}

// The overlap of two ranges: 0..39 on an int8_t stays 0..39, while a range wider than the type is
// cut to -128..127. The casts in ApplySnapshot rely on this to lose nothing.
TRange Narrow(TRange a, TRange b) { return {a.Lo > b.Lo ? a.Lo : b.Lo, a.Hi < b.Hi ? a.Hi : b.Hi}; }

// Where each value lies within TGameState and how it is stored: the walk
// above, done once, so that taking a snapshot is a pass over plain offsets.
enum class TStore : uint8_t { Bool, I8, U8, I32, Name, SquareName, String };
struct TItem {
  size_t Offset;
  TStore Store;
};

// A field of a new type stops the build here. It then needs its own TStore value and a case in
// both switches, in TakeSnapshot and ApplySnapshot.
template <class V>
constexpr TStore StoreOf() {
  if constexpr (std::is_same_v<V, bool>) return TStore::Bool;
  else if constexpr (std::is_same_v<V, int8_t>) return TStore::I8;
  else if constexpr (std::is_same_v<V, uint8_t>) return TStore::U8;
  else if constexpr (std::is_same_v<V, int32_t>) return TStore::I32;
  else if constexpr (std::is_same_v<V, TName>) return TStore::Name;
  else if constexpr (std::is_same_v<V, TSquareName>) return TStore::SquareName;
  else {
    static_assert(std::is_same_v<V, std::string>, "a field type the snapshot does not know");
    return TStore::String;
  }
}

struct TLayout {
  std::vector<TSlotInfo> Infos;
  std::vector<TItem> Items;
};

// The leaf for Walk that writes one description and one offset per value, always as a pair, so
// both lists stay in step.
struct TShape {
  TLayout* Out;
  const TGameState* Base;
  template <class V>
  void operator()(const std::string& path, TRange values, const V& v) {
    TSlotInfo info{path};
    if constexpr (TIsText<V>::value) {
      info.IsText = true;
      info.Capacity = TIsText<V>::kCapacity;
    } else if constexpr (std::is_same_v<V, std::string>) {
      info.IsText = true;
      // The type sets no limit for a std::string, so the longest text ApplySnapshot accepts for
      // one is fixed here, in bytes.
      info.Capacity = 255;
    } else {
      info.Values = Narrow(values, TypeRange<V>());
    }
    Out->Infos.push_back(std::move(info));
    // The distance from the start of Base holds for any other TGameState too. It is only right
    // while v lies inside *Base, which is why MakeLayout walks the same object it passes as Base.
    Out->Items.push_back({size_t(reinterpret_cast<const char*>(&v) - reinterpret_cast<const char*>(Base)),
                          StoreOf<V>()});
  }
};

TLayout MakeLayout() {
  TLayout layout;
  static const TGameState g{};
  TShape shape{&layout, &g};
  Walk(shape, g, "", "");
  // The timers get descriptions but no items, as they do not live in TGameState. Infos is
  // therefore four longer than Items, and those last four slots are handled separately on both
  // ways.
  for (TimerId id : kShownTimers)
    layout.Infos.push_back({std::string("Timers.") + TimerName(id) + ".Enabled", false, Range(0, 1)});
  return layout;
}

const TLayout& Layout() {
  static const TLayout layout = MakeLayout();
  return layout;
}

// T must be the very type that the item's Store stands for; nothing checks it here.
template <class T>
const T& At(const TGameState& g, size_t offset) {
  return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&g) + offset);
}
template <class T>
T& At(TGameState& g, size_t offset) {
  return *reinterpret_cast<T*>(reinterpret_cast<char*>(&g) + offset);
}

}  // namespace

// "Players.Reserve" is found, "Players[2].Reserve" is not: indices must be removed first.
bool StaysHome(std::string_view plainPath) {
  for (std::string_view home : kHome)
    if (home == plainPath) return true;
  return false;
}

const std::vector<TSlotInfo>& SlotInfos() { return Layout().Infos; }

TSlots TakeSnapshot(const TGameState& g, const ITimers& timers) {
  const TLayout& layout = Layout();
  TSlots slots(layout.Infos.size());
  size_t i = 0;
  for (const TItem& item : layout.Items) {
    // Only one member of the slot is filled and the other keeps its default, which ApplySnapshot
    // insists on.
    TSlot& s = slots[i++];
    switch (item.Store) {
      case TStore::Bool: s.Number = At<bool>(g, item.Offset); break;
      case TStore::I8: s.Number = At<int8_t>(g, item.Offset); break;
      case TStore::U8: s.Number = At<uint8_t>(g, item.Offset); break;
      case TStore::I32: s.Number = At<int32_t>(g, item.Offset); break;
      case TStore::Name: s.Text = At<TName>(g, item.Offset).Str(); break;
      case TStore::SquareName: s.Text = At<TSquareName>(g, item.Offset).Str(); break;
      case TStore::String: s.Text = At<std::string>(g, item.Offset); break;
    }
  }
  for (TimerId id : kShownTimers) slots[i++].Number = timers.Enabled(id) ? 1 : 0;
  return slots;
}

std::string ApplySnapshot(const TSlots& slots, TGameState& g, ITimers& timers) {
  const TLayout& layout = Layout();
  const std::vector<TSlotInfo>& infos = layout.Infos;
  if (slots.size() != infos.size())
    return "a snapshot of " + std::to_string(slots.size()) + " values, expected " +
           std::to_string(infos.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    const TSlotInfo& info = infos[i];
    const TSlot& s = slots[i];
    // A text slot must have Number 0 and a number slot an empty text. For a slot of 0..39, both -1
    // and 40 are refused. This pass ends before the first write, so a bad last value cannot leave
    // the game half changed.
    if (info.IsText ? (s.Number != 0 || s.Text.size() > size_t(info.Capacity))
                    : (!s.Text.empty() || s.Number < info.Values.Lo || s.Number > info.Values.Hi))
      return info.Path + ": a value it cannot hold";
  }
  size_t i = 0;
  for (const TItem& item : layout.Items) {
    const TSlot& s = slots[i++];
    switch (item.Store) {
      case TStore::Bool: At<bool>(g, item.Offset) = s.Number != 0; break;
      case TStore::I8: At<int8_t>(g, item.Offset) = int8_t(s.Number); break;
      case TStore::U8: At<uint8_t>(g, item.Offset) = uint8_t(s.Number); break;
      case TStore::I32: At<int32_t>(g, item.Offset) = int32_t(s.Number); break;
      case TStore::Name: At<TName>(g, item.Offset).Assign(s.Text); break;
      case TStore::SquareName: At<TSquareName>(g, item.Offset).Assign(s.Text); break;
      case TStore::String: At<std::string>(g, item.Offset) = s.Text; break;
    }
  }
  for (TimerId id : kShownTimers) {
    const bool on = slots[i++].Number != 0;
    // A timer already in the wanted state is left alone.
    if (timers.Enabled(id) != on) timers.SetEnabled(id, on);
  }
  return {};
}

std::vector<TChange> Diff(const TSlots& from, const TSlots& to) {
  std::vector<TChange> changes;
  // From {1, 2, 3} to {1, 5, 3} gives the single change index 1, value 5. Slots past the end of
  // `from` count as changed, so an empty base yields the whole list; slots that only `from` has
  // are not reported.
  for (size_t i = 0; i < to.size(); ++i)
    if (i >= from.size() || !(from[i] == to[i])) changes.push_back({uint32_t(i), to[i]});
  return changes;
}

bool Patch(TSlots& base, const std::vector<TChange>& changes) {
  // All indices are checked before the first change is made. The base never grows, and if an index
  // comes twice the later value wins. Values are not checked here but in ApplySnapshot.
  for (const TChange& c : changes)
    if (c.Index >= base.size()) return false;
  for (const TChange& c : changes) base[c.Index] = c.Value;
  return true;
}

uint64_t Fingerprint(const TSlots& slots) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
  for (const TSlot& s : slots) {
    // Shifting takes the lowest byte first whatever the machine's own byte order, so equal lists
    // give equal fingerprints on both sides.
    for (int b = 0; b < 8; ++b) mix(uint8_t(uint64_t(s.Number) >> (8 * b)));
    for (char c : s.Text) mix(uint8_t(c));
    // Closes the slot, as texts vary in length: a text "A" feeds eight zero bytes, 0x41 and 0xFF.
    mix(0xFF);
  }
  return h;
}

}  // namespace net
