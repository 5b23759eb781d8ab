/*
 * Converts the game held in G to a record of bytes at fixed offsets and back. EncodeSavedGame
 * copies G through a TWriter into a zeroed buffer. The way back has two steps: DecodeSavedGame
 * reads through a TReader into a TSavedGame and checks it, and ApplySavedGame copies an accepted
 * one into G. A refused record therefore never reaches the running game. The offsets inside a
 * square, player or deck are spelled out in both the write and the read function, so a change to
 * one needs the same change in the other.
 */
#include "app/savegame_codec.h"

#include <cstring>
#include <string_view>

#include "game/money.h"

namespace {

// The blocks lie end to end: 40 squares of 72 bytes fill 0 to 2879 and four players of 36 bytes
// fill 2880 to 3023. Square 12 thus starts at 864 with its Price at 896, and player 3 starts at
// 2952 with Money at 2972.
constexpr size_t kSquareSize = 72;
constexpr size_t kPlayerSize = 36;
constexpr size_t kPlayersAt = 2880;
constexpr size_t kDie1At = 3024, kDie2At = 3025, kDiceTotalAt = 3026, kPlayerCountAt = 3027;
constexpr size_t kMoveBackwardsAt = 3028, kParkingPotAt = 3032, kCurrentPlayerAt = 3036;
constexpr size_t kGroupBuildableAt = 3040, kMoveTargetAt = 3052, kMovingAt = 3056;
constexpr size_t kCardMoveAt = 3057, kChestDeckAt = 3060, kChanceDeckAt = 3076;
// The six Enabled flags, 3092 to 3097, end right where the Visible flags begin.
constexpr size_t kEnabledAt = 3092, kVisibleAt = 3098;

// --- writing ---------------------------------------------------------------

struct TWriter {
  // Starting from zeros gives bytes that no field covers, such as byte 69 of each square, a fixed
  // value, so equal games give equal records.
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kSavedGameSize, 0);

  void U8(size_t at, uint8_t v) { bytes[at] = v; }
  void I8(size_t at, int8_t v) { bytes[at] = static_cast<uint8_t>(v); }
  void Bool(size_t at, bool v) { bytes[at] = v ? 1 : 0; }
  void I32(size_t at, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    // Lowest byte first, whatever the machine's own order: 1500 is stored as DC 05 00 00. Going
    // through the unsigned type keeps the shifts well defined for negative amounts.
    for (int k = 0; k < 4; ++k) bytes[at + size_t(k)] = static_cast<uint8_t>(u >> (8 * k));
  }
  // Only the counted characters; the rest of the field stays 0.
  template <int N>
  void Text(size_t at, const TText<N>& t) {
    // A length above N is cut to N, or the characters would run into the next field.
    const int n = t.Length <= N ? t.Length : N;
    bytes[at] = static_cast<uint8_t>(n);
    for (int k = 0; k < n; ++k) bytes[at + 1 + size_t(k)] = static_cast<uint8_t>(t.Chars[k]);
  }
};

void WriteSquare(TWriter& w, size_t at, const TSquare& s) {
  w.Text(at + 0, s.OwnerName);
  w.Text(at + 11, s.Name);
  w.I32(at + 32, s.Price);
  for (int r = 0; r < 6; ++r) w.I32(at + 36 + 4 * size_t(r), s.Rent[r]);
  w.I32(at + 60, s.HouseCost);
  w.I8(at + 64, s.Owner);
  w.I8(at + 65, s.Houses);
  w.Bool(at + 66, s.IsUtility);
  w.Bool(at + 67, s.Sold);
  w.Bool(at + 68, s.NotForSale);
  w.Bool(at + 70, s.IsStarport);
  w.Bool(at + 71, s.Mortgaged);
}

void WritePlayer(TWriter& w, size_t at, const TPlayer& p) {
  w.Bool(at + 0, p.IsHuman);
  w.Text(at + 1, p.Name);
  w.I32(at + 16, p.Position);
  w.I32(at + 20, p.Money);
  w.I8(at + 24, p.Token);
  w.Bool(at + 25, p.Bankrupt);
  w.I32(at + 28, p.Reserve);
  w.Bool(at + 32, p.InJail);
  w.Bool(at + 33, p.HasJailCard);
  w.I8(at + 34, p.JailTurns);
}

