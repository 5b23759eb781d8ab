// Network play around the game loop, for the program and the driver alike.
// Hosting: requests from other machines become the loop's clicks, every
// timer tick and click is followed by a snapshot when the game changed, the
// game is saved on every drop, and a seat whose grace ran out may go to a
// computer. Joining: the loop mirrors the host (nothing of the rules runs
// here) and each applied snapshot moves the tokens and offered squares.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "loop/commands.h"
#include "net/tap.h"
#include "net/transport.h"

class TGameLoop;

namespace netplay {

// The version both ends must share.
std::string GameVersion();

// Where the host saves on a drop (in Save, as any saved game).
inline constexpr const char* kAutosaveName = "network";

class THosting {
 public:
  // Publishes after every tick of `tap`'s timers from now on.
  THosting(TGameLoop& loop, net::TTimerTap& tap, net::THostConfig config);
  ~THosting();
  THosting(const THosting&) = delete;
  THosting& operator=(const THosting&) = delete;

  net::TNetHost& Host() { return host_; }
  net::THostSession& Session() { return host_.Session(); }
  // Whether a click at the host's own screen may go to the loop: not during
  // the turn of a seat played from another machine (Exit and Options may),
  // nor when it answers or waits for an answer to a trade between machines,
  // nor a computer's offer to a person at another machine.
  bool LocalMayClick(std::span<const TCommand> hits);

  // The notice the host's board keeps while it lasts (English, as the
  // log's words): a seat held for its player, counting down the grace, or a
  // trade between machines waiting for an answer; empty: none.
  std::string LastingNotice(int64_t now) const;

  // A seat whose grace ran out goes to the computer: always, or when the
  // people at the host's window say so (AskComputer is told, and may call
  // GiveToComputer later).
  bool ComputerTakesOver = false;
  std::function<void(int seat)> AskComputer;
  // The seat is the computer's from now on, unless its player is back.
  void GiveToComputer(int seat);
  int Autosaves = 0;
  std::string LastAutosaveProblem;

 private:
  TGame& g;
  TGameLoop& loop_;
  net::TTimerTap& tap_;
  net::TNetHost host_;
};

// The loop shows `client`'s snapshots and sends its clicks to the host; the
// host's refusals and a trade offered to this seat become notices.
void Attach(TGameLoop& loop, net::TClientSession& client);

}  // namespace netplay
