// The field visitor over the records of game/state_fields.inc: what the
// saved-game codec, the script driver's dump and its `set` walk, so that each
// sees every field, with its range, saved place and name, in table order.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "game/money.h"
#include "game/state.h"

// The values a number may hold; kAny: every value of its type.
struct TRange {
  int64_t Lo, Hi;
};
inline constexpr TRange kAny{INT64_MIN, INT64_MAX};
constexpr TRange Range(int64_t lo, int64_t hi) { return {lo, hi}; }

inline constexpr int kNotSaved = -1;
inline constexpr bool kSet = true, kNoSet = false;

struct TFieldInfo {
  const char* Name;
  TRange Values;
  int Saved;  // offset in the record's saved bytes (an array's first used element), or kNotSaved
  bool Settable;
  int First = 0;   // arrays: the first index in use
  int Stride = 0;  // arrays: saved bytes per element
};

// TFields<T>::Visit(f, a, b, ...) calls f(info, a.field, b.field, ...) for
// each field of the records a, b, ... (all of type T, const or not).
template <class T>
struct TFields {
  static constexpr bool kRecord = false;
};

#define RECORD(type, label)                                 \
  template <>                                               \
  struct TFields<type> {                                    \
    static constexpr bool kRecord = true;                   \
    static constexpr const char* kLabel = label;            \
    template <class F, class... R>                          \
    static void Visit(F&& f, R&... r) {
#define FIELD(type, name, initial, values, saved, set) f(TFieldInfo{#name, values, saved, set}, r.name...);
#define ARRAY(type, name, count, first, values, saved, stride, set) \
  f(TFieldInfo{#name, values, saved, set, first, stride}, r.name...);
#define GLOBAL FIELD
#define GLOBAL_ARRAY ARRAY
#define END_RECORD() } };
#include "game/state_fields.inc"
#undef RECORD
#undef FIELD
#undef ARRAY
#undef GLOBAL
#undef GLOBAL_ARRAY
#undef END_RECORD

// The record a type is visited as: a game (game/game.h) as its state.
template <class T>
using TRecordOf = std::conditional_t<std::is_base_of_v<TGameState, std::remove_const_t<T>>, TGameState,
                                     std::remove_const_t<T>>;

// Whether T is one of the records (a struct of the list, not a number or text).
template <class T>
inline constexpr bool kIsRecord = TFields<TRecordOf<T>>::kRecord;

// The fields of one record, or of several records of one type side by side.
template <class F, class R, class... More>
void VisitFields(F&& f, R& record, More&... more) {
  TFields<TRecordOf<R>>::Visit(f, record, more...);
}

// Whether two records hold the same value in every field of the list. A
// record without pointers in it is compared byte for byte: its padding can
// only make equal records look different, never different ones the same.
template <class R>
bool SameFields(const R& a, const R& b) {
  if constexpr (std::is_trivially_copyable_v<R>) {
    return std::memcmp(&a, &b, sizeof(R)) == 0;
  } else {
    bool same = true;
    VisitFields(
        [&same](const TFieldInfo&, const auto& x, const auto& y) {
          using V = std::remove_cvref_t<decltype(x)>;
          if (!same) return;
          if constexpr (std::is_trivially_copyable_v<V>) same = std::memcmp(&x, &y, sizeof(V)) == 0;
          else if constexpr (kIsRecord<V>) same = SameFields(x, y);
          else {
            static_assert(!std::is_array_v<V>, "an array of such fields needs its own comparison");
            same = x == y;
          }
        },
        a, b);
    return same;
  }
}
