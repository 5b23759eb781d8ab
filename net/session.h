// The two ends of a network game without the transport: the host, which
// runs the rules for every seat and answers players' machines, and a
// player's machine, which shows the host's snapshots and sends its clicks.
// Messages go out through a function and come in as text; time is handed
// in (milliseconds), so every rule here is tested without sockets or clocks.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/events.h"
#include "loop/commands.h"
#include "net/schema.h"
#include "net/snapshot.h"
#include "net/wire.h"

namespace net {

struct THostConfig {
  std::string GameVersion;
  std::string Password;  // empty: anyone may join
  // Human seats nobody at the host plays: the first free one goes to a
  // player whose name matches no seat (a host without a window).
  bool OpenSeats = false;
  // A dropped player's seat is held this long for its token.
  int64_t GraceMs = 60000;
  // Requests: a burst of this many, refilled at this rate per second.
  int Burst = 20;
  int PerSecond = 10;
};

// Also a listener on the game's events: a press from another machine that
// the rules refuse (a Refused event while it is applied) is answered with
// `refused` (kind rules) and the rules' words.
class THostSession : public IEventSink {
 public:
  using TSend = std::function<void(int connection, const std::string& text)>;
  using TClose = std::function<void(int connection)>;
  using TApply = std::function<void(std::span<const TCommand> hits)>;

  THostSession(TGame& game, THostConfig config, TSend send, TClose close, TApply apply);

  void OnEvent(const TGameEvent& event) override;

  void Received(int connection, std::string_view text, int64_t now);
  void Disconnected(int connection, int64_t now);
  // After anything that may have changed the game: a new numbered snapshot
  // to every player when what they may see changed.
  void Publish();
  // Seats whose grace ran out go back to the host (OnSeatFree).
  void Tick(int64_t now);
  // The game's log and statistics, sent on to every player after each
  // snapshot (none: not sent); they must outlive the session.
  void ShareRecord(const TGameLog* log, const TGameStats* stats) {
    recordLog_ = log;
    recordStats_ = stats;
  }

  // Whether a player at another machine holds the seat (or it is held for one).
  bool SeatIsRemote(int seat) const;
  // A trade between two people at different machines is
  // settled only on the partner's answer: true when `hits` (pressed for the
  // player to move) must wait for it: an OK that now asks the partner, or
  // anything but Cancel (which withdraws the offer) while an answer is due.
  bool HoldForPartner(std::span<const TCommand> hits);
  int Proposal() const { return proposal_; }  // the partner asked, 0: none
  // The person a computer's offer waits for (trade/proposal.h), 0: none.
  int ComputerOfferTo() const;
  // The partner's answer from the host's own screen (a partner there, the
  // proposer at another machine): whether `hits` answered.
  bool AnswerHere(std::span<const TCommand> hits);
  int JoinedCount() const;  // joined connections
  // How many snapshots the slowest player has yet to confirm.
  uint32_t Lag() const;

  // Told after a player dropped (the host saves then), when a held seat's
  // grace ran out (the host may hand it to a computer), when a player took
  // a held seat back, and of every refusal.
  std::function<void(int seat)> OnDrop;
  std::function<void(int seat)> OnSeatFree;
  std::function<void(int seat)> OnReturn;
  // The seats held for a dropped player, with the moment (as `now` is given)
  // the grace ends; and how long it lasts.
  std::vector<std::pair<int, int64_t>> HeldSeats() const;
  int64_t GraceMs() const { return config_.GraceMs; }
  std::function<void(const std::string& line)> Log;

  // Counts, for the driver and the logs.
  uint32_t Seq() const { return seq_; }
  int64_t Compared = 0, Differences = 0, Refused = 0, Turns = 0, Joins = 0;
  std::string LastRefusal;