void WriteDeck(TWriter& w, size_t at, const TCardDeck& d) {
  w.I32(at, d.Current);
  // Cards count from 1: Used[1] lies at byte 4 of the deck, right after Current, and Used[10] at
  // byte 13.
  for (int c = 1; c <= 10; ++c) w.Bool(at + 3 + size_t(c), d.Used[c]);
}

// --- reading ---------------------------------------------------------------

// Reads fields and keeps the first fault found, naming the field: `Prefix`
// (the record being read, "square 12 ") and the field's name. The name is
// only put together for a fault.
struct TReader {
  // Borrowed and without a size: no read is checked against the end, so DecodeSavedGame must test
  // the length before it makes a reader.
  const uint8_t* data;
  std::string error;
  std::string Prefix;

  bool Fail(std::string_view field, const std::string& what) {
    // Later faults are dropped, as reading carries on after the first and may only meet its
    // consequences.
    if (error.empty()) error = Prefix + std::string(field) + what;
    return false;
  }
  uint8_t U8(size_t at) const { return data[at]; }
  int8_t I8(size_t at) const { return static_cast<int8_t>(data[at]); }
  int32_t I32(size_t at) const {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= uint32_t(data[at + size_t(k)]) << (8 * k);
    return static_cast<int32_t>(u);
  }
  bool Bool(size_t at, std::string_view field) {
    // Only 0 and 1 are accepted. Another value is recorded as a fault and reads as false, and the
    // fault makes the whole record refused.
    if (data[at] > 1) Fail(field, " is " + std::to_string(data[at]) + ", not 0 or 1");
    return data[at] == 1;
  }
  int32_t Ranged(int32_t v, int32_t lo, int32_t hi, std::string_view field) {
    // Both bounds are allowed. A value outside is still returned, so callers need no branch; the
    // recorded fault keeps it from being used.
    if (v < lo || v > hi)
      Fail(field, " is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
                      std::to_string(hi));
    return v;
  }
  template <int N>
  void Text(size_t at, TText<N>& t, std::string_view field) {
    const uint8_t n = data[at];
    if (n > N) {
      Fail(field, " has length " + std::to_string(n) + ", more than " + std::to_string(N));
      return;
    }
    t.Length = n;
    // Characters after the counted ones are set to zero whatever the file holds there, so
    // leftovers do not enter the game.
    for (int k = 0; k < N; ++k) t.Chars[k] = k < n ? static_cast<char>(data[at + 1 + size_t(k)]) : '\0';
  }
};

const char* const kRentNames[6] = {"Rent[0]", "Rent[1]", "Rent[2]", "Rent[3]", "Rent[4]", "Rent[5]"};
const char* const kUsedNames[11] = {"",        "Used[1]", "Used[2]", "Used[3]", "Used[4]", "Used[5]",
                                    "Used[6]", "Used[7]", "Used[8]", "Used[9]", "Used[10]"};

void ReadSquare(TReader& r, size_t at, int i, TSquare& s) {
  r.Prefix = "square " + std::to_string(i) + " ";
  r.Text(at + 0, s.OwnerName, "OwnerName");
  r.Text(at + 11, s.Name, "Name");
  s.Price = r.Ranged(r.I32(at + 32), 0, kSquareAmountLimit, "Price");
  for (int k = 0; k < 6; ++k)
    s.Rent[k] = r.Ranged(r.I32(at + 36 + 4 * size_t(k)), 0, kSquareAmountLimit, kRentNames[k]);
  s.HouseCost = r.Ranged(r.I32(at + 60), 0, kSquareAmountLimit, "HouseCost");
  // The byte is read as signed, so FF arrives as -1 and fails the lower bound; 0 stands for no
  // owner.
  s.Owner = static_cast<int8_t>(r.Ranged(r.I8(at + 64), 0, 4, "Owner"));
  s.Houses = static_cast<int8_t>(r.Ranged(r.I8(at + 65), 0, 5, "Houses"));
  s.IsUtility = r.Bool(at + 66, "IsUtility");
  s.Sold = r.Bool(at + 67, "Sold");
  s.NotForSale = r.Bool(at + 68, "NotForSale");
  s.IsStarport = r.Bool(at + 70, "IsStarport");
  s.Mortgaged = r.Bool(at + 71, "Mortgaged");
  // Without this, a fault in a field read later, such as MoveTarget, would be blamed on this
  // square.
  r.Prefix.clear();
}

