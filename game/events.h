// What happens in a game, told as it happens: the rules emit an event at the
// moment a thing is decided (a throw, a rent paid, a card drawn, a computer's
// reason), and whoever listens (the log, the statistics, speech, a network
// host) hears it through the installed sink. Nothing here paints or speaks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TEventKind : uint8_t {
  TurnStarts,     // Player's turn begins
  Throw,          // Player threw Value (dice total); Amount 1 for doubles (which mean nothing here)
  Move,           // Player moved to Square
  PassStart,      // Player passed or landed on Start and got Amount
  Buy,            // Player bought Square for Amount
  Rent,           // Player paid Amount rent for Square to Other
  Tax,            // Player paid Amount tax at Square
  Parking,        // Player took the parking pot of Amount
  Card,           // Player drew a card; Text is its text, Value its number
  JailIn,         // Player went to jail
  JailOut,        // Player left jail; Text says how
  Build,          // Player built on Square up to level Value, for Amount
  Sell,           // Player sold buildings on Square down to level Value, for Amount
  Mortgage,       // Player mortgaged Square for Amount
  BuyBack,        // Player bought Square back for Amount
  Trade,          // Player traded with Other; Text lists what changed hands
  Debt,           // Player owes Amount (to Other, -1 the bank)
  Bankrupt,       // Player went bankrupt (to Other, -1 the bank)
  Reason,         // a computer Player's reason for what it does next, in Text
  Winner,         // Player is the only seat left
  JailWait,       // Player waited a turn in jail; Value turns left
  NoRent,         // Player came to Square of Other, mortgaged: no rent
  TradeAnswer,    // a computer Player answers Other's offer: Value 1 takes it; Text says why
  PlayerLeft,     // Player's machine left the network game: the seat is held Value seconds (0: no longer)
  PlayerBack,     // Player is back at the seat; Value 1: the computer took the seat instead
  // The two below are words for the people at this screen, not the game's
  // history: the log leaves them out.
  Refused,        // a press of Player's did nothing: Value a TWhyNot, with Other, Square, Amount
  Notice,         // Text, as another machine worded it
};

// Why a press did nothing (the Value of a Refused event).
enum class TWhyNot : uint8_t {
  ComputersTurn,    // Player is a computer, playing its turn
  OthersTurn,       // it is Player's turn, not the pressing seat's
  Watching,         // the press came from a machine that watches
  ComputerSeat,     // the pressing seat Player is the computer's now
  NoGame,           // no game is being played
  HostOnly,         // only the host starts, loads, saves or ends a game
  InDebt,           // Player owes Amount: raised first
  ThrownAlready,    // Player has thrown this turn
  ThrowFirst,       // Player throws before this
  InJail,           // Player is in jail: pay, wait or use the escape pod
  NotInJail,        // Player is not in jail
  NoEscapePod,      // Player holds no escape pod
  CardShown,        // a card is shown: its OK first
  NoCardShown,      // no card is shown
  Walking,          // a token walks
  OwnedBy,          // Square belongs to Other
  OwnedAlready,     // Player owns Square already
  NotForSale,       // Square can never be bought
  TooDear,          // Square costs Amount, more than Player has
  NothingToBuy,     // nothing to buy now
  NotAStreet,       // Square carries no buildings
  GroupNotWhole,    // Player does not own every street of Square's group
  GroupMortgaged,   // a street of Square's group is mortgaged
  GroupBuilt,       // Square's group has buildings: neither mortgaged nor traded
  Mortgaged,        // Square is mortgaged already (the mortgage list)
  NotMortgaged,     // Square is not mortgaged (the buy-back list)
  NotInTrade,       // Square belongs to Other (0: nobody), not to a side of this trade
  SideFull,         // a side holds ten squares
  TooLittleMoney,   // Player has only Amount
  LevelTooDear,     // Square's new level costs Amount, more than Player has
  WaitsForComputer, // the trade waits for the computer's answer
  WaitsForAnswer,   // a trade waits for Other's answer
  AnswerDue,        // a trade waits for the pressing seat's OK or Cancel
  TooFast,          // too many presses at once
};

struct TGameEvent {
  TEventKind Kind{};
  int32_t Player = -1;  // index into Players, -1 none
  int32_t Other = -1;   // the other side: the owner paid, the trade partner
  int32_t Square = -1;  // 0..39, -1 none
  int32_t Amount = 0;   // money
  int32_t Value = 0;    // what the kind says
  std::string Text{};   // what the kind says
};

class IEventSink {
 public:
  virtual ~IEventSink() = default;
  virtual void OnEvent(const TGameEvent& event) = 0;
};

// Passes every event on to each of its listeners, in the order they joined.
class TEventHub : public IEventSink {
 public:
  void OnEvent(const TGameEvent& event) override;
  void Add(IEventSink* sink);
  void Remove(IEventSink* sink);

 private:
  std::vector<IEventSink*> sinks_;
};

// An amount as an event carries it (the rules sum in 64 bits).
int32_t EventAmount(int64_t amount);
