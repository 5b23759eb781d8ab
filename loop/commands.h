// Every control a player can use, as a command: what a click on it (or, in
// time, a key or a message from another machine) asks of the game.
// TGameLoop::Apply carries a command out under the conditions a click on
// that control meets, whichever way it came in.
#pragma once

#include "game/game.h"
#include <cstdint>
#include <span>
#include <string_view>

enum class TControl : uint8_t {
  // The title screen.
  TitleNew, TitleLoad, TitleClose, TitleContinue,
  // The board: its ten buttons, then the board itself at a square.
  Exit, Trade, UseCard, EndTurn, Options, Buy, Pay, Wait, Dice, CardOk,
  Square,
  // The trade screen.
  TradeSquare, TradeMoney, TradePartner, BankList, TradeOk, TradeCancel,
  // The build screen.
  Street, Level, BuildCancel,
  // The trade screen while a computer's offer to a person waits for the
  // answer (trade/proposal.h); OK and Cancel answer it too.
  ProposalAccept, ProposalDecline,
  // The title's network play (host or join), last so that the numbers of
  // the others stay as they travel.
  TitleNetwork,
  // The trade screen: the money buttons switch between adding and taking back.
  TradeTakeBack,
};

struct TCommand {
  TControl Control{};
  // Square, TradeSquare, Street: the square, -1 for a click off every square
  // (which still refreshes the buildable groups); Level: 0..5; TradePartner:
  // -1 or +1; BankList: 1 the mortgage list, 0 the buy-back list;
  // TradeMoney: the amount of one of its buttons (added, or taken back
  // while MoneyTakesBack).
  int32_t Value = 0;
  int32_t Side = 0;  // TradeMoney: side 1 or 2
  friend bool operator==(const TCommand&, const TCommand&) = default;
};

// The amounts of the trade screen's money buttons, in their order there.
inline constexpr int32_t kMoneyButtons[6] = {1000, 500, 200, 100, 50, 10};

// The values a press of a control can carry (a click makes no others).
struct TControlValues {
  int32_t Lo = 0, Hi = 0;  // Value lies within ...
  bool NotZero = false;    // ... and is not 0 (the partner arrows' -1 and +1)
  bool Money = false;      // ... and is one of kMoneyButtons
  int32_t SideLo = 0, SideHi = 0;
};

// The controls, written down once: the name scripts and the driver call
// them by, the screen they belong to, whether only the host's own screen
// presses them and what they carry. The loop, the request checks, the
// driver and the network's schema read it; a new control is a new row at
// the end (the ordinals travel).
struct TControlInfo {
  TControl Control;
  const char* Name;
  int32_t Screen;  // kTitleScreen .. kBuildScreen
  bool HostOnly;   // the title's and the shell's (Exit, Options): never from another machine
  TControlValues Values;
};

// Every control, in TControl's order.
std::span<const TControlInfo> Controls();
const TControlInfo& InfoOf(TControl control);
// By its name; nullptr for none.
const TControlInfo* FindControl(std::string_view name);
inline int32_t ScreenOf(TControl control) { return InfoOf(control).Screen; }
// Whether a command carries values its control can carry.
bool Carries(const TCommand& c);