// Seats that take part need a token picture 1..6; the others may still hold
// the 0 of a new game.
void ReadPlayer(TReader& r, size_t at, int p, bool takesPart, TPlayer& pl) {
  r.Prefix = "player " + std::to_string(p) + " ";
  pl.IsHuman = r.Bool(at + 0, "IsHuman");
  r.Text(at + 1, pl.Name, "Name");
  pl.Position = r.Ranged(r.I32(at + 16), 0, 39, "Position");
  pl.Money = r.Ranged(r.I32(at + 20), -kMoneyLimit, kMoneyLimit, "Money");
  pl.Token = static_cast<int8_t>(r.Ranged(r.I8(at + 24), takesPart ? 1 : 0, 6, "Token"));
  pl.Bankrupt = r.Bool(at + 25, "Bankrupt");
  pl.Reserve = r.I32(at + 28);
  pl.InJail = r.Bool(at + 32, "InJail");
  pl.HasJailCard = r.Bool(at + 33, "HasJailCard");
  pl.JailTurns = r.I8(at + 34);
  r.Prefix.clear();
}

void ReadDeck(TReader& r, size_t at, const std::string& name, TCardDeck& d) {
  r.Prefix = name + " ";
  d.Current = r.Ranged(r.I32(at), 0, 10, "Current");
  // The record has no byte for entry 0, so it is set here.
  d.Used[0] = false;
  for (int c = 1; c <= 10; ++c) d.Used[c] = r.Bool(at + 3 + size_t(c), kUsedNames[c]);
  r.Prefix.clear();
}

const char* const kButtonNames[kSavedButtons] = {"BBKocka", "BBBuyLand", "BBPay",
                                                 "BBWait",  "BBCard",    "BBNext"};

// The position in this list is the position in the file and must match kButtonNames and the kSaved
// indices. Reordering it would give the flags of existing saves to other buttons.
TTurnButton* const kStoredButtons[kSavedButtons] = {&G.BBKocka, &G.BBBuyLand, &G.BBPay,
                                                    &G.BBWait,  &G.BBCard,    &G.BBNext};

// --- states no game reaches ---------------------------------------------------

// An owner outside the game or on a square nobody can buy, buildings off the
// streets: what the rules never write, and what they do not expect to read.
std::string SquareProblem(const TSavedGame& s, int i) {
  const TSquare& q = s.Squares[i];
  const std::string sq = "square " + std::to_string(i) + " ";
  const int group = SquareGroup(i);
  // The range check lets owners up to 4 through, so seat 3 in a game of two is caught only here.
  if (q.Owner > s.PlayerCount)
    return sq + "Owner is " + std::to_string(q.Owner) + ", a seat not in the game of " +
           std::to_string(s.PlayerCount);
  if (q.Owner != 0 && (group == 0 || q.NotForSale))
    return sq + "Owner is " + std::to_string(q.Owner) + ", but the square can never be bought";
  if (q.Houses != 0 && (group < 1 || group > 8 || q.IsStarport || q.IsUtility || q.NotForSale))
    return sq + "Houses is " + std::to_string(q.Houses) + ", but only streets carry buildings";
  return "";
}

