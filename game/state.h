// The state of a game in progress: plain fixed-size records, the part of a
// game (game/game.h) that the field list describes, read and written by the
// rules, painters, dialogs and the saved-game code. Players are numbered
// 1..4, squares 0..39, cards 1..10, colour groups 1..8. The fields are listed
// once, in game/state_fields.inc; a TGameState{} is every value at its start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/squares.h"  // SquareGroup and the other board facts

// A text field of fixed capacity (as stored in a saved game: length + chars).
template <int N>
struct TText {
  uint8_t Length = 0;
  char Chars[N] = {};

  void Assign(std::string_view s) {
    Length = static_cast<uint8_t>(s.size() < size_t(N) ? s.size() : size_t(N));
    for (int i = 0; i < N; ++i) Chars[i] = i < Length ? s[size_t(i)] : '\0';
  }
  std::string Str() const { return std::string(Chars, Length); }
  bool Empty() const { return Length == 0; }
  TText& operator=(std::string_view s) { Assign(s); return *this; }
  friend bool operator==(const TText& a, std::string_view b) { return a.Str() == b; }
};

constexpr int kNameLength = 10;        // player names and OwnerName
constexpr int kSquareNameLength = 20;  // square names
using TName = TText<kNameLength>;
using TSquareName = TText<kSquareNameLength>;

// Screen states.
enum : int32_t { kTitleScreen = 0, kBoardScreen = 1, kTradeScreen = 2, kBuildScreen = 3 };

// Computer actions: the button the computer presses when TimerComputer fires.
enum : int32_t {
  kActNone = 0, kActDice = 1, kActOK = 2, kActNext = 3, kActCard = 4,
  kActPay = 5, kActWait = 6, kActBuyLand = 7, kActTrade = 8
};

// The records TPlayer, TSquare, TCardDeck, TTurnButton, TBoardCoord,
// TradeSide, TTradeOffer and TGameState, every field at its initial value.
#define RECORD(type, label) struct type {
#define FIELD(type, name, initial, values, saved, set) type name = initial;
#define ARRAY(type, name, count, first, values, saved, stride, set) type name[count] = {};
#define GLOBAL FIELD
#define GLOBAL_ARRAY ARRAY
#define END_RECORD() };
#include "game/state_fields.inc"
#undef RECORD
#undef FIELD
#undef ARRAY
#undef GLOBAL
#undef GLOBAL_ARRAY
#undef END_RECORD

