#include "game/game.h"
#include "app/script/set.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <variant>

#include "app/script/parser.h"
#include "game/fields.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"

namespace script {

namespace {

using TLeaf = std::variant<bool*, int8_t*, uint8_t*, int32_t*>;

// A settable number or flag of G, found by its path.
struct TTarget {
  TLeaf leaf;
  TRange values;
  std::string pattern;  // the path without its numbers, e.g. "Squares[].Owner"
  int index = -1;       // the number of the player or square, if any
};

[[noreturn]] void CannotSet(const std::string& path) { Fail("'" + path + "' cannot be set"); }

bool BoolValue(const std::string& path, const std::string& v) {
  if (v == "true") return true;
  if (v == "false") return false;
  Fail(path + " takes true or false, not '" + v + "'");
}

int64_t NumberValue(const std::string& path, const std::string& v, int64_t lo, int64_t hi) {
  char* end = nullptr;
  errno = 0;
  const long long n = std::strtoll(v.c_str(), &end, 10);
  if (v.empty() || *end != '\0' || errno == ERANGE || n < lo || n > hi)
    Fail(path + " takes a whole number from " + std::to_string(lo) + " to " +
         std::to_string(hi) + ", not '" + v + "'");
  return n;
}

template <class T>
TRange WithinType(TRange r) {
  if constexpr (std::is_same_v<T, bool>) {
    return r;
  } else {
    const int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return {r.Lo < lo ? lo : r.Lo, r.Hi > hi ? hi : r.Hi};
  }
}

// Walks PATH from `at` within `record`: "Name", "Record.Field" or
// "Array[i].Field", as in the dump.
template <class R>
TTarget Find(const std::string& path, size_t at, R& record, const std::string& pattern, int index) {
  const size_t end = path.find_first_of(".[", at);
  const std::string name = path.substr(at, end == std::string::npos ? std::string::npos : end - at);
  at = end == std::string::npos ? path.size() : end;
  TTarget target;
  bool found = false;
  VisitFields(
      [&](const TFieldInfo& f, auto& v) {
        using V = std::remove_reference_t<decltype(v)>;
        if (found || name != f.Name) return;
        found = true;
        if (!f.Settable) CannotSet(path);
        const std::string here = pattern + f.Name;
        if constexpr (std::is_array_v<V>) {
          using E = std::remove_extent_t<V>;
          if (at >= path.size() || path[at] != '[') CannotSet(path);
          const size_t close = path.find(']', at);
          if constexpr (kIsRecord<E>) {
            if (close == std::string::npos || close + 1 >= path.size() || path[close + 1] != '.')
              Fail("bad path '" + path + "'");
            const int i = int(NumberValue(path + " index", path.substr(at + 1, close - at - 1),
                                          f.First, int64_t(std::size(v)) - 1));
            target = Find(path, close + 2, v[i], here + "[].", i);
          } else {
            CannotSet(path);  // no list of plain values is set element by element
          }
        } else if constexpr (kIsRecord<V>) {
          if (at >= path.size() || path[at] != '.') CannotSet(path);
          target = Find(path, at + 1, v, here + ".", index);
        } else if constexpr (std::is_constructible_v<TLeaf, V*>) {
          if (at != path.size()) CannotSet(path);
          target = {&v, WithinType<V>(f.Values), here, index};
        } else {
          CannotSet(path);
        }
      },
      record);
  if (!found) CannotSet(path);
  return target;
}

// What `set` keeps in step beyond a field's own range: a narrower range now,
// a value the game cannot take now, and the fields that follow.
struct TRule {
  const char* pattern;
  TRange (*values)(TGame& g, int index) = nullptr;
  void (*refuse)(TGame& g, int index, int64_t value) = nullptr;
  void (*after)(TGame& g, int index) = nullptr;
};

const TRule kRules[] = {
    {"Players[].Position", nullptr, nullptr, [](TGame& g, int i) { g.View().PlaceToken(i); }},
    // A seat's token is one of the six pictures.
    {"Players[].Token", [](TGame&, int) { return Range(1, 6); }},
    // A jailed player has turns left to wait, and a free one none.
    {"Players[].InJail", nullptr, nullptr,
     [](TGame& g, int i) { g.Players[i].JailTurns = g.Players[i].InJail ? 3 : 0; }},
    {"Players[].JailTurns", [](TGame&, int) { return Range(0, 3); }, nullptr,
     [](TGame& g, int i) { g.Players[i].InJail = g.Players[i].JailTurns > 0; }},
    // An owner makes a square sold under the owner's name; without one it is
    // bare and unmortgaged. Buildings and mortgages need an owner.
    {"Squares[].Owner", [](TGame& g, int) { return Range(0, g.PlayerCount); },
     [](TGame&, int s, int64_t owner) {
       if (owner > 0 && SquareGroup(s) == 0) Fail("square " + std::to_string(s) + " cannot be owned");
     },
     [](TGame& g, int s) {
       TSquare& sq = g.Squares[s];
       sq.Sold = sq.Owner > 0;
       sq.OwnerName = sq.Owner > 0 ? g.Players[sq.Owner].Name.Str() : std::string();
       if (sq.Owner == 0) sq.Houses = 0, sq.Mortgaged = false;
     }},
    {"Squares[].Houses", nullptr,
     [](TGame& g, int s, int64_t houses) {
       if (houses > 0 && (!IsStreet(s) || g.Squares[s].Owner == 0 || g.Squares[s].Mortgaged))
         Fail("square " + std::to_string(s) + " cannot carry buildings now");
     }},
    {"Squares[].Mortgaged", nullptr,
     [](TGame& g, int s, int64_t mortgaged) {
       if (mortgaged && (g.Squares[s].Owner == 0 || g.Squares[s].Houses > 0))
         Fail("square " + std::to_string(s) + " cannot be mortgaged now");
     }},
    // A card on display has been drawn from its deck.
    {"ChanceDeck.Current", nullptr, nullptr,
     [](TGame& g, int) { if (g.ChanceDeck.Current > 0) g.ChanceDeck.Used[g.ChanceDeck.Current] = true; }},
    {"ChestDeck.Current", nullptr, nullptr,
     [](TGame& g, int) { if (g.ChestDeck.Current > 0) g.ChestDeck.Used[g.ChestDeck.Current] = true; }},
    // The player to move stays in the game.
    {"PlayerCount", [](TGame& g, int) { return Range(g.CurrentPlayer > 2 ? g.CurrentPlayer : 2, 4); }},
    {"CurrentPlayer", [](TGame& g, int) { return Range(1, g.PlayerCount); }, nullptr,
     [](TGame& g, int) { UpdateGroupBuildable(g); }},
    // The build screen shows a square, so it needs one.
    {"BuildSquare", [](TGame& g, int) { return Range(g.ScreenState == kBuildScreen ? 0 : -1, 39); }},
    {"ScreenState",
     [](TGame& g, int) { return Range(kTitleScreen, g.BuildSquare >= 0 ? kBuildScreen : kTradeScreen); }},
};

}  // namespace

void SetField(TGame& g, const std::string& path, const std::string& value) {
  TTarget t = Find(path, 0, g, "", -1);
  const TRule* rule = nullptr;
  for (const TRule& r : kRules)
    if (t.pattern == r.pattern) rule = &r;
  if (rule && rule->values) t.values = rule->values(g, t.index);
  std::visit(
      [&](auto* field) {
        using T = std::remove_pointer_t<decltype(field)>;
        int64_t v = 0;
        if constexpr (std::is_same_v<T, bool>) v = BoolValue(path, value);
        else v = NumberValue(path, value, t.values.Lo, t.values.Hi);
        if (rule && rule->refuse) rule->refuse(g, t.index, v);
        *field = static_cast<T>(v);
      },
      t.leaf);
  if (rule && rule->after) rule->after(g, t.index);
  // Owners and mortgages decide which groups the player to move may build on.
  if (t.pattern.rfind("Squares[].", 0) == 0) UpdateGroupBuildable(g);
}

}  // namespace script
