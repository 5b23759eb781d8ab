// The messages between a host and the players at other machines, as text:
// one message a frame, words split by single spaces, each word with '%',
// blanks and anything outside printable ASCII written as %XX (an empty word
// as "%-"). Decoding is strict: a wrong count, a number out of its range, an
// unknown kind or a stray escape makes the whole message malformed. No
// message names a file, a folder or a command to run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/game.h"
#include "game/record.h"
#include "loop/commands.h"
#include "net/snapshot.h"

namespace net {

// Raised whenever a message changes shape.
inline constexpr int kProtocolVersion = 3;
// What a player's machine may send in one message, and at most how many
// controls one request carries (one click's hits).
inline constexpr size_t kMaxClientMessage = 4096;
inline constexpr size_t kMaxHits = 8;
// What a host may send (a whole snapshot fits many times over).
inline constexpr size_t kMaxHostMessage = 256 * 1024;
inline constexpr size_t kMaxNameLength = 10;  // a player's name on the board

// player -> host: the first message.
struct THello {
  int32_t Protocol = kProtocolVersion;
  std::string Game;      // the game's version
  std::string Name;      // the seat asked for by its player's name
  std::string Password;  // empty: none
  std::string Token;     // given by an earlier welcome; empty the first time
  // The joining game's schema fingerprint (net/schema.h); empty: none sent,
  // as by a build older than the fingerprint.
  std::string Schema;
};
// host -> player: joined, at a seat (0: watching), with the token that takes
// the seat back after a drop. Sent again whenever the seat changes.
struct TWelcome {
  int32_t Seat = 0;
  std::string Token;
};
// host -> player: the join is refused; the connection closes.
struct TRefuse {
  std::string Text;
};
// host -> player: snapshot Seq, whole (Base 0) or as the changes from Seq - 1.
struct TState {
  uint32_t Seq = 0;
  bool Whole = true;
  TSlots Slots;                  // whole
  std::vector<TChange> Changes;  // changes
};
// player -> host: send the latest whole snapshot (after a gap or a return).
struct TLatest {};
// player -> host: the controls of one click, numbered by the player's
// machine, made while it showed snapshot BasedOn.
struct TRequest {
  uint32_t Seq = 0;
  uint32_t BasedOn = 0;
  std::vector<TCommand> Hits;
};
// host -> player: request Seq was not carried out, and why.
struct TRefusal {
  uint32_t Seq = 0;
  std::string Kind;  // stale, turn, seat, host, offered, malformed, rate, rules
  std::string Text;
};
// player -> host: the fingerprint of its game after snapshot Seq.
struct TAck {
  uint32_t Seq = 0;
  uint64_t Print = 0;
};

// host -> every player: a trade between two people waits for the answer of
// the partner at seat Partner (0: none waits any more). The partner's OK on
// the trade screen accepts it, Cancel declines.
struct TProposal {
  int32_t Partner = 0;
};

// host -> every player: a computer's offer to the person at seat Partner
// waits for that person's answer (0: none waits any more); the trade screen
// shows it, and the partner's OK or Cancel answers it.
struct TComputerOffer {
  int32_t Partner = 0;
};
// host -> player: the game's log, so that a player's margin shows it: the
// lines added since the last (Reset: the log anew, from these lines). A long
// log comes in several, only the first with Reset.
struct TLogLines {
  bool Reset = false;
  std::vector<std::string> Lines;
};
// host -> player: the statistics: every total as it stands, and the samples
// since the last (Reset: anew from these).
struct TStatsPart {
  bool Reset = false;
  int32_t Turns = 0;
  int32_t Winner = -1;
  std::array<TPlayerStats, 5> Players{};  // 1..4
  std::vector<TStatsSample> Samples;
};

using TMessage = std::variant<THello, TWelcome, TRefuse, TState, TLatest, TRequest, TRefusal, TAck, TProposal,
                              TLogLines, TStatsPart, TComputerOffer>;

std::string Encode(const TMessage& message);
// nullopt: malformed.
std::optional<TMessage> Decode(std::string_view text);

// The word codec on its own.
std::string EscapeWord(std::string_view word);
std::optional<std::vector<std::string>> SplitWords(std::string_view text);

}  // namespace net
