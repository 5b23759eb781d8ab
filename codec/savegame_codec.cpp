#include "game/game.h"
#include "codec/savegame_codec.h"

#include <type_traits>

#include "game/fields.h"

namespace {

// --- writing ---------------------------------------------------------------

struct TWriter {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kSavedGameSize, 0);

  void Put(size_t at, bool v) { bytes[at] = v ? 1 : 0; }
  void Put(size_t at, int8_t v) { bytes[at] = static_cast<uint8_t>(v); }
  void Put(size_t at, uint8_t v) { bytes[at] = v; }
  void Put(size_t at, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) bytes[at + size_t(k)] = static_cast<uint8_t>(u >> (8 * k));
  }
  // Only the counted characters; the rest of the field stays 0.
  template <int N>
  void Put(size_t at, const TText<N>& t) {
    const int n = t.Length <= N ? t.Length : N;
    bytes[at] = static_cast<uint8_t>(n);
    for (int k = 0; k < n; ++k) bytes[at + 1 + size_t(k)] = static_cast<uint8_t>(t.Chars[k]);
  }
  // Texts of any length have no place in the record.
  void Put(size_t, const std::string&) {}
};

template <class R>
void WriteRecord(TWriter& w, size_t base, const R& record);

template <class V>
void WriteValue(TWriter& w, size_t at, const V& v) {
  if constexpr (kIsRecord<V>) WriteRecord(w, at, v);
  else w.Put(at, v);
}

template <class R>
void WriteRecord(TWriter& w, size_t base, const R& record) {
  VisitFields(
      [&](const TFieldInfo& f, const auto& v) {
        if (f.Saved == kNotSaved) return;
        const size_t at = base + size_t(f.Saved);
        if constexpr (std::is_array_v<std::remove_reference_t<decltype(v)>>) {
          for (int i = f.First; i < int(std::size(v)); ++i)
            WriteValue(w, at + size_t(f.Stride) * size_t(i - f.First), v[i]);
        } else {
          WriteValue(w, at, v);
        }
      },
      record);
}

// --- reading ---------------------------------------------------------------

// Reads fields and keeps the first fault found, naming the field: `prefix`
// (the record being read, "square 12 "), the field's name and the element
// of an array ("Rent[2]"). The name is only put together for a fault.
struct TReader {
  const uint8_t* data;
  std::string error;

  // A field as a message names it.
  struct TPath {
    const std::string& prefix;
    const char* field;
    int index;  // -1 outside arrays
    std::string Str() const {
      return prefix + field + (index >= 0 ? "[" + std::to_string(index) + "]" : "");
    }
  };

  void Fail(const TPath& name, const std::string& what) {
    if (error.empty()) error = name.Str() + what;
  }
  void Get(size_t at, const TFieldInfo&, const TPath& name, bool& v) {
    if (data[at] > 1) Fail(name, " is " + std::to_string(data[at]) + ", not 0 or 1");
    v = data[at] == 1;
  }
  void Get(size_t at, const TFieldInfo& f, const TPath& name, int8_t& v) {
    v = static_cast<int8_t>(data[at]);
    Check(v, f, name);
  }
  void Get(size_t at, const TFieldInfo& f, const TPath& name, uint8_t& v) {
    v = data[at];
    Check(v, f, name);
  }
  void Get(size_t at, const TFieldInfo& f, const TPath& name, int32_t& v) {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= uint32_t(data[at + size_t(k)]) << (8 * k);
    v = static_cast<int32_t>(u);
    Check(v, f, name);
  }
  template <int N>
  void Get(size_t at, const TFieldInfo&, const TPath& name, TText<N>& t) {
    const uint8_t n = data[at];
    if (n > N) {
      Fail(name, " has length " + std::to_string(n) + ", more than " + std::to_string(N));
      return;
    }
    t.Length = n;
    for (int k = 0; k < N; ++k) t.Chars[k] = k < n ? static_cast<char>(data[at + 1 + size_t(k)]) : '\0';
  }
  void Get(size_t, const TFieldInfo&, const TPath&, std::string&) {}

  void Check(int64_t v, const TFieldInfo& f, const TPath& name) {
    if (v < f.Values.Lo || v > f.Values.Hi) Fail(name, Outside(v, f.Values));
  }
  static std::string Outside(int64_t v, TRange r) {
    return " is " + std::to_string(v) + ", outside " + std::to_string(r.Lo) + ".." +
           std::to_string(r.Hi);
  }
};

template <class R>
void ReadRecord(TReader& r, size_t base, const std::string& prefix, R& record);

template <class V>
void ReadValue(TReader& r, size_t at, const TFieldInfo& f, const TReader::TPath& name, V& v) {
  if constexpr (kIsRecord<V>) {
    // A record of an array by its label and number ("square 12 "), else by its name.
    const std::string inner =
        name.index >= 0 ? name.prefix + TFields<V>::kLabel + " " + std::to_string(name.index) + " "
                        : name.prefix + name.field + " ";
    ReadRecord(r, at, inner, v);
  } else {
    r.Get(at, f, name, v);
  }
}