 private:
  TGame& g;
  struct TPlayer {
    bool Joined = false;
    int Seat = 0;
    std::string Name, Token;
    uint32_t LastRequest = 0;
    uint32_t Sent = 0;   // the last snapshot sent
    uint32_t Acked = 0;  // the last snapshot it confirmed
    double Allowance = 0;
    int64_t Refilled = 0;
    // What it has of the log and the statistics.
    uint64_t LogRevision = 0, LogClears = UINT64_MAX;
    size_t SamplesSent = 0;
    TStatsSample LastSample{};
    std::vector<int64_t> TotalsSent;
  };
  struct THeld {
    std::string Token;
    int64_t Until = 0;
  };
  void Hello(int connection, TPlayer& p, const THello& m);
  void Refuse(int connection, const std::string& text);
  void Request(int connection, TPlayer& p, const TRequest& m, int64_t now);
  void Refusal(int connection, TPlayer& p, uint32_t seq, const std::string& kind, const std::string& text);
  void Bind(int connection, TPlayer& p);
  void SendWhole(int connection, TPlayer& p);
  void SendRecord(int connection, TPlayer& p);
  // Whether the log or the statistics changed since the last look: every
  // change of either comes with an event, which the log and the samples or
  // the winner count.
  bool RecordChanged();
  bool Allow(TPlayer& p, int64_t now);  // the request rate
  bool SeatTaken(int seat, const std::string& token) const;
  void SetProposal(int partner);
  bool Answer(std::span<const TCommand> hits);
  void TellComputerOffer();
  // Applies a player's request; what the rules refused of it, if anything, goes back.
  void ApplyFor(int connection, TPlayer& p, uint32_t seq, std::span<const TCommand> hits);

  THostConfig config_;
  TSend send_;
  TClose close_;
  TApply apply_;
  std::map<int, TPlayer> players_;
  std::map<int, THeld> held_;  // seat -> held for a token
  TSlots last_;
  std::string lastKey_;
  int32_t lastCurrent_ = 0;
  uint32_t seq_ = 0;
  uint32_t epoch_ = 0;  // the last snapshot that changed what may be pressed
  int proposal_ = 0;
  int computerOffer_ = 0;  // as the players were last told
  std::deque<std::pair<uint32_t, uint64_t>> prints_;
  uint64_t tokenState_;
  std::array<uint64_t, 3> recordSeen_{};
  const TGameLog* recordLog_ = nullptr;
  const TGameStats* recordStats_ = nullptr;
  bool applying_ = false;     // a player's request is being applied
  std::string ruleRefusal_;   // the first refusal the rules told meanwhile
};

struct TClientConfig {
  std::string GameVersion;
  std::string Name, Password, Token;
  int32_t Protocol = kProtocolVersion;  // another only to test a mismatch
  std::string Schema = SchemaFingerprint();  // likewise; empty: none sent
};

class TClientSession {
 public:
  using TSend = std::function<void(const std::string& text)>;
  TClientSession(TGame& game, TClientConfig config, TSend send);

  void Connected();  // says hello
  void Received(std::string_view text);
  // One click's controls, to the host.
  void Request(std::span<const TCommand> hits);
  // A raw message (the driver's tampering test).
  void SendRaw(const std::string& text) { send_(text); }

  // Told after each snapshot was applied to the game, and when the host
  // refused the join or a request.
  std::function<void()> OnApplied;
  std::function<void(const std::string& text)> OnRefused;
  // A request refused, by its kind and the host's words, told after OnRefused.
  std::function<void(const std::string& kind, const std::string& text)> OnRequestRefused;
  // Told when a trade starts or stops waiting for a partner's answer.
  std::function<void(int partner)> OnProposal;
  // Where the host's log and statistics go (none: dropped); they must
  // outlive the session.
  TGameLog* RecordLog = nullptr;
  TGameStats* RecordStats = nullptr;

  bool Joined = false;
  int Proposal = 0;  // the partner whose answer a trade waits for
  int Seat = 0;
  std::string Token;
  std::string Error;  // why the host refused the join
  uint32_t Applied = 0;
  int64_t Snapshots = 0, Gaps = 0, Refusals = 0;
  std::string LastRefusal;  // "kind: text"
  std::string LastRefusalKind;

 private:
  TGame& g;
  void Apply(const TSlots& slots, uint32_t seq);
  TClientConfig config_;
  TSend send_;
  TSlots base_;
  uint32_t requestSeq_ = 0;
  bool askedLatest_ = false;
};

}  // namespace net
