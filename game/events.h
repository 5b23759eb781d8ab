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
  Throw,          // Player threw Value (dice total); Amount 1 for doubles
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

// Tells the installed sink (none: nobody hears it).
void Emit(const TGameEvent& event);

// An amount as an event carries it (the rules sum in 64 bits).
int32_t EventAmount(int64_t amount);