template <class R>
void ReadRecord(TReader& r, size_t base, const std::string& prefix, R& record) {
  VisitFields(
      [&](const TFieldInfo& f, auto& v) {
        if (f.Saved == kNotSaved) return;
        const size_t at = base + size_t(f.Saved);
        if constexpr (std::is_array_v<std::remove_reference_t<decltype(v)>>) {
          for (int i = f.First; i < int(std::size(v)); ++i)
            ReadValue(r, at + size_t(f.Stride) * size_t(i - f.First), f, {prefix, f.Name, i}, v[i]);
        } else {
          ReadValue(r, at, f, {prefix, f.Name, -1}, v);
        }
      },
      record);
}

// --- copying ---------------------------------------------------------------

template <class R>
void CopySaved(R& to, const R& from) {
  VisitFields(
      [](const TFieldInfo& f, auto& t, const auto& s) {
        if (f.Saved == kNotSaved) return;
        using V = std::remove_reference_t<decltype(t)>;
        if constexpr (std::is_array_v<V>) {
          for (int i = f.First; i < int(std::size(t)); ++i) {
            if constexpr (kIsRecord<std::remove_extent_t<V>>) CopySaved(t[i], s[i]);
            else t[i] = s[i];
          }
        } else if constexpr (kIsRecord<V>) {
          CopySaved(t, s);
        } else {
          t = s;
        }
      },
      to, from);
}

// --- states no game reaches ---------------------------------------------------

// The player to move sits in the game, and each seat in the game has a token
// picture: what the list's ranges cannot say alone.
std::string SeatProblem(const TSavedGame& s) {
  if (s.CurrentPlayer > s.PlayerCount)
    return "CurrentPlayer" + TReader::Outside(s.CurrentPlayer, Range(1, s.PlayerCount));
  for (int p = 1; p <= s.PlayerCount; ++p)
    if (s.Players[p].Token < 1)
      return "player " + std::to_string(p) + " Token" +
             TReader::Outside(s.Players[p].Token, Range(1, 6));
  return "";
}

// An owner outside the game or on a square nobody can buy, buildings off the
// streets: what the rules never write, and what they do not expect to read.
std::string SquareProblem(const TSavedGame& s, int i) {
  const TSquare& q = s.Squares[i];
  const std::string sq = "square " + std::to_string(i) + " ";
  const int group = SquareGroup(i);
  if (q.Owner > s.PlayerCount)
    return sq + "Owner is " + std::to_string(q.Owner) + ", a seat not in the game of " +
           std::to_string(s.PlayerCount);
  if (q.Owner != 0 && (group == 0 || q.NotForSale))
    return sq + "Owner is " + std::to_string(q.Owner) + ", but the square can never be bought";
  if (q.Houses != 0 && (!IsStreet(i) || q.IsStarport || q.IsUtility || q.NotForSale))
    return sq + "Houses is " + std::to_string(q.Houses) + ", but only streets carry buildings";
  return "";
}

// Whether the seat to move can go on, judged as the first board frame finds
// the turn (it refreshes Buy Land, Next Player's Enabled and Pay): a walk, a
// card to confirm, or a button that the person can click or the computer's
// step presses. Only a turn with none of them is refused: it can never end.
bool TurnCanGoOn(const TSavedGame& s) {
  const TPlayer& pl = s.Players[s.CurrentPlayer];
  const auto pressable = [](const TTurnButton& b) { return b.Visible && b.Enabled; };
  if (s.Moving || s.ChestDeck.Current > 0 || s.ChanceDeck.Current > 0) return true;
  const TSquare& here = s.Squares[pl.Position];
  // A purchase shows Next Player when Dice is hidden.
  const bool buyLeadsOn =
      !here.Sold && !here.NotForSale && pl.Money >= here.Price && !s.BBKocka.Visible;
  if (s.BBNext.Visible || pressable(s.BBKocka) || buyLeadsOn) return true;
  const bool payShown = pl.InJail && pl.Money >= 100;
  if (pl.IsHuman) return s.BBCard.Visible || s.BBWait.Visible || payShown;
  // A computer in debt raises money, at worst by giving up, which ends the turn.
  if (pl.Money < 0) return true;
  return pl.InJail &&
         (pressable(s.BBWait) || pressable(s.BBCard) || (payShown && s.BBPay.Enabled));
}

std::string UnreachableState(const TSavedGame& s) {
  if (std::string problem = SeatProblem(s); !problem.empty()) return problem;
  for (int i = 0; i < 40; ++i)
    if (std::string problem = SquareProblem(s, i); !problem.empty()) return problem;
  if (!TurnCanGoOn(s))
    return "the turn of player " + std::to_string(s.CurrentPlayer) +
           " cannot go on: no walk, no card and no turn button to press";
  return "";
}

}  // namespace

std::vector<uint8_t> EncodeSavedGame(TGame& g) {
  TWriter w;
  WriteRecord(w, 0, g);
  return std::move(w.bytes);
}

bool DecodeSavedGame(const uint8_t* data, size_t size, TSavedGame& out, std::string& error) {
  error.clear();
  if (data == nullptr || size < kSavedGameSize) {
    error = "the file holds " + std::to_string(data ? size : 0) + " bytes, a saved game " +
            std::to_string(kSavedGameSize);
    return false;
  }
  TReader r{data, {}};
  TSavedGame s;
  ReadRecord(r, 0, "", s);
  if (r.error.empty()) r.error = UnreachableState(s);
  if (!r.error.empty()) {
    error = "not a valid saved game: " + r.error;
    return false;
  }
  out = s;
  return true;
}

void ApplySavedGame(TGame& g, const TSavedGame& saved) { CopySaved(static_cast<TGameState&>(g), saved); }