// Whether the seat to move can go on, judged as the first board frame finds
// the turn (it refreshes Buy Land, Next Player's Enabled and Pay): a walk, a
// card to confirm, or a button that the person can click or the computer's
// step presses. Only a turn with none of them is refused: it can never end.
bool TurnCanGoOn(const TSavedGame& s) {
  // Player and position serve as indices unchecked, so this may run only after every field has
  // passed its range check.
  const TPlayer& pl = s.Players[s.CurrentPlayer];
  const auto shown = [&s](int b) { return s.Visible[b]; };
  const auto pressable = [&s](int b) { return s.Visible[b] && s.Enabled[b]; };
  if (s.Moving || s.ChestDeck.Current > 0 || s.ChanceDeck.Current > 0) return true;
  // Buying counts only if it leads on: with Dice hidden, a free square priced 200 lets a player
  // with 200 continue, but not one with 199.
  const TSquare& here = s.Squares[pl.Position];
  // A purchase shows Next Player when Dice is hidden.
  const bool buyLeadsOn =
      !here.Sold && !here.NotForSale && pl.Money >= here.Price && !shown(kSavedKocka);
  if (shown(kSavedNext) || pressable(kSavedKocka) || buyLeadsOn) return true;
  // Worked out from jail and money instead of the stored Visible flag, which the first frame
  // refreshes: 100 is enough, 99 is not.
  const bool payShown = pl.InJail && pl.Money >= 100;
  if (pl.IsHuman) return shown(kSavedCard) || shown(kSavedWait) || payShown;
  // A computer in debt raises money, at worst by giving up, which ends the turn.
  if (pl.Money < 0) return true;
  // For a computer, being visible is not enough: Wait, Card and Pay must be stored as enabled too,
  // and they count only in jail.
  return pl.InJail &&
         (pressable(kSavedWait) || pressable(kSavedCard) || (payShown && s.Enabled[kSavedPay]));
}

std::string UnreachableState(const TSavedGame& s) {
  for (int i = 0; i < 40; ++i)
    if (std::string problem = SquareProblem(s, i); !problem.empty()) return problem;
  if (!TurnCanGoOn(s))
    return "the turn of player " + std::to_string(s.CurrentPlayer) +
           " cannot go on: no walk, no card and no turn button to press";
  return "";
}

}  // namespace

std::vector<uint8_t> EncodeSavedGame() {
  TWriter w;
  for (int i = 0; i < 40; ++i) WriteSquare(w, kSquareSize * size_t(i), G.Squares[i]);
  for (int p = 1; p <= 4; ++p) WritePlayer(w, kPlayersAt + kPlayerSize * size_t(p - 1), G.Players[p]);
  w.U8(kDie1At, G.Die1);
  w.U8(kDie2At, G.Die2);
  w.I8(kDiceTotalAt, G.DiceTotal);
  w.I8(kPlayerCountAt, G.PlayerCount);
  w.Bool(kMoveBackwardsAt, G.MoveBackwards);
  w.I32(kParkingPotAt, G.ParkingPot);
  w.I32(kCurrentPlayerAt, G.CurrentPlayer);
  for (int g = 0; g < 8; ++g) w.Bool(kGroupBuildableAt + size_t(g), G.GroupBuildable[g]);
  w.I32(kMoveTargetAt, G.MoveTarget);
  w.Bool(kMovingAt, G.Moving);
  w.Bool(kCardMoveAt, G.CardMove);
  WriteDeck(w, kChestDeckAt, G.ChestDeck);
  WriteDeck(w, kChanceDeckAt, G.ChanceDeck);
  for (int b = 0; b < kSavedButtons; ++b) {
    w.Bool(kEnabledAt + size_t(b), kStoredButtons[b]->Enabled);
    w.Bool(kVisibleAt + size_t(b), kStoredButtons[b]->Visible);
  }
  // A member of a local is not moved implicitly on return; without std::move the buffer would be
  // copied.
  return std::move(w.bytes);
}

