/*
 * Turns a message struct into one text and back. Encode visits the variant with TEncoder, whose
 * overloads write the kind first and then any fields through TWords, which escapes each word and
 * sets a single blank between words. Decode runs the other way: SplitWords cuts and unescapes the
 * text, then DecodeWords picks a branch by the first word and the word count and checks the
 * numbers before it hands out a struct. The field order stands once in the encoder and once in the
 * decoder, so a change to one has to be made in the other by hand.
 */
#include "net/wire.h"

#include <charconv>

namespace net {

namespace {

// EscapeWord leaves these characters as they are and SplitWords refuses them in escaped form, so
// both must ask this same question. The parameter is unsigned so that bytes from 0x80 up compare
// as large numbers and get escaped.
bool Plain(unsigned char c) { return c > 0x20 && c < 0x7F && c != '%'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is not ours: one spelling per word
}

// The range lo..hi includes both ends and must fit T, since the cast at the end checks nothing.
template <class T>
std::optional<T> Number(const std::string& word, int64_t lo, int64_t hi) {
  int64_t v = 0;
  const char* end = word.data() + word.size();
  const auto [at, ec] = std::from_chars(word.data(), end, v);
  // from_chars stops at the first character it cannot use: "12x" yields 12 with at short of end
  // and is refused here. Digits beyond int64_t show up in ec.
  if (ec != std::errc() || at != end || word.empty() || v < lo || v > hi) return std::nullopt;
  return static_cast<T>(v);
}

// Empty, or 16 lower-case hex digits.
bool SchemaWord(const std::string& word) {
  if (word.empty()) return true;
  if (word.size() != 16) return false;
  for (char c : word)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Read as int64_t first, so 4294967296 is seen as out of range instead of wrapping to 0.
std::optional<uint32_t> Seq(const std::string& word) { return Number<uint32_t>(word, 0, UINT32_MAX); }

class TWords {
 public:
  void Add(std::string_view w) {
    // Even an empty word is written as two characters, so empty text_ means no word yet and the
    // blank goes only between words, as SplitWords demands.
    if (!text_.empty()) text_ += ' ';
    text_ += EscapeWord(w);
  }
  void Add(int64_t n) { Add(std::string_view(std::to_string(n))); }
  // The slot's info decides between Text and Number, here and in SlotFrom, so both ends need the
  // same slot table to read the words alike.
  void AddSlot(const TSlot& s, const TSlotInfo& info) {
    if (info.IsText) Add(std::string_view(s.Text));
    else Add(s.Number);
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::optional<TSlot> SlotFrom(const std::string& word, const TSlotInfo& info) {
  TSlot s;
  if (info.IsText) {
    // The word is already unescaped, so Capacity counts the bytes of the text itself; exactly
    // Capacity bytes still pass.
    if (word.size() > size_t(info.Capacity)) return std::nullopt;
    s.Text = word;
  } else {
    const auto n = Number<int64_t>(word, info.Values.Lo, info.Values.Hi);
    if (!n) return std::nullopt;
    s.Number = *n;
  }
  return s;
}

// std::visit needs an overload for every alternative of TMessage, so a new message does not
// compile without one here. Its branch in DecodeWords is not enforced: forgotten, the message is
// refused as an unknown kind.
struct TEncoder {
  std::string operator()(const THello& m) const {
    TWords w;
    w.Add("hello");
    w.Add(m.Protocol);
    w.Add(m.Game);
    w.Add(m.Name);
    w.Add(m.Password);
    w.Add(m.Token);
    w.Add(m.Schema);
    return w.Take();
  }
  std::string operator()(const TWelcome& m) const {
    TWords w;
    w.Add("welcome");
    w.Add(m.Seat);
    w.Add(m.Token);
    return w.Take();
  }
  std::string operator()(const TRefuse& m) const {
    TWords w;
    w.Add("refuse");
    w.Add(m.Text);
    return w.Take();
  }
  std::string operator()(const TState& m) const {
    const auto& infos = SlotInfos();
    TWords w;
    w.Add(m.Whole ? "whole" : "changes");
    w.Add(m.Seq);
    if (m.Whole) {
      w.Add(int64_t(m.Slots.size()));
      for (size_t i = 0; i < m.Slots.size() && i < infos.size(); ++i) w.AddSlot(m.Slots[i], infos[i]);
    } else {
      w.Add(int64_t(m.Changes.size()));
      for (const TChange& c : m.Changes) {
        w.Add(c.Index);
        if (c.Index < infos.size()) w.AddSlot(c.Value, infos[c.Index]);
      }
    }
    return w.Take();
  }
  std::string operator()(const TLatest&) const { return "latest"; }
  std::string operator()(const TRequest& m) const {
    TWords w;
    w.Add("request");
    w.Add(m.Seq);
    w.Add(m.BasedOn);
    w.Add(int64_t(m.Hits.size()));
    for (const TCommand& c : m.Hits) {
      w.Add(int64_t(c.Control));
      w.Add(c.Value);
      w.Add(c.Side);
    }
    return w.Take();
  }
  std::string operator()(const TRefusal& m) const {
    TWords w;
    w.Add("refused");
    w.Add(m.Seq);
    w.Add(m.Kind);
    w.Add(m.Text);
    return w.Take();
  }
  std::string operator()(const TProposal& m) const {
    TWords w;
    w.Add("proposal");
    w.Add(m.Partner);
    return w.Take();
  }
  std::string operator()(const TComputerOffer& m) const {
    TWords w;
    w.Add("offer");
    w.Add(m.Partner);
    return w.Take();
  }
  std::string operator()(const TLogLines& m) const {
    TWords w;
    w.Add("log");
    w.Add(m.Reset ? 1 : 0);
    w.Add(int64_t(m.Lines.size()));
    for (const std::string& line : m.Lines) w.Add(line);
    return w.Take();
  }
  std::string operator()(const TStatsPart& m) const {
    TWords w;
    w.Add("stats");
    w.Add(m.Reset ? 1 : 0);
    w.Add(m.Turns);
    w.Add(m.Winner);
    // Players count from 1, so entry 0 of the arrays is not sent; the decoder's loops start at 1
    // too.
    for (int p = 1; p <= 4; ++p) {
      const TPlayerStats& s = m.Players[size_t(p)];
      w.Add(s.RentPaid);
      w.Add(s.RentReceived);
      w.Add(s.Laps);
      for (int64_t rent : s.SquareRent) w.Add(rent);
    }
    w.Add(int64_t(m.Samples.size()));
    for (const TStatsSample& s : m.Samples) {
      w.Add(s.Turn);
      for (int p = 1; p <= 4; ++p) w.Add(s.Cash[size_t(p)]);
      for (int p = 1; p <= 4; ++p) w.Add(s.Worth[size_t(p)]);
    }
    return w.Take();
  }
  std::string operator()(const TAck& m) const {
    TWords w;
    w.Add("ack");
    w.Add(m.Seq);
    char hex[17];
    // 64 bits take at most 16 hex digits, so the buffer suffices. to_chars writes neither leading
    // zeros nor a terminator (255 becomes "ff"), hence the length from end.
    const auto [end, ec] = std::to_chars(hex, hex + 16, m.Print, 16);
    w.Add(std::string_view(hex, size_t(end - hex)));
    return w.Take();
  }
};

// The count tests keep the reads by index inside w, so a new field needs a new count in its
// branch. A known kind with a wrong count usually matches no branch and ends at the last return.
std::optional<TMessage> DecodeWords(const std::vector<std::string>& w) {
  if (w.empty()) return std::nullopt;
  const std::string& kind = w[0];
  const size_t n = w.size();
  // Six words: a build before the schema fingerprint, refused by its
  // protocol with a reason rather than as a stranger.
  if (kind == "hello" && (n == 6 || n == 7)) {
    const auto protocol = Number<int32_t>(w[1], 0, INT32_MAX);
    if (!protocol || (n == 7 && !SchemaWord(w[6]))) return std::nullopt;
    return THello{*protocol, w[2], w[3], w[4], w[5], n == 7 ? w[6] : std::string()};
  }
  if (kind == "welcome" && n == 3) {
    const auto seat = Number<int32_t>(w[1], 0, 4);
    if (!seat) return std::nullopt;
    return TWelcome{*seat, w[2]};
  }
  if (kind == "refuse" && n == 2) return TRefuse{w[1]};
  if (kind == "proposal" && n == 2) {
    const auto seat = Number<int32_t>(w[1], 0, 4);
    if (!seat) return std::nullopt;
    return TProposal{*seat};
  }
  if (kind == "offer" && n == 2) {
    const auto seat = Number<int32_t>(w[1], 0, 4);
    if (!seat) return std::nullopt;
    return TComputerOffer{*seat};
  }
  if (kind == "latest" && n == 1) return TLatest{};
  if ((kind == "whole" || kind == "changes") && n >= 3) {
    const auto& infos = SlotInfos();
    TState s;
    s.Whole = kind == "whole";
    const auto seq = Seq(w[1]);
    const auto count = Number<size_t>(w[2], 0, int64_t(infos.size()));
    if (!seq || !count) return std::nullopt;
    s.Seq = *seq;
    if (s.Whole) {
      // A whole snapshot carries every slot in table order without indexes, so a count short of
      // the table is malformed even if the words agree with it.
      if (*count != infos.size() || n != 3 + *count) return std::nullopt;
      for (size_t i = 0; i < *count; ++i) {
        auto slot = SlotFrom(w[3 + i], infos[i]);
        if (!slot) return std::nullopt;
        s.Slots.push_back(std::move(*slot));
      }
    } else {
      // Two words a change, the index at 3 + 2k and the value at 4 + 2k: three changes make 9
      // words, the last value at w[8].
      if (n != 3 + 2 * *count) return std::nullopt;
      for (size_t k = 0; k < *count; ++k) {
        // The index is checked first because it selects the info by which the next word is read.
        const auto index = Number<uint32_t>(w[3 + 2 * k], 0, int64_t(infos.size()) - 1);
        if (!index) return std::nullopt;
        auto slot = SlotFrom(w[4 + 2 * k], infos[*index]);
        if (!slot) return std::nullopt;
        s.Changes.push_back({*index, std::move(*slot)});
      }
    }
    return s;
  }
  if (kind == "request" && n >= 4) {
    TRequest r;
    const auto seq = Seq(w[1]), basedOn = Seq(w[2]);
    const auto count = Number<size_t>(w[3], 1, kMaxHits);
    // count is tested before it is dereferenced. With three words a hit, two hits make 10 words; a
    // request without hits is already refused by the lower bound of 1.
    if (!seq || !basedOn || !count || n != 4 + 3 * *count) return std::nullopt;
    r.Seq = *seq;
    r.BasedOn = *basedOn;
    for (size_t k = 0; k < *count; ++k) {
      const auto control = Number<int>(w[4 + 3 * k], 0, int64_t(Controls().size()) - 1);
      const auto value = Number<int32_t>(w[5 + 3 * k], INT32_MIN, INT32_MAX);
      const auto side = Number<int32_t>(w[6 + 3 * k], INT32_MIN, INT32_MAX);
      if (!control || !value || !side) return std::nullopt;
      r.Hits.push_back({TControl(*control), *value, *side});
    }
    return r;
  }
  if (kind == "refused" && n == 4) {
    const auto seq = Seq(w[1]);
    if (!seq) return std::nullopt;
    return TRefusal{*seq, w[2], w[3]};
  }
  if (kind == "log" && n >= 3) {
    const auto reset = Number<int>(w[1], 0, 1);
    // More lines than kKeep in one message are refused, while the encoder checks no count, so a
    // sender has to split a longer log.
    const auto count = Number<size_t>(w[2], 0, int64_t(TGameLog::kKeep));
    if (!reset || !count || n != 3 + *count) return std::nullopt;
    return TLogLines{*reset == 1, std::vector<std::string>(w.begin() + 3, w.end())};
  }
  // Five words (kind, reset, turns, winner, sample count) and 43 for each of four players: 177 at
  // least. The player loop reads without further length checks, so 43 must stay equal to three
  // totals plus the length of SquareRent.
  if (kind == "stats" && n >= 5 + 4 * 43) {
    TStatsPart m;
    const auto reset = Number<int>(w[1], 0, 1);
    const auto turns = Number<int32_t>(w[2], 0, INT32_MAX);
    const auto winner = Number<int32_t>(w[3], -1, 4);
    if (!reset || !turns || !winner) return std::nullopt;
    m.Reset = *reset == 1;
    m.Turns = *turns;
    m.Winner = *winner;
    constexpr int64_t kSum = int64_t(1) << 62;  // far beyond any game's totals
    size_t at = 4;
    // Reads the next word into v and moves at on, even when the word is refused; the callers give
    // up at once then.
    auto sum = [&](int64_t& v) {
      const auto n = Number<int64_t>(w[at++], -kSum, kSum);
      if (n) v = *n;
      return n.has_value();
    };
    for (int p = 1; p <= 4; ++p) {
      TPlayerStats& s = m.Players[size_t(p)];
      int64_t laps = 0;
      // Laps comes in through a 64-bit local, and its range is tested before it is narrowed to
      // int32_t.
      if (!sum(s.RentPaid) || !sum(s.RentReceived) || !sum(laps) || laps < 0 || laps > INT32_MAX) return std::nullopt;
      s.Laps = int32_t(laps);
      for (int64_t& rent : s.SquareRent)
        if (!sum(rent)) return std::nullopt;
    }
    const auto count = Number<size_t>(w[at++], 0, int64_t(TGameStats::kKeep));
    // at now stands just past the count. A sample takes 9 words (turn, four cash, four worth), so
    // with at at 177 two samples need 195 words.
    if (!count || n != at + 9 * *count) return std::nullopt;
    for (size_t k = 0; k < *count; ++k) {
      TStatsSample s;
      int64_t turn = 0;
      if (!sum(turn) || turn < 0 || turn > INT32_MAX) return std::nullopt;
      s.Turn = int32_t(turn);
      for (int p = 1; p <= 4; ++p)
        if (!sum(s.Cash[size_t(p)])) return std::nullopt;
      for (int p = 1; p <= 4; ++p)
        if (!sum(s.Worth[size_t(p)])) return std::nullopt;
      m.Samples.push_back(s);
    }
    return m;
  }
  if (kind == "ack" && n == 3) {
    const auto seq = Seq(w[1]);
    uint64_t print = 0;
    const std::string& hex = w[2];
    const auto [at, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), print, 16);
    // More than 16 digits are refused even where leading zeros would keep the value within 64
    // bits.
    if (!seq || hex.empty() || hex.size() > 16 || ec != std::errc() || at != hex.data() + hex.size())
      return std::nullopt;
    return TAck{*seq, print};
  }
  return std::nullopt;
}

}  // namespace

// "a b" becomes "a%20b". A text that really is "%-" becomes "%25-", so it cannot be taken for the
// empty word.
std::string EscapeWord(std::string_view word) {
  if (word.empty()) return "%-";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(word.size());
  for (unsigned char c : word) {
    if (Plain(c)) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// An empty text gives an empty list, not nullopt; DecodeWords is what refuses it as a message.
std::optional<std::vector<std::string>> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  if (text.empty()) return words;
  size_t at = 0;
  while (true) {
    // find gives npos, the largest size_t, when no blank is left, and min turns that into the end
    // of the text.
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view raw = text.substr(at, end - at);
    if (raw.empty()) return std::nullopt;  // two blanks, or one at an end
    std::string word;
    if (raw != "%-") {
      for (size_t i = 0; i < raw.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c == '%') {
          // Both hex digits must lie inside this word: "%4" has size 2, and 0 + 2 >= 2 refuses it.
          if (i + 2 >= raw.size()) return std::nullopt;
          const int hi = HexDigit(raw[i + 1]), lo = HexDigit(raw[i + 2]);
          if (hi < 0 || lo < 0) return std::nullopt;
          const unsigned char decoded = static_cast<unsigned char>(hi * 16 + lo);
          // "%41" is refused, since 'A' has to be written as itself.
          if (Plain(decoded)) return std::nullopt;  // one spelling per word
          word += char(decoded);
          i += 2;
        } else if (Plain(c)) {
          word += char(c);
        } else {
          return std::nullopt;
        }
      }
    }
    words.push_back(std::move(word));
    // After a trailing blank, end is not yet the text's size, so one more round runs and finds the
    // empty word.
    if (end == text.size()) break;
    at = end + 1;
  }
  return words;
}

std::string Encode(const TMessage& message) { return std::visit(TEncoder{}, message); }

std::optional<TMessage> Decode(std::string_view text) {
  const auto words = SplitWords(text);
  if (!words) return std::nullopt;
  return DecodeWords(*words);
}

}  // namespace net
