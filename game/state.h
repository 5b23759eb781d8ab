// The whole state of a game in progress: plain fixed-size records in one global
// struct, read and written directly by the rules, painters, dialogs and the
// saved-game code. Players are numbered 1..4, squares 0..39, cards 1..10,
// colour groups 1..8. `ResetGameState()` puts every value back at once.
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

struct TPlayer {
  bool IsHuman = true;
  TText<kNameLength> Name;
  int32_t Position = 0;
  int32_t Money = 0;
  int8_t Token = 0;
  bool Bankrupt = false;
  int32_t Reserve = 0;
  bool InJail = false;
  bool HasJailCard = false;
  int8_t JailTurns = 0;
};

struct TSquare {
  TText<kNameLength> OwnerName;
  TText<kSquareNameLength> Name;
  int32_t Price = 0;
  int32_t Rent[6] = {};
  int32_t HouseCost = 0;
  int8_t Owner = 0;
  int8_t Houses = 0;
  bool IsUtility = false;
  bool Sold = false;
  bool NotForSale = false;
  bool IsStarport = false;
  bool Mortgaged = false;
};

struct TCardDeck {
  int32_t Current = 0;   // card shown and waiting for OK, 0 = none
  bool Used[11] = {};    // indexed 1..10
};

// One of the eight hidden turn buttons; its flags are turn state.
struct TTurnButton {
  bool Visible = false;
  bool Enabled = false;
};

struct TBoardCoord {
  int32_t X = 0;
  int32_t Y = 0;
};

// One side of the trade offer.
struct TradeSide {
  int32_t Money = 0;
  int32_t Player = 0;
  int32_t Squares[10] = {};
  int32_t Count = 0;
  int32_t Value = 0;
};

struct TTradeOffer {
  TradeSide Side[2];  // Side[0] is side 1 (current player), Side[1] side 2 (partner or bank)
};

// Screen states.
enum : int32_t { kTitleScreen = 0, kBoardScreen = 1, kTradeScreen = 2, kBuildScreen = 3 };

// Computer actions: the button the computer presses when TimerComputer fires.
enum : int32_t {
  kActNone = 0, kActDice = 1, kActOK = 2, kActNext = 3, kActCard = 4,
  kActPay = 5, kActWait = 6, kActBuyLand = 7, kActTrade = 8
};

struct TGameState {
  TPlayer Players[5];     // 1..4; index 0 unused
  TSquare Squares[40];
  int8_t PlayerCount = 4;
  int32_t CurrentPlayer = 1;
  uint8_t Die1 = 0, Die2 = 0;
  int8_t DiceTotal = 0;
  int32_t MoveTarget = 0;
  bool Moving = false;
  bool CardMove = false;
  bool MoveBackwards = false;
  int32_t ParkingPot = 0;
  bool GroupBuildable[8] = {};  // index g - 1 for colour group g
  TBoardCoord BoardCoords[40];
  TCardDeck ChanceDeck, ChestDeck;
  int32_t ScreenState = kTitleScreen;
  int32_t BuildSquare = -1;
  int32_t ComputerAction = kActNone;
  int32_t DiceBlink = 0;
  bool NoGame = true;

  // Settings.
  bool SoundOn = true;
  bool PlanetNames = false;
  bool FadePlayers = true;
  int32_t StartMoney = 1500;
  std::string AppDir;
  std::string SkinName = "space";

  // Turn buttons (visible / enabled at start-up).
  TTurnButton BBKocka{true, true};
  TTurnButton BBNext{false, false};
  TTurnButton BBBuyLand{true, false};
  TTurnButton BBPay{false, true};
  TTurnButton BBWait{false, true};
  TTurnButton BBCard{false, true};
  TTurnButton BBTrade{true, true};
  TTurnButton BB_OK{true, true};

  // Trading and mortgaging.
  TTradeOffer TradeOffer{{TradeSide{0, 1, {}, 0, 0}, TradeSide{0, 2, {}, 0, 0}}};
  bool MortgageMode = true;
  bool PartnerIsComputer = false;
  bool ComputerAccepts = false;
  bool NeedMoney = false;

  // The computer's running build or sale plan.
  int32_t BuildGroup = 0;
  int32_t BuildLevel = 0;  // -1 after every finished run
  // A sale only lowers streets: one already at or below the target is left alone.
  bool BuildPlanIsSale = false;
};

extern TGameState G;

// The globals under their rules names, as references into G.
inline auto& Players = G.Players;
inline auto& Squares = G.Squares;
inline auto& PlayerCount = G.PlayerCount;
inline auto& CurrentPlayer = G.CurrentPlayer;
inline auto& Die1 = G.Die1;
inline auto& Die2 = G.Die2;
inline auto& DiceTotal = G.DiceTotal;
inline auto& MoveTarget = G.MoveTarget;
inline auto& Moving = G.Moving;
inline auto& CardMove = G.CardMove;
inline auto& MoveBackwards = G.MoveBackwards;
inline auto& ParkingPot = G.ParkingPot;
inline auto& GroupBuildable = G.GroupBuildable;
inline auto& BoardCoords = G.BoardCoords;
inline auto& ChanceDeck = G.ChanceDeck;
inline auto& ChestDeck = G.ChestDeck;
inline auto& ScreenState = G.ScreenState;
inline auto& BuildSquare = G.BuildSquare;
inline auto& ComputerAction = G.ComputerAction;
inline auto& DiceBlink = G.DiceBlink;
inline auto& NoGame = G.NoGame;
inline auto& SoundOn = G.SoundOn;
inline auto& PlanetNames = G.PlanetNames;
inline auto& FadePlayers = G.FadePlayers;
inline auto& StartMoney = G.StartMoney;
inline auto& AppDir = G.AppDir;
inline auto& SkinName = G.SkinName;
inline auto& BBKocka = G.BBKocka;
inline auto& BBNext = G.BBNext;
inline auto& BBBuyLand = G.BBBuyLand;
inline auto& BBPay = G.BBPay;
inline auto& BBWait = G.BBWait;
inline auto& BBCard = G.BBCard;
inline auto& BBTrade = G.BBTrade;
inline auto& BB_OK = G.BB_OK;
inline auto& TradeOffer = G.TradeOffer;
inline auto& MortgageMode = G.MortgageMode;
inline auto& PartnerIsComputer = G.PartnerIsComputer;
inline auto& ComputerAccepts = G.ComputerAccepts;
inline auto& NeedMoney = G.NeedMoney;
inline auto& BuildGroup = G.BuildGroup;
inline auto& BuildLevel = G.BuildLevel;
inline auto& BuildPlanIsSale = G.BuildPlanIsSale;

// Every game global back to its initial value (the board stays empty until NewGame).
void ResetGameState();

// The player whose turn it is.
inline TPlayer& Current() { return G.Players[G.CurrentPlayer]; }