bool DecodeSavedGame(const uint8_t* data, size_t size, TSavedGame& out, std::string& error) {
  error.clear();
  // Only a short buffer is refused; bytes after the record are ignored.
  if (data == nullptr || size < kSavedGameSize) {
    error = "the file holds " + std::to_string(data ? size : 0) + " bytes, a saved game " +
            std::to_string(kSavedGameSize);
    return false;
  }
  TReader r{data, {}, {}};
  TSavedGame s;
  s.PlayerCount = static_cast<int8_t>(r.Ranged(r.I8(kPlayerCountAt), 2, 4, "PlayerCount"));
  // CurrentPlayer is checked against a sane count even when PlayerCount failed.
  const int count = r.error.empty() ? s.PlayerCount : 4;
  s.CurrentPlayer = r.Ranged(r.I32(kCurrentPlayerAt), 1, count, "CurrentPlayer");
  for (int i = 0; i < 40; ++i) ReadSquare(r, kSquareSize * size_t(i), i, s.Squares[i]);
  for (int p = 1; p <= 4; ++p)
    ReadPlayer(r, kPlayersAt + kPlayerSize * size_t(p - 1), p, p <= count, s.Players[p]);
  // The dice pictures are indexed by these; 0 is the value before any throw.
  s.Die1 = static_cast<uint8_t>(r.Ranged(r.U8(kDie1At), 0, 6, "Die1"));
  s.Die2 = static_cast<uint8_t>(r.Ranged(r.U8(kDie2At), 0, 6, "Die2"));
  s.DiceTotal = static_cast<int8_t>(r.Ranged(r.I8(kDiceTotalAt), 0, 12, "DiceTotal"));
  s.MoveBackwards = r.Bool(kMoveBackwardsAt, "MoveBackwards");
  s.ParkingPot = r.Ranged(r.I32(kParkingPotAt), 0, kMoneyLimit, "ParkingPot");
  for (int g = 0; g < 8; ++g)
    s.GroupBuildable[g] =
        r.Bool(kGroupBuildableAt + size_t(g), "GroupBuildable[" + std::to_string(g) + "]");
  s.MoveTarget = r.Ranged(r.I32(kMoveTargetAt), 0, 39, "MoveTarget");
  s.Moving = r.Bool(kMovingAt, "Moving");
  s.CardMove = r.Bool(kCardMoveAt, "CardMove");
  ReadDeck(r, kChestDeckAt, "ChestDeck", s.ChestDeck);
  ReadDeck(r, kChanceDeckAt, "ChanceDeck", s.ChanceDeck);
  for (int b = 0; b < kSavedButtons; ++b) {
    s.Enabled[b] = r.Bool(kEnabledAt + size_t(b), std::string(kButtonNames[b]) + " Enabled");
    s.Visible[b] = r.Bool(kVisibleAt + size_t(b), std::string(kButtonNames[b]) + " Visible");
  }
  // The order matters: these checks index squares and players by values from the record, so they
  // run only if no field was out of range.
  if (r.error.empty()) r.error = UnreachableState(s);
  if (!r.error.empty()) {
    error = "not a valid saved game: " + r.error;
    return false;
  }
  // The caller's object is written here only, so on a refusal it keeps what it held.
  out = s;
  return true;
}

// Copies without any check, so it must be given only what DecodeSavedGame accepted. Of the buttons
// it sets just Enabled and Visible; whatever else they hold stays as it was.
void ApplySavedGame(const TSavedGame& s) {
  G.CurrentPlayer = s.CurrentPlayer;
  for (int i = 0; i < 40; ++i) G.Squares[i] = s.Squares[i];
  for (int p = 1; p <= 4; ++p) G.Players[p] = s.Players[p];
  // The byte count comes from the live array, so both arrays must keep the same size and element
  // type.
  std::memcpy(G.GroupBuildable, s.GroupBuildable, sizeof G.GroupBuildable);
  G.Die1 = s.Die1;
  G.Die2 = s.Die2;
  G.DiceTotal = s.DiceTotal;
  G.PlayerCount = s.PlayerCount;
  G.MoveBackwards = s.MoveBackwards;
  G.ParkingPot = s.ParkingPot;
  G.MoveTarget = s.MoveTarget;
  G.Moving = s.Moving;
  G.CardMove = s.CardMove;
  G.ChestDeck = s.ChestDeck;
  G.ChanceDeck = s.ChanceDeck;
  for (int b = 0; b < kSavedButtons; ++b) kStoredButtons[b]->Enabled = s.Enabled[b];
  for (int b = 0; b < kSavedButtons; ++b) kStoredButtons[b]->Visible = s.Visible[b];
}
