/*
 * Runs both ends of a network game over callbacks that carry encoded text. The host session seats
 * players at Hello, vets each Request, applies it through apply_ and lets Publish send what
 * changed as a numbered snapshot. The client session applies snapshots to its own game,
 * acknowledges them with a fingerprint and asks for a whole one when a delta does not fit. On the
 * host seq_ is the number of the newest snapshot, last_ its slots, epoch_ the last number at which
 * the possible presses changed, and held_ the seats kept for players who dropped.
 */
#include "game/game.h"
#include "net/session.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "game/eventtext.h"
#include "game/services.h"
#include "game/state.h"
#include "net/check.h"
#include "trade/proposal.h"

namespace net {

namespace {

// How many snapshots back a player's fingerprint can still be compared.
constexpr size_t kPrintsKept = 1024;

// Ignores the case of letters. The bytes are taken as unsigned char because std::tolower is
// undefined for negative values other than EOF.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The length counts bytes, not characters, so a letter encoded in several bytes uses up several.
// Bytes above 0x7F pass, and reading them as unsigned keeps them from looking smaller than 0x20.
bool FitName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

void Key(std::string& k, const TTurnButton& b) {
  k += b.Visible ? '1' : '0';
  k += b.Enabled ? '1' : '0';
}

// What decides which controls a click finds: a request made before it last
// changed was made on a board that is gone.
std::string DecisionKey(TGame& g) {
  // The slashes keep the numbers apart: without them 1 and 12 would read the same as 11 and 2.
  std::string k = std::to_string(g.ScreenState) + "/" + std::to_string(g.CurrentPlayer) + "/" +
                  std::to_string(g.BuildSquare) + "/" + std::to_string(g.ChestDeck.Current) + "/" +
                  std::to_string(g.ChanceDeck.Current) + "/" + std::to_string(g.TradeOffer.Side[1].Player) +
                  "/";
  k += g.NoGame ? '1' : '0';
  k += g.Moving ? '1' : '0';
  // Only the sign of the money counts, so an ordinary payment does not make waiting requests
  // stale, while falling into debt or out of it does.
  k += g.Current().Money >= 0 ? '1' : '0';
  for (const TTurnButton* b : {&g.BBKocka, &g.BBBuyLand, &g.BBPay, &g.BBWait, &g.BBCard, &g.BBNext, &g.BBTrade, &g.BB_OK})
    Key(k, *b);
  return k;
}

}  // namespace

// The two 32-bit random draws fill the upper and lower half of the state from which Hello makes
// tokens.
THostSession::THostSession(TGame& game, THostConfig config, TSend send, TClose close, TApply apply)
    : g(game),
      config_(std::move(config)),
      send_(std::move(send)),
      close_(std::move(close)),
      apply_(std::move(apply)),
      tokenState_((uint64_t(std::random_device{}()) << 32) ^ std::random_device{}() ^ 0x9E3779B97F4A7C15ull) {}

// The first message creates the player's entry, which stays unjoined until a hello is accepted.
// The length is checked before decoding, so an oversized text is never parsed. Before the join a
// bad message ends the connection; afterwards it is only answered with a refusal.
void THostSession::Received(int connection, std::string_view text, int64_t now) {
  TPlayer& p = players_[connection];
  if (text.size() > kMaxClientMessage) {
    if (Log) Log("connection " + std::to_string(connection) + ": a message of " + std::to_string(text.size()) + " bytes");
    Refuse(connection, "a message too long for this host");
    return;
  }
  const std::optional<TMessage> m = Decode(text);
  if (!p.Joined) {
    if (m && std::holds_alternative<THello>(*m)) return Hello(connection, p, std::get<THello>(*m));
    Refuse(connection, "the first message must say hello");
    return;
  }
  if (!m) return Refusal(connection, p, 0, "malformed", "a message this host cannot read");
  if (const auto* r = std::get_if<TRequest>(&*m)) return Request(connection, p, *r, now);
  if (std::holds_alternative<TLatest>(*m)) {
    // A whole snapshot is large: asking for it costs as much as a request.
    if (!Allow(p, now)) return Refusal(connection, p, 0, "rate", RefusalWords(g, TWhyNot::TooFast));
    return SendWhole(connection, p);
  }
  if (const auto* a = std::get_if<TAck>(&*m)) {
    // Acked only rises and never passes seq_, which Lag relies on for its unsigned subtraction.
    // With seq_ at 50 and Acked at 47, an acknowledgement of 46 or 51 leaves it unchanged.
    if (a->Seq <= seq_ && a->Seq > p.Acked) p.Acked = a->Seq;
    // Only the newest kPrintsKept fingerprints are at hand, so an acknowledgement of an older
    // snapshot is not compared or counted.
    for (const auto& [seq, print] : prints_)
      if (seq == a->Seq) {
        ++Compared;
        if (print != a->Print) {
          ++Differences;
          if (Log) Log("seat " + std::to_string(p.Seat) + " differs from the host at snapshot " + std::to_string(seq));
        }
        break;
      }
    return;
  }
  Refusal(connection, p, 0, "malformed", "a message a player does not send");
}

// Turns the connection away for good, unlike Refusal, which keeps it. Erasing the entry ends the
// TPlayer that Received and Hello hold by reference, so they must return at once. It also comes
// before the close, so a Disconnected call for this connection finds nothing to do.
void THostSession::Refuse(int connection, const std::string& text) {
  if (Log) Log("connection " + std::to_string(connection) + " refused: " + text);
  send_(connection, Encode(TRefuse{text}));
  players_.erase(connection);
  close_(connection);
}

// The checks all come before the first change to the player, so a refused hello leaves no seat or
// token behind. Past them the order of messages matters: the welcome, then the whole snapshot,
// then what refers to it.
void THostSession::Hello(int connection, TPlayer& p, const THello& m) {
  if (m.Protocol != kProtocolVersion)
    return Refuse(connection, "this host speaks network protocol " + std::to_string(kProtocolVersion) +
                                  ", the joining game speaks " + std::to_string(m.Protocol) +
                                  ": both need the same version of Space Zelvoria");
  if (m.Game != config_.GameVersion)
    return Refuse(connection, "this host runs Space Zelvoria " + config_.GameVersion +
                                  ", the joining game is " + m.Game +
                                  ": both need the same version");
  // The same version that builds other tables would misread every snapshot.
  if (m.Schema.empty())
    return Refuse(connection, "the joining game does not say which rules it plays by: both need the same "
                              "version of Space Zelvoria");
  if (m.Schema != SchemaFingerprint())
    return Refuse(connection, "this host plays by rules " + ShortSchema(SchemaFingerprint()) +
                                  ", the joining game by " + ShortSchema(m.Schema) +
                                  ": both need the same version of Space Zelvoria");
  if (!config_.Password.empty() && m.Password != config_.Password) return Refuse(connection, "wrong password");
  if (!FitName(m.Name)) return Refuse(connection, "a name needs 1 to 10 printable characters");
  // Publish runs while Joined is still false, so its loop passes the newcomer over and SendWhole
  // below delivers the snapshot once.
  if (seq_ == 0) Publish();  // the first snapshot, before anyone is sent it
  p.Joined = true;
  ++Joins;
  p.Name = m.Name;
  p.Token = m.Token;
  bool known = false;
  // A token is recognised only if it belongs to a held seat or, further down, to a joined
  // connection. Empty tokens match nothing, so players without one are not taken for each other.
  for (const auto& [seat, held] : held_) known = known || (!m.Token.empty() && held.Token == m.Token);
  // The same player again while the host has not yet noticed the old
  // connection drop: the new one takes the seat, the old one is closed.
  std::vector<int> stale;
  for (auto& [c, q] : players_)
    if (c != connection && q.Joined && !m.Token.empty() && q.Token == m.Token) {
      known = true;
      if (q.Seat != 0) p.Seat = q.Seat;
      q.Joined = false;
      q.Seat = 0;
      stale.push_back(c);
    }
  // Closing waits until the loop over players_ is done, since erasing there would break the
  // iteration. The entries go before the close, so the old connection's end cannot put the seat on
  // hold again.
  for (int c : stale) {
    players_.erase(c);
    close_(c);
  }
  // A token the host does not recognise is replaced, not adopted. The new one has 16 hex digits,
  // each from the low four bits of one xorshift step.
  if (!known || p.Token.size() != 16) {
    static constexpr char kHex[] = "0123456789abcdef";
    p.Token.clear();
    for (int i = 0; i < 16; ++i) {
      tokenState_ ^= tokenState_ << 13;
      tokenState_ ^= tokenState_ >> 7;
      tokenState_ ^= tokenState_ << 17;
      p.Token += kHex[tokenState_ & 15];
    }
  }
  // Zero tells Allow to start the clock at the first request, and the player begins with the full
  // burst.
  p.Refilled = 0;
  p.Allowance = config_.Burst;
  Bind(connection, p);
  if (Log) Log(p.Name + " joined at seat " + std::to_string(p.Seat));
  send_(connection, Encode(TWelcome{p.Seat, p.Token}));
  if (proposal_ != 0) send_(connection, Encode(TProposal{proposal_}));
  SendWhole(connection, p);
  // Must follow the whole snapshot: the client opens the offer from its own TradeOffer, which that
  // snapshot has just filled.
  if (computerOffer_ != 0) send_(connection, Encode(TComputerOffer{computerOffer_}));
  SendRecord(connection, p);
}

// A held seat is taken for everyone except the player whose token it is held for.
bool THostSession::SeatTaken(int seat, const std::string& token) const {
  for (const auto& [c, other] : players_)
    if (other.Joined && other.Seat == seat) return true;
  const auto held = held_.find(seat);
  return held != held_.end() && held->second.Token != token;
}

// Tries the seat held for this token, then a free seat with the player's name, then any free seat
// if the config opens them. If none fits, Seat stays 0 and the player watches; Publish tries again
// at each new snapshot.
void THostSession::Bind(int connection, TPlayer& p) {
  (void)connection;
  if (p.Seat != 0) return;
  for (const auto& [seat, held] : held_)
    if (held.Token == p.Token) {
      p.Seat = seat;
      // The function returns soon after the erase, because the loop cannot go on from an erased
      // entry. The seat is copied to the player first.
      held_.erase(seat);
      if (OnReturn) OnReturn(p.Seat);
      return;
    }
  // A held seat is given back even with no game running, but the search by name or free seat needs
  // the game's players.
  if (g.NoGame) return;
  auto free = [&](int s) {
    return g.Players[s].IsHuman && !g.Players[s].Bankrupt && !SeatTaken(s, p.Token);
  };
  for (int s = 1; s <= g.PlayerCount; ++s)
    if (free(s) && SameName(g.Players[s].Name.Str(), p.Name)) {
      p.Seat = s;
      return;
    }
  if (config_.OpenSeats)
    for (int s = 1; s <= g.PlayerCount; ++s)
      if (free(s)) {
        p.Seat = s;
        return;
      }
}

// Sends last_ and not the live game, so the slots match the number seq_ they go out under. Setting
// Sent lets the next Publish continue with a delta.
void THostSession::SendWhole(int connection, TPlayer& p) {
  TState s;
  s.Seq = seq_;
  s.Whole = true;
  s.Slots = last_;
  send_(connection, Encode(s));
  p.Sent = seq_;
}

// A bucket that refills with time up to Burst and pays 1 for each call. With PerSecond at 5, a
// call 400 ms after the last adds 2 before paying. A refused call keeps the fraction gathered so
// far, so waiting still helps.
bool THostSession::Allow(TPlayer& p, int64_t now) {
  if (p.Refilled == 0) p.Refilled = now;
  p.Allowance = std::min<double>(config_.Burst, p.Allowance + double(now - p.Refilled) * config_.PerSecond / 1000.0);
  p.Refilled = now;
  if (p.Allowance < 1) return false;
  p.Allowance -= 1;
  return true;
}

void THostSession::Request(int connection, TPlayer& p, const TRequest& m, int64_t now) {
  if (!Allow(p, now)) return Refusal(connection, p, m.Seq, "rate", RefusalWords(g, TWhyNot::TooFast));
  // Request numbers must rise on a connection: after 5, another 5 or a 4 is stale. A number is
  // used up even if a later check refuses the request, so a repeat cannot be applied twice.
  if (m.Seq <= p.LastRequest)
    return Refusal(connection, p, m.Seq, "stale", "request " + std::to_string(m.Seq) + " came before");
  p.LastRequest = m.Seq;
  // The partner of a waiting trade is not the current player, so this must come before
  // RequestProblem, which would refuse the answer as out of turn.
  if (proposal_ != 0 && p.Seat == proposal_) {
    if (!Answer(m.Hits)) Refusal(connection, p, m.Seq, "offered", RefusalWords(g, TWhyNot::AnswerDue));
    return;
  }
  // A computer's offer waits for one person's answer: that person's OK or
  // Cancel (or their answer controls) answer it, nothing else and nobody
  // else.
  if (const int partner = ComputerOfferTo(); partner != 0) {
    if (p.Seat != partner)
      return Refusal(connection, p, m.Seq, p.Seat == 0 ? "seat" : "turn",
                     RefusalWords(g, TWhyNot::WaitsForAnswer, -1, partner));
    if (m.BasedOn < epoch_ || m.BasedOn > seq_)
      return Refusal(connection, p, m.Seq, "stale",
                     "made on snapshot " + std::to_string(m.BasedOn) + ", the board changed at " +
                         std::to_string(epoch_));
    for (const TCommand& c : m.Hits) {
      const bool answer = c.Control == TControl::ProposalAccept || c.Control == TControl::ProposalDecline ||
                          c.Control == TControl::TradeOk || c.Control == TControl::TradeCancel;
      // Only the answering control is passed on; the other hits of the request are dropped.
      if (answer && c.Value == 0 && c.Side == 0) {
        ApplyFor(connection, p, m.Seq, {&c, 1});
        return;
      }
    }
    return Refusal(connection, p, m.Seq, "offered", RefusalWords(g, TWhyNot::AnswerDue));
  }
  if (const TProblem problem = RequestProblem(g, p.Seat, m.Hits))
    return Refusal(connection, p, m.Seq, problem.Kind, problem.Text);
  // The request must rest on a snapshot from epoch_ up to seq_. With epoch_ at 40 and seq_ at 43,
  // 40 to 43 pass, 39 was made before the presses changed, and 44 has not been sent. The turn is
  // checked first, so a player out of turn hears that instead.
  if (m.BasedOn < epoch_ || m.BasedOn > seq_)
    return Refusal(connection, p, m.Seq, "stale",
                   "made on snapshot " + std::to_string(m.BasedOn) + ", the board changed at " +
                       std::to_string(epoch_));
  if (const TProblem problem = OfferProblem(g, m.Hits))
    return Refusal(connection, p, m.Seq, problem.Kind, problem.Text);
  if (HoldForPartner(m.Hits)) {
    // A TradeOk that starts the wait, or repeats it, is held without a refusal. Other controls
    // pressed during the wait are told whose answer is due.
    if (proposal_ != 0 && m.Hits.front().Control != TControl::TradeOk)
      Refusal(connection, p, m.Seq, "offered", RefusalWords(g, TWhyNot::WaitsForAnswer, -1, proposal_));
    return;
  }
  ApplyFor(connection, p, m.Seq, m.Hits);
}

// While applying_ is set, OnEvent catches the first Refused event the rules emit. It is read right
// after apply_ returns, so apply_ has to carry out the hits before returning. The refusal goes out
// ahead of the snapshot.
void THostSession::ApplyFor(int connection, TPlayer& p, uint32_t seq, std::span<const TCommand> hits) {
  applying_ = true;
  ruleRefusal_.clear();
  apply_(hits);
  applying_ = false;
  if (!ruleRefusal_.empty()) Refusal(connection, p, seq, "rules", ruleRefusal_);
  Publish();
}

// Only the first refusal of a request is kept, and those emitted outside ApplyFor are ignored.
void THostSession::OnEvent(const TGameEvent& event) {
  if (applying_ && event.Kind == TEventKind::Refused && ruleRefusal_.empty()) ruleRefusal_ = DescribeEvent(g, event);
}

// True means that the hits must not be applied now. Leaving the trade screen drops a waiting
// proposal, so an old one cannot hold up later presses.
bool THostSession::HoldForPartner(std::span<const TCommand> hits) {
  if (g.ScreenState != kTradeScreen || hits.empty()) {
    SetProposal(0);
    return false;
  }
  const int partner = g.TradeOffer.Side[1].Player;
  const bool people = partner >= 1 && partner <= 4 && partner != g.CurrentPlayer && g.Players[partner].IsHuman;
  if (proposal_ != 0) {
    for (const TCommand& c : hits)
      if (c.Control == TControl::TradeCancel) {
        SetProposal(0);  // withdrawn: the screen closes as a Cancel closes it
        return false;
      }
    return true;
  }
  // The wait applies only if at least one of the two people is remote; two people at the host
  // settle their trade directly.
  for (const TCommand& c : hits)
    if (c.Control == TControl::TradeOk && people && (SeatIsRemote(partner) || SeatIsRemote(g.CurrentPlayer))) {
      if (Log) Log("a trade waits for the answer of seat " + std::to_string(partner));
      SetProposal(partner);
      return true;
    }
  return false;
}

// Zero means that no trade waits. Joined players are told only when the value changes.
void THostSession::SetProposal(int partner) {
  if (proposal_ == partner) return;
  proposal_ = partner;
  for (auto& [connection, p] : players_)
    if (p.Joined) send_(connection, Encode(TProposal{partner}));
}

// The partner's answer: OK settles the trade as the proposer's OK would,
// Cancel declines and leaves the offer to its proposer.
bool THostSession::AnswerHere(std::span<const TCommand> hits) {
  // For a partner who sits at the host. A remote partner's answer comes in through Request
  // instead.
  return proposal_ != 0 && !SeatIsRemote(proposal_) && Answer(hits);
}

// The first OK or Cancel among the hits decides. False means there was no answer, which Request
// turns into AnswerDue. The log line precedes SetProposal(0), which wipes the seat it names.
bool THostSession::Answer(std::span<const TCommand> hits) {
  if (g.ScreenState != kTradeScreen) {
    SetProposal(0);
    return false;
  }
  for (const TCommand& c : hits) {
    if (c.Control == TControl::TradeOk) {
      if (Log) Log("seat " + std::to_string(proposal_) + " accepts the trade");
      SetProposal(0);
      const TCommand ok{TControl::TradeOk};
      apply_({&ok, 1});
      Publish();
      return true;
    }
    if (c.Control == TControl::TradeCancel) {
      if (Log) Log("seat " + std::to_string(proposal_) + " declines the trade");
      SetProposal(0);
      Publish();
      return true;
    }
  }
  return false;
}

// Answers one message and leaves the player connected. Sequence number 0 is used where the message
// was not a request.
void THostSession::Refusal(int connection, TPlayer& p, uint32_t seq, const std::string& kind,
                           const std::string& text) {
  ++Refused;
  LastRefusal = kind + ": " + text;
  if (Log) Log("refused request " + std::to_string(seq) + " of " + p.Name + " (seat " + std::to_string(p.Seat) + "): " + LastRefusal);
  send_(connection, Encode(TRefusal{seq, kind, text}));
}

namespace {

bool SameSample(const TStatsSample& a, const TStatsSample& b) {
  return a.Turn == b.Turn && a.Cash == b.Cash && a.Worth == b.Worth;
}

// Lays the totals out as one list so that a single comparison shows whether they changed. A total
// missing from this list would not cause a message by itself.
std::vector<int64_t> Totals(const TGameStats& s) {
  std::vector<int64_t> t{s.Turns, s.Winner};
  for (int p = 1; p <= 4; ++p) {
    const TPlayerStats& ps = s.Players[size_t(p)];
    t.insert(t.end(), {ps.RentPaid, ps.RentReceived, ps.Laps});
    t.insert(t.end(), ps.SquareRent.begin(), ps.SquareRent.end());
  }
  return t;
}

// Pieces of a long log or sample list: well within a host's message.
constexpr size_t kLogBytesPerMessage = 64 * 1024;
constexpr size_t kSamplesPerMessage = 1000;

}  // namespace

// The new lines, anew after a clear (or when more came than are kept), in
// pieces; then the totals when they changed and the new samples, anew
// when the list is not the one sent (a new game, or thinned).
void THostSession::SendRecord(int connection, TPlayer& p) {
  if (recordLog_) {
    const TGameLog& log = *recordLog_;
    const std::vector<std::string>& lines = log.Lines();
    bool reset = p.LogClears != log.Clears();
    // The difference is the number of lines not yet sent: revision 120 against 115 sends the last
    // 5. If the log's count is behind the player's, the unsigned result is huge and the test below
    // starts anew.
    uint64_t fresh = log.Revision() - p.LogRevision;
    if (reset || fresh > lines.size()) {
      reset = true;
      fresh = lines.size();
    }
    size_t at = lines.size() - size_t(fresh);
    // The test of reset lets one message through even when the log is empty, so that the player's
    // copy is cleared too.
    while (reset || at < lines.size()) {
      TLogLines m{reset, {}};
      size_t bytes = 0;
      for (; at < lines.size() && bytes < kLogBytesPerMessage && m.Lines.size() < TGameLog::kKeep; ++at) {
        // Each line is counted at three times its length plus one, so a message closes after
        // roughly 21,800 bytes of text. The limit is tested before a line is added, so the last
        // one may exceed it.
        bytes += lines[at].size() * 3 + 1;
        m.Lines.push_back(lines[at]);
      }
      send_(connection, Encode(m));
      reset = false;
    }
    p.LogClears = log.Clears();
    p.LogRevision = log.Revision();
  }
  if (recordStats_) {
    const TGameStats& stats = *recordStats_;
    const std::vector<TStatsSample>& samples = stats.Samples;
    std::vector<int64_t> totals = Totals(stats);
    // Starts anew if nothing was sent yet, if the list has shrunk, or if the last sample sent is
    // no longer in its place. The size is tested before the index, which would otherwise run past
    // the end of a thinned list.
    bool reset = p.TotalsSent.empty() || p.SamplesSent > samples.size() ||
                 (p.SamplesSent > 0 && !SameSample(samples[p.SamplesSent - 1], p.LastSample));
    size_t at = reset ? 0 : p.SamplesSent;
    if (!reset && at == samples.size() && totals == p.TotalsSent) return;
    // Runs once for changed totals even without new samples, and storing the totals ends that
    // case. 2,500 new samples go out as 1,000, 1,000 and 500.
    while (reset || at < samples.size() || totals != p.TotalsSent) {
      TStatsPart m;
      m.Reset = reset;
      m.Turns = stats.Turns;
      m.Winner = stats.Winner;
      m.Players = stats.Players;
      const size_t end = std::min(samples.size(), at + kSamplesPerMessage);
      m.Samples.assign(samples.begin() + ptrdiff_t(at), samples.begin() + ptrdiff_t(end));
      at = end;
      send_(connection, Encode(m));
      reset = false;
      p.TotalsSent = totals;
    }
    p.SamplesSent = samples.size();
    if (!samples.empty()) p.LastSample = samples.back();
  }
}

// Gives the seat a computer's offer waits for, or 0 unless the offer is active, a game is on and
// the trade screen is shown.
int THostSession::ComputerOfferTo() const {
  const TPendingProposal& offer = PendingProposal(g);
  const int partner = offer.Offer.Side[1].Player;
  return offer.Active && !g.NoGame && g.ScreenState == kTradeScreen && partner >= 1 && partner <= 4 ? partner : 0;
}

// After the snapshot that shows the offer (or its end), so that a player's
// trade screen shows it on the offer it belongs to.
void THostSession::TellComputerOffer() {
  const int now = ComputerOfferTo();
  if (now == computerOffer_) return;
  computerOffer_ = now;
  for (auto& [connection, p] : players_)
    if (p.Joined) send_(connection, Encode(TComputerOffer{now}));
}

// Asking uses up the change: a second call gives false. Publish therefore calls it once and keeps
// the result for whichever path it takes.
bool THostSession::RecordChanged() {
  const std::array<uint64_t, 3> now{recordLog_ ? recordLog_->Revision() : 0, recordLog_ ? recordLog_->Clears() : 0,
                                    recordStats_ ? recordStats_->Revision : 0};
  if (now == recordSeen_) return false;
  recordSeen_ = now;
  return true;
}

// Call it after anything that may have changed the game. An unchanged board gets no new number,
// though log lines and a computer's offer still go out. The very first call always makes a
// snapshot, even if nothing differs.
void THostSession::Publish() {
  TSlots now = TakeSnapshot(g, g.Timers());
  const bool record = RecordChanged();
  if (seq_ > 0 && now == last_) {
    // The log may grow without a change on the board (a computer's reasons).
    for (auto& [connection, p] : players_)
      if (p.Joined && record) SendRecord(connection, p);
    TellComputerOffer();
    return;
  }
  const std::vector<TChange> changes = Diff(last_, now);
  ++seq_;
  const std::string key = DecisionKey(g);
  // The epoch moves only when the key changes. If snapshot 41 alters just an amount of money,
  // requests based on 40 stay valid; if the current player changes, they become stale.
  if (key != lastKey_) {
    epoch_ = seq_;
    lastKey_ = key;
  }
  if (!g.NoGame && g.CurrentPlayer != lastCurrent_ && lastCurrent_ != 0) ++Turns;
  lastCurrent_ = g.NoGame ? 0 : g.CurrentPlayer;
  prints_.emplace_back(seq_, Fingerprint(now));
  if (prints_.size() > kPrintsKept) prints_.pop_front();
  // The old slots are needed for Diff above and the new ones for SendWhole below, so last_ is
  // replaced exactly between the two.
  last_ = std::move(now);
  TState delta;
  delta.Seq = seq_;
  delta.Whole = false;
  delta.Changes = changes;
  const std::string deltaText = Encode(delta);
  for (auto& [connection, p] : players_) {
    if (!p.Joined) continue;
    // A watcher may find a seat now, for instance once a game has begun, and is then welcomed a
    // second time with the seat's number.
    if (p.Seat == 0) {
      Bind(connection, p);
      if (p.Seat != 0) send_(connection, Encode(TWelcome{p.Seat, p.Token}));
    }
    // A delta fits only on the snapshot directly before it: number 42 goes to players last sent
    // 41, and the others get the whole.
    if (p.Sent + 1 == seq_) {
      send_(connection, deltaText);
      p.Sent = seq_;
    } else {
      SendWhole(connection, p);
    }
    if (record) SendRecord(connection, p);
  }
  TellComputerOffer();
}

void THostSession::Disconnected(int connection, int64_t now) {
  const auto it = players_.find(connection);
  if (it == players_.end()) return;
  // Copied because the entry is erased before its seat, token and name are used.
  const TPlayer p = it->second;
  players_.erase(it);
  if (!p.Joined) return;
  if (Log) Log(p.Name + " left seat " + std::to_string(p.Seat));
  if (p.Seat != 0 && (p.Seat == proposal_ || p.Seat == g.CurrentPlayer)) SetProposal(0);  // no answer comes
  if (p.Seat != 0) {
    // The seat is kept for this token until the grace time is over. Watchers have no seat to keep
    // and leave at once.
    held_[p.Seat] = {p.Token, now + config_.GraceMs};
    if (OnDrop) OnDrop(p.Seat);
  }
}

void THostSession::Tick(int64_t now) {
  for (auto it = held_.begin(); it != held_.end();) {
    // A hold ends once now reaches Until. The seat number is copied and the iterator moved on by
    // the erase before OnSeatFree runs.
    if (it->second.Until > now) {
      ++it;
      continue;
    }
    const int seat = it->first;
    it = held_.erase(it);
    if (Log) Log("seat " + std::to_string(seat) + " is no longer held");
    if (OnSeatFree) OnSeatFree(seat);
  }
}

std::vector<std::pair<int, int64_t>> THostSession::HeldSeats() const {
  std::vector<std::pair<int, int64_t>> seats;
  for (const auto& [seat, held] : held_) seats.emplace_back(seat, held.Until);
  return seats;
}

// A held seat still counts as remote, so its player's absence does not turn the seat into one at
// the host.
bool THostSession::SeatIsRemote(int seat) const {
  if (held_.count(seat)) return true;
  for (const auto& [c, p] : players_)
    if (p.Joined && p.Seat == seat) return true;
  return false;
}

int THostSession::JoinedCount() const {
  int n = 0;
  for (const auto& [c, p] : players_) n += p.Joined ? 1 : 0;
  return n;
}

TClientSession::TClientSession(TGame& game, TClientConfig config, TSend send)
    : g(game), config_(std::move(config)), send_(std::move(send)) {
  Token = config_.Token;
}

// Sends the member Token, which each welcome overwrites, so after a drop the client shows the
// token the host last gave it and can get its held seat back.
void TClientSession::Connected() {
  send_(Encode(THello{config_.Protocol, config_.GameVersion, config_.Name, config_.Password, Token, config_.Schema}));
}

void TClientSession::Received(std::string_view text) {
  const std::optional<TMessage> m = Decode(text);
  if (!m) return;  // nothing a host sends is worth more than the next snapshot
  if (const auto* w = std::get_if<TWelcome>(&*m)) {
    Joined = true;
    Seat = w->Seat;
    Token = w->Token;
    return;
  }
  if (const auto* r = std::get_if<TRefuse>(&*m)) {
    Joined = false;
    Error = r->Text;
    if (OnRefused) OnRefused(Error);
    return;
  }
  if (const auto* r = std::get_if<TProposal>(&*m)) {
    Proposal = r->Partner;
    if (OnProposal) OnProposal(Proposal);
    return;
  }
  if (const auto* r = std::get_if<TComputerOffer>(&*m)) {
    // The trade screen shows the offer just applied as the one waiting.
    if (r->Partner != 0) OpenProposal(g, g.TradeOffer);
    else ResetProposal(g);
    Proposal = r->Partner;
    if (OnProposal) OnProposal(Proposal);
    return;
  }
  // The client stays joined after this message, unlike after a TRefuse. Both callbacks run: one
  // with the joined text, the other with kind and text apart.
  if (const auto* r = std::get_if<TRefusal>(&*m)) {
    ++Refusals;
    LastRefusal = r->Kind + ": " + r->Text;
    LastRefusalKind = r->Kind;
    if (OnRefused) OnRefused(LastRefusal);
    if (OnRequestRefused) OnRequestRefused(r->Kind, r->Text);
    return;
  }
  if (const auto* r = std::get_if<TLogLines>(&*m)) {
    if (!RecordLog) return;
    if (r->Reset) RecordLog->Clear();
    for (const std::string& line : r->Lines) RecordLog->Add(line);
    return;
  }
  if (const auto* r = std::get_if<TStatsPart>(&*m)) {
    if (!RecordStats) return;
    TGameStats& s = *RecordStats;
    // Reset clears only the samples; the totals are replaced with each part, and the samples of
    // later parts are appended in the order they arrive.
    if (r->Reset) s.Samples.clear();
    s.Turns = r->Turns;
    s.Winner = r->Winner;
    s.Players = r->Players;
    s.Samples.insert(s.Samples.end(), r->Samples.begin(), r->Samples.end());
    // As many as the host keeps: a host that sends more gets its newest kept.
    if (s.Samples.size() > TGameStats::kKeep)
      s.Samples.erase(s.Samples.begin(), s.Samples.end() - ptrdiff_t(TGameStats::kKeep));
    ++s.Revision;
    return;
  }
  if (const auto* s = std::get_if<TState>(&*m)) {
    if (s->Whole) {
      askedLatest_ = false;
      return Apply(s->Slots, s->Seq);
    }
    // The changes are patched into a copy, so a patch that fails halfway leaves base_ as it was.
    TSlots next = base_;
    // With Applied at 41 only number 42 fits. A gap is answered by asking for a whole snapshot,
    // and only once until one arrives, since the host charges each such question to the player's
    // allowance.
    if (s->Seq != Applied + 1 || base_.empty() || !Patch(next, s->Changes)) {
      ++Gaps;
      if (!askedLatest_) send_(Encode(TLatest{}));
      askedLatest_ = true;
      return;
    }
    return Apply(next, s->Seq);
  }
}

void TClientSession::Apply(const TSlots& slots, uint32_t seq) {
  // After a failure base_ and Applied stay as they were, so the next delta no longer follows on
  // and makes the client ask for a whole snapshot.
  if (!ApplySnapshot(slots, g, g.Timers()).empty()) {
    ++Gaps;
    return;
  }
  base_ = slots;
  Applied = seq;
  ++Snapshots;
  // The fingerprint is taken from the game as read back, not from the slots received, so the
  // host's comparison covers what applying them really produced.
  send_(Encode(TAck{seq, Fingerprint(TakeSnapshot(g, g.Timers()))}));
  if (OnApplied) OnApplied();
}

// Does nothing before the welcome. The number rises with each request, as the host's check
// demands, BasedOn names the snapshot the player was looking at, and hits beyond kMaxHits are cut
// off.
void TClientSession::Request(std::span<const TCommand> hits) {
  if (!Joined || hits.empty()) return;
  TRequest r;
  r.Seq = ++requestSeq_;
  r.BasedOn = Applied;
  r.Hits.assign(hits.begin(), hits.begin() + std::min(hits.size(), kMaxHits));
  send_(Encode(r));
}

}  // namespace net

namespace net {

// The largest distance of any joined player behind the newest snapshot: with seq_ at 50 and
// acknowledgements of 47 and 44 it is 6. With nobody joined it is 0.
uint32_t THostSession::Lag() const {
  uint32_t lag = 0;
  for (const auto& [c, p] : players_)
    if (p.Joined) lag = std::max(lag, seq_ - p.Acked);
  return lag;
}

}  // namespace net
