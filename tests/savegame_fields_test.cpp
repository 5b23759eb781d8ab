// The saved-game codec against the one list of fields: whatever the list
// marks as saved survives encode, decode and apply.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

#include "tests/shared_game.h"
#include "codec/savegame_codec.h"
#include "game/fields.h"
#include "game/state.h"

namespace {

// Calls fn(path, pattern, field of a, field of b, info) for every saved
// number, flag and text of two records of one type; `pattern` is the path
// without its numbers ("Squares[].Owner").
template <class R, class Fn>
void ForEachSavedLeaf(R& a, const R& b, const std::string& path, const std::string& pattern,
                      Fn&& fn) {
  VisitFields(
      [&](const TFieldInfo& f, auto& x, const auto& y) {
        if (f.Saved == kNotSaved) return;
        using V = std::remove_reference_t<decltype(x)>;
        const std::string p = path + f.Name, q = pattern + f.Name;
        const auto one = [&](auto& xe, const auto& ye, const std::string& ep,
                             const std::string& eq) {
          if constexpr (kIsRecord<std::remove_reference_t<decltype(xe)>>)
            ForEachSavedLeaf(xe, ye, ep + ".", eq + ".", fn);
          else
            fn(ep, eq, xe, ye, f);
        };
        if constexpr (std::is_array_v<V>) {
          for (int i = f.First; i < int(std::size(x)); ++i)
            one(x[i], y[i], p + "[" + std::to_string(i) + "]", q + "[]");
        } else {
          one(x, y, p, q);
        }
      },
      a, b);
}

// Fills every saved field with a value of its range that varies from field
// to field, `shift` giving a second set of values.
void Fill(TGameState& g, int shift) {
  const TGameState initial;
  int k = shift;
  ForEachSavedLeaf(g, initial, "", "", [&k](const std::string&, const std::string&, auto& v,
                                            const auto&, const TFieldInfo& f) {
    using V = std::remove_reference_t<decltype(v)>;
    ++k;
    if constexpr (std::is_same_v<V, bool>) {
      v = k % 2 == 1;
    } else if constexpr (std::is_integral_v<V>) {
      const int64_t lo = f.Values.Lo < std::numeric_limits<V>::min() ? 0 : f.Values.Lo;
      const int64_t hi = f.Values.Hi > std::numeric_limits<V>::max() ? 100 : f.Values.Hi;
      v = static_cast<V>(lo + 1 + k % (hi - lo));
    } else if constexpr (!std::is_same_v<V, std::string>) {
      v = std::string(size_t(1 + k % int(sizeof v.Chars)), char('a' + k % 26));
    }
  });
}

// What every game keeps, so that the filled record is one a game can reach:
// owners in the game and on squares for sale, buildings on streets.
void KeepReachable(TGameState& g, int seats) {
  g.PlayerCount = int8_t(seats);
  if (g.CurrentPlayer > seats) g.CurrentPlayer = seats;
  g.Moving = true;  // a walk always goes on
  for (int i = 0; i < 40; ++i) {
    TSquare& s = g.Squares[i];
    if (IsStreet(i)) s.IsStarport = s.IsUtility = s.NotForSale = false;
    if (SquareGroup(i) == 0 || s.NotForSale) s.Owner = 0;
    if (s.Owner > seats) s.Owner = int8_t(seats);
    if (!IsStreet(i)) s.Houses = 0;
  }
}

template <class V>
bool Same(const V& a, const V& b) {
  if constexpr (requires { a.Str(); }) return a.Str() == b.Str();
  else return a == b;
}

TEST(SavedFields, EveryFieldSurvivesEncodeDecodeAndApply) {
  std::map<std::string, bool> tried;  // by field: written with other than its initial value
  for (int shift : {0, 1}) {
    SCOPED_TRACE(shift);
    ResetGameState();
    Fill(G, shift);
    KeepReachable(G, 4 - shift);
    TGameState written = G;
    const std::vector<uint8_t> record = EncodeSavedGame(G);
    ASSERT_EQ(record.size(), kSavedGameSize);
    TSavedGame saved;
    std::string error;
    ASSERT_TRUE(DecodeSavedGame(record.data(), record.size(), saved, error)) << error;
    ResetGameState();
    ApplySavedGame(G, saved);

    const TGameState initial;
    ForEachSavedLeaf(written, static_cast<const TGameState&>(G), "", "", [](const std::string& path, const std::string&,
                                            auto& want, const auto& got, const TFieldInfo&) {
      EXPECT_TRUE(Same(got, want)) << path;
    });
    ForEachSavedLeaf(written, initial, "", "", [&tried](const std::string&, const std::string& field,
                                                        auto& v, const auto& first, const TFieldInfo&) {
      tried[field] = tried[field] || !Same(v, first);
    });
  }
  EXPECT_TRUE(tried.count("Squares[].Rent[]") && tried.count("BBNext.Visible"));
  for (const auto& [field, changed] : tried) EXPECT_TRUE(changed) << field << " was never tried";
  ResetGameState();
}

}  // namespace
