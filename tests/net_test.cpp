// Network play without sockets: the message codec, snapshots of the field
// list, the checks on a player's request, and each end of a session fed
// with messages by hand (one game state per process, so the host and a
// player are tested apart).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/clock.h"
#include "net/check.h"
#include "net/schema.h"
#include "net/session.h"
#include "trade/proposal.h"
#include "net/snapshot.h"
#include "net/wire.h"

namespace {

using namespace net;

// Looks a slot up by its path in SlotInfos, whose order is also the order of a TSlots list, so the
// result indexes a snapshot directly. An unknown path marks the test as failed and yields 0, so
// the caller runs on with the first slot.
size_t SlotOf(const std::string& path) {
  for (size_t i = 0; i < SlotInfos().size(); ++i)
    if (SlotInfos()[i].Path == path) return i;
  // ADD_FAILURE rather than a FAIL or ASSERT: the fatal forms return without a value and do not
  // compile in a function that returns size_t.
  ADD_FAILURE() << path;
  return 0;
}

// A game of two people on the board, seat 1 to throw.
class NetFixture : public ::testing::Test {
 protected:
  // The game state is global to the process, so each test starts from a reset and then sets what
  // the checks read: names, money, tokens, the screen and whose turn it is. The tests lean on
  // these values: "Ann" and "Bob" decide which seat a joining name gets and appear in the expected
  // refusals.
  void SetUp() override {
    ResetGame();
    // The services get the address of the fixture's own clock, so a timer switched on through
    // clock_ is what Timers() reports in a snapshot.
    InstallServices(TServices{&clock_});
    PlayerCount = 2;
    Players[1].Name = "Ann";
    Players[2].Name = "Bob";
    Players[1].Money = Players[2].Money = 1500;
    Players[1].Token = 1;
    Players[2].Token = 2;
    // A running game on the board screen with seat 1 to move is what makes a throw by seat 1
    // acceptable; cases that need another screen set it themselves.
    NoGame = false;
    ScreenState = kBoardScreen;
    CurrentPlayer = 1;
  }
  void TearDown() override { ResetGame(); }
  TVirtualClock clock_;
};

// --- the codec ---

TEST(NetWire, EveryMessageComesBackAsSent) {
  // This test has no fixture, so it resets the global state itself before taking a snapshot of it.
  ResetGame();
  const TSlots snapshot = TakeSnapshot(G, Timers());
  // The values strain the format on purpose: empty strings, blanks and percent signs inside words,
  // negative numbers, a 64-bit fingerprint with its top bit set, and the last valid slot index of
  // a snapshot.
  const std::vector<TMessage> messages = {
      THello{1, "0.1", "Ann Lee", "", "", ""},
      THello{7, "0.1", "%x 100", "p w", "0123456789abcdef", "00ff00ff00ff00ff"},
      TWelcome{3, "0123456789abcdef"},
      TRefuse{"wrong password"},
      TState{9, true, snapshot, {}},
      TState{10, false, {}, {{uint32_t(SlotOf("ParkingPot")), {250, ""}}, {uint32_t(snapshot.size() - 1), {1, ""}}}},
      TLatest{},
      TRequest{4, 9, {{TControl::TradeMoney, 500, 2}, {TControl::Square, -1, 0}, {TControl::TradeTakeBack, 0, 0}}},
      TRefusal{4, "turn", "it is not seat 2's turn"},
      TAck{10, 0xFEDCBA9876543210ull},
      TComputerOffer{2},
      TLogLines{true, {"Ann throws 3 and 4", "", "100% sure"}},
      TStatsPart{false, 12, 2, {}, {TStatsSample{3, {0, 1500, -20, 0, 0}, {0, 1800, 40, 0, 0}}}},
  };
  for (const TMessage& m : messages) {
    const std::string text = Encode(m);
    // The whole snapshot is the case that matters here: if the slot list outgrows kMaxHostMessage,
    // a joining player could not be sent the board in one message.
    EXPECT_LE(text.size(), kMaxHostMessage);
    const auto back = Decode(text);
    // Fatal, because the next step dereferences the optional.
    ASSERT_TRUE(back) << text;
    // Messages are compared by encoding them again. That alone would not notice a field that
    // Encode leaves out, since both texts would lack it; the direct checks on the name and
    // password below cover two fields that need escaping.
    EXPECT_EQ(Encode(*back), text);
  }
  // Names with blanks and escapes arrive whole.
  const auto hello = Decode(Encode(messages[1]));
  EXPECT_EQ(std::get<THello>(*hello).Name, "%x 100");
  EXPECT_EQ(std::get<THello>(*hello).Password, "p w");
}

// The codec accepts one spelling per message, so a needless escape or a doubled blank is as wrong
// as a missing word. In "request 1 0 1 11 0" the words are number 1, based on board 0, one
// control, control 11 and value 0; the side is missing, so the whole message is rejected.
TEST(NetWire, AnythingOffTheGrammarIsMalformed) {
  for (const char* text : {
           "", "hello", "hello 1 0.1 Ann %- %- extra", "hello x 0.1 Ann %- %-",
           "hello 3 0.1 Ann %- %- 00FF00FF00FF00FF",  // a fingerprint in upper case
           "hello 3 0.1 Ann %- %- 00ff00ff", "hello 3 0.1 Ann %- %- 00ff00ff00ff00ff x",
           "welcome 5 tok",                       // no seat 5
           "request 1 0 0",                       // no controls
           "request 1 0 9 " ,                     // a blank at the end
           "request 1 0 1 3  0 0",                // two blanks
           "request 1 0 1 99 0 0",                // no control 99
           "request 1 0 1 11 0",                  // a word short
           "request -1 0 1 11 0 0",               // a negative number
           "request 1 0 1 11 0 99999999999",      // beyond 32 bits
           "refuse a%2",                          // a cut escape
           "refuse %41",                          // a plain letter escaped
           "refuse %0a",                          // lower-case hex
           "refuse \x01",                         // a control character
           "ack 1 xyz", "ack 1 12345678901234567", "whole 1 1 0", "changes 1 1 999999 0",
           "log 2 0", "log 0 2 one",              // no reset 2, a line short
           "stats 1 0 -1 0",                      // no players' totals
           "launch /bin/sh"}) {
    // Not fatal, so one text that slips through does not hide the others; the failure prints the
    // text itself.
    EXPECT_FALSE(Decode(text)) << text;
  }
}

// --- snapshots ---

TEST_F(NetFixture, SnapshotsLeaveHiddenFactsHomeAndCarryTheRest) {
  // Two checks guard the hidden facts. This one searches the slot table for their names; the one
  // below changes the facts and expects an equal snapshot, which would also catch one sent under
  // another path.
  for (const TSlotInfo& info : SlotInfos()) {
    EXPECT_EQ(info.Path.find("Used"), std::string::npos) << info.Path;
    EXPECT_EQ(info.Path.find("Reserve"), std::string::npos) << info.Path;
    EXPECT_EQ(info.Path.find("AppDir"), std::string::npos) << info.Path;
  }
  const TSlots before = TakeSnapshot(G, Timers());
  ChanceDeck.Used[3] = true;
  Players[2].Reserve = 400;
  AppDir = "/somewhere/private";
  EXPECT_EQ(TakeSnapshot(G, Timers()), before);
  Players[2].Money = 1499;
  Squares[5].Owner = 2;
  clock_.SetEnabled(TimerId::Timer_Propose, true);
  // Diff lists just the slots that differ: one for the money, one for the owner and one for the
  // timer. The deck, the reserve and the folder are still changed at this point and add nothing to
  // the count.
  EXPECT_EQ(Diff(before, TakeSnapshot(G, Timers())).size(), 3u);
}

// Sends the state through TSlots into a second, separate TGameState and timer table. Taking the
// snapshot again from there must give the same slots, so reading and writing a slot have to be
// exact inverses.
TEST_F(NetFixture, ASnapshotAppliedElsewhereGivesTheSameSnapshot) {
  Squares[12].Owner = 2;
  Squares[12].OwnerName = "Bob";
  TradeOffer.Side[0].Count = 2;
  // 39 is the highest square a trade slot can hold; the next test shows 40 being refused.
  TradeOffer.Side[0].Squares[1] = 39;
  clock_.SetEnabled(TimerId::Timer_Mortgage, true);
  const TSlots sent = TakeSnapshot(G, Timers());
  TGameState there{};
  there.AppDir = "mine";
  TTimerTable timers;
  // An empty string means the snapshot was applied; otherwise the string holds the reason it was
  // not.
  EXPECT_EQ(ApplySnapshot(sent, there, timers), "");
  EXPECT_EQ(TakeSnapshot(there, timers), sent);
  EXPECT_EQ(Fingerprint(TakeSnapshot(there, timers)), Fingerprint(sent));
  EXPECT_EQ(there.AppDir, "mine");  // what stays home is not touched
  EXPECT_TRUE(timers.Enabled(TimerId::Timer_Mortgage));
}

// ApplySnapshot must check every slot before it writes any, or a bad message would leave a player
// with a board that is half old and half new.
TEST_F(NetFixture, ASnapshotWithAValueItCannotHoldIsNotAppliedAtAll) {
  const TSlots good = TakeSnapshot(G, Timers());
  // Each case spoils one slot of a good snapshot. A slot carries a number and a text, and both are
  // checked: "ElevenChars" is one character over the ten a name may have, and "text" sits in a
  // slot that holds a number.
  const struct {
    const char* path;
    TSlot value;
  } cases[] = {
      {"TradeOffer.Side[0].Count", {11, ""}},       // would index past the list
      {"TradeOffer.Side[1].Squares[0]", {40, ""}},  // no square 40
      {"Players[1].Token", {7, ""}},
      {"CurrentPlayer", {0, ""}},
      {"Players[2].Name", {0, "ElevenChars"}},
      {"Squares[0].Houses", {0, "text"}},
  };
  for (const auto& c : cases) {
    TSlots bad = good;
    bad[SlotOf(c.path)] = c.value;
    TGameState there{};
    TTimerTable timers;
    EXPECT_NE(ApplySnapshot(bad, there, timers), "") << c.path;
    // A fresh TGameState has 4 players while the snapshot carries 2, so reading 2 here would mean
    // that slots were written before the bad one was found.
    EXPECT_EQ(there.PlayerCount, 4) << c.path;  // untouched
  }
  // A list one slot short is refused too: slots are matched by position, so the count has to agree
  // exactly.
  TSlots shorter = good;
  shorter.pop_back();
  TGameState there{};
  TTimerTable timers;
  EXPECT_NE(ApplySnapshot(shorter, there, timers), "");
}

// The lists differ at index 1 (2 against 3) and index 2 ("x" against "y"), and patching those two
// slots turns a into b.
TEST(NetSnapshot, ChangesPatchTheirBaseOrNothing) {
  const TSlots a = {{1, ""}, {2, ""}, {0, "x"}}, b = {{1, ""}, {3, ""}, {0, "y"}};
  TSlots patched = a;
  ASSERT_TRUE(Patch(patched, Diff(a, b)));
  EXPECT_EQ(patched, b);
  // The list has indexes 0 to 2, so index 3 is one past the end. Patch returns false and leaves
  // the list as it was.
  EXPECT_FALSE(Patch(patched, {{3, {9, ""}}}));
  EXPECT_EQ(patched, b);
}

// --- requests ---

TEST_F(NetFixture, RequestsAreCheckedAgainstSeatTurnAndTheButtons) {
  const TCommand dice{TControl::Dice}, next{TControl::EndTurn};
  // What a player is shown is the game's own words; the rest only a tampered
  // or late request meets.
  const struct {
    int seat;
    // One click can carry several controls, which is why the checks take a list.
    std::vector<TCommand> hits;
    const char* kind;  // "" : carried out
    const char* says = "";
  } cases[] = {
      {1, {dice}, ""},
      {2, {dice}, "turn", "It is Ann's turn"},
      {0, {dice}, "seat", "You are watching: no seat is yours to play"},
      {1, {next}, "offered", "Ann throws the dice first (Space)"},  // not offered before the throw
      {1, {{TControl::Options}}, "host", "Only the host starts, loads, saves or ends a game"},
      {1, {{TControl::TitleLoad}}, "host"},
      {1, {{TControl::Dice, 1}}, "malformed"},
      {1, {{TControl::Square, 40}}, "malformed"},
      {1, {{TControl::TradeMoney, 300, 1}}, "malformed"},
      {1, {{TControl::TradeMoney, 500, 3}}, "malformed"},
      {1, {{TControl::TradePartner, 0}}, "malformed"},  // the arrows step by -1 or +1
      {1, {dice, {TControl::TradeOk}}, "malformed"},  // two screens in one click
      {1, {{TControl::TradeOk}}, "stale"},             // the trade screen is not shown
      {1, {{TControl::Square, 5}}, ""},
  };
  // RequestProblem runs first and OfferProblem only if it found nothing, so a press that fails
  // both is reported by the first. That is why seat 2's throw reads "turn". A TProblem counts as
  // true when there is a problem. Neither check carries the press out, so the cases do not affect
  // one another.
  for (const auto& c : cases) {
    TProblem p = RequestProblem(G, c.seat, c.hits);
    if (!p) p = OfferProblem(G, c.hits);
    EXPECT_EQ(p.Kind, c.kind) << "seat " << c.seat << " control " << int(c.hits[0].Control);
    if (*c.says) {
      EXPECT_EQ(p.Text, c.says);
    }
  }
  // It is still seat 1's turn here, so the refusal comes from the seat being played by the
  // computer and not from the turn.
  Players[1].IsHuman = false;
  EXPECT_EQ(RequestProblem(G, 1, std::vector{dice}).Text, "The computer plays Ann's seat now");
  Players[1].IsHuman = true;
  ScreenState = kTradeScreen;
  // With Timer_Propose running the trade screen does not offer its OK, although the right screen
  // is shown, so the kind is "offered" and not "stale".
  clock_.SetEnabled(TimerId::Timer_Propose, true);
  EXPECT_EQ(OfferProblem(G, std::vector{TCommand{TControl::TradeOk}}).Kind, "offered");
}

// --- the host's end ---

class NetHost : public NetFixture {
 protected:
  // The game version has to be in config_ before Make builds the session, and it matches the
  // default that Hello sends.
  void SetUp() override {
    NetFixture::SetUp();
    config_.GameVersion = "1.0";
    Make();
  }
  // Builds a fresh session whose callbacks only write down what it does: texts per connection in
  // sent_, closed connections in closed_, accepted presses in applied_. A test that changes
  // config_ calls this again before the first Hello. The records are not cleared by it.
  void Make() {
    host_ = std::make_unique<THostSession>(G, 
        config_, [this](int c, const std::string& text) { sent_[c].push_back(text); },
        [this](int c) { closed_.push_back(c); },
        [this](std::span<const TCommand> hits) {
          // A press is recorded but never carried out, so the board stays as it is. Tests that
          // need a changed board alter the globals themselves and then call Publish.
          applied_.insert(applied_.end(), hits.begin(), hits.end());
          // This runs inside the Received call that brought the press, while the session still
          // knows which player it is serving.
          if (rulesSay_) host_->OnEvent(*rulesSay_);  // as the loop tells a press it refuses
        });
  }
  // Joins through the real codec. The defaults make a hello the host accepts when no password is
  // set, so a test names only what it wants to differ.
  void Hello(int c, const std::string& name, const std::string& token = "", const std::string& password = "",
             int protocol = kProtocolVersion, const std::string& game = "1.0",
             const std::string& schema = SchemaFingerprint()) {
    host_->Received(c, Encode(THello{protocol, game, name, password, token, schema}), now_);
  }
  // Returns the first welcome on a connection, so a test uses a new connection number for each
  // join. With none found the test fails and gets an empty welcome.
  TWelcome Welcome(int c) {
    for (const std::string& text : sent_[c])
      if (auto m = Decode(text); m && std::holds_alternative<TWelcome>(*m)) return std::get<TWelcome>(*m);
    ADD_FAILURE() << "no welcome to " << c;
    return {};
  }
  // Gives an empty string when nothing was sent, which Decode rejects as malformed.
  std::string Last(int c) { return sent_[c].empty() ? "" : sent_[c].back(); }
  // Sends one press. seq is the player's own count of requests, kept per connection, and basedOn
  // is the number of the board the player was looking at.
  void Ask(int c, uint32_t seq, TCommand command, uint32_t basedOn) {
    host_->Received(c, Encode(TRequest{seq, basedOn, {command}}), now_);
  }

  THostConfig config_;
  std::unique_ptr<THostSession> host_;
  std::map<int, std::vector<std::string>> sent_;
  std::vector<int> closed_;
  std::vector<TCommand> applied_;
  // When set, each accepted press is answered with this event, as if the rules had refused it.
  // Empty, the rules stay silent.
  std::optional<TGameEvent> rulesSay_;
  // Time in milliseconds, handed to the session with every call. It moves only when a test adds to
  // it, so rates and grace periods are tested without waiting.
  int64_t now_ = 1000;
};

TEST_F(NetHost, AJoinIsRefusedWithAClearReason) {
  config_.Password = "moon";
  Make();
  // Each case has one fault and is right in the rest, so the reason given can come from that fault
  // alone. The protocol number is written out, so raising it means changing these cases too.
  const struct {
    int protocol;
    const char* game;
    const char* password;
    const char* name;
    const char* says;
  } cases[] = {
      {4, "1.0", "moon", "Ann", "this host speaks network protocol 3, the joining game speaks 4"},
      {3, "0.9", "moon", "Ann", "this host runs Space Zelvoria 1.0, the joining game is 0.9"},
      {3, "1.0", "sun", "Ann", "wrong password"},
      {3, "1.0", "moon", "", "a name needs 1 to 10 printable characters"},
      {3, "1.0", "moon", "Annabellaxx", "a name needs 1 to 10 printable characters"},
  };
  // A refused connection is closed, so each case takes a new number.
  int c = 1;
  for (const auto& k : cases) {
    Hello(c, k.name, "", k.password, k.protocol, k.game);
    const auto m = Decode(Last(c));
    ASSERT_TRUE(m && std::holds_alternative<TRefuse>(*m)) << Last(c);
    // Searched for as a part, because a version refusal goes on after these words.
    EXPECT_NE(std::get<TRefuse>(*m).Text.find(k.says), std::string::npos) << std::get<TRefuse>(*m).Text;
    EXPECT_EQ(closed_.back(), c);
    ++c;
  }
  // After five cases c is 6, a connection that has not said hello. A request as its first message
  // closes it and reaches neither the checks on the turn nor the loop.
  host_->Received(c, Encode(TRequest{1, 0, {{TControl::Dice}}}), now_);  // before any hello
  EXPECT_EQ(closed_.back(), c);
  EXPECT_EQ(host_->JoinedCount(), 0);
  EXPECT_TRUE(applied_.empty());
}

// Tables that differ would misread each other's snapshots and requests: the
// join is refused with one sentence, the host's log and the player's error
// alike, naming both fingerprints.
TEST_F(NetHost, AJoinOfOtherRulesIsRefusedNamingBothFingerprints) {
  std::vector<std::string> logged;
  host_->Log = [&](const std::string& line) { logged.push_back(line); };
  // Refusals show the first 8 of the 16 hex digits, so 0123456789abcdef appears as 01234567.
  const std::string ours = SchemaFingerprint().substr(0, 8);
  const struct {
    const char* hello;  // as the joining game sends it
    std::string says;
  } cases[] = {
      {"hello 3 1.0 Ann %- %- 0123456789abcdef",
       "this host plays by rules " + ours +
           ", the joining game by 01234567: both need the same version of Space Zelvoria"},
      {"hello 3 1.0 Ann %- %- %-",
       "the joining game does not say which rules it plays by: both need the same version of Space Zelvoria"},
      // A build before the fingerprint.
      {"hello 2 1.0 Ann %- %-",
       "this host speaks network protocol 3, the joining game speaks 2: both need the same version of Space "
       "Zelvoria"},
  };
  int c = 1;
  for (const auto& k : cases) {
    // The hellos are fed as plain text because the third is the shorter protocol 2 form, without a
    // fingerprint word. It must still decode, or that player would get no clear reason. Its
    // refusal names the protocol, so that check comes before the one on the rules.
    host_->Received(c, k.hello, now_);
    EXPECT_EQ(closed_.back(), c);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find(k.says), std::string::npos) << logged.back();
    // A real player session reads the refusal, which proves that the sentence survives the codec.
    // The player's error must equal it exactly, while the host's log line may hold more around it.
    TClientSession player(G, {"1.0", "Ann", "", ""}, [](const std::string&) {});
    player.Received(Last(c));
    EXPECT_FALSE(player.Joined);
    EXPECT_EQ(player.Error, k.says);
    ++c;
  }
  EXPECT_EQ(host_->JoinedCount(), 0);
}

// Seats are matched by name without regard to case, so "ann" gets Ann's seat 1. A name that fits
// no seat joins as seat 0 and still receives the whole board.
TEST_F(NetHost, PlayersTakeTheirSeatsByNameAndOnlyTheirTurnIsApplied) {
  Hello(1, "ann");
  Hello(2, "Bob");
  Hello(3, "Eve");
  EXPECT_EQ(Welcome(1).Seat, 1);
  EXPECT_EQ(Welcome(2).Seat, 2);
  EXPECT_EQ(Welcome(3).Seat, 0);  // watches
  EXPECT_TRUE(std::get<TState>(*Decode(Last(3))).Whole);
  const uint32_t seen = host_->Seq();
  // All three ask on the current board, so the two refusals can only be about the turn and the
  // seat. Ann goes last to show that refused presses before hers do not block it.
  Ask(2, 1, {TControl::Dice}, seen);
  Ask(3, 1, {TControl::Dice}, seen);
  Ask(1, 1, {TControl::Dice}, seen);
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(std::get<TRefusal>(*Decode(Last(2))).Kind, "turn");
  EXPECT_EQ(std::get<TRefusal>(*Decode(sent_[3].back())).Kind, "seat");
  EXPECT_EQ(host_->Refused, 2);
}

// What the rules refuse of a player's press goes back to that player, in the
// rules' words; what they refuse of a press at the host's own screen does not.
TEST_F(NetHost, WhatTheRulesRefuseGoesBackToThePlayerWhoPressed) {
  // The refusal names the square, so the square needs a known name.
  Squares[6].Name = "Mars";
  Hello(1, "Ann");
  Hello(2, "Bob");
  rulesSay_ = TGameEvent{.Kind = TEventKind::Refused, .Player = 1, .Square = 6,
                         .Value = int32_t(TWhyNot::GroupBuilt)};
  // This press passes the session's own checks and is handed on; the refusal comes afterwards from
  // the event raised while it is being applied.
  Ask(1, 1, {TControl::Square, 6}, host_->Seq());
  const TRefusal said = std::get<TRefusal>(*Decode(Last(1)));
  EXPECT_EQ(said.Kind, "rules");
  EXPECT_EQ(said.Text, "Mars's group has buildings: sell them before it is mortgaged or traded");
  EXPECT_EQ(host_->Refused, 1);
  const size_t before = sent_[1].size() + sent_[2].size();
  // The same event again, now outside any request. Publish then gives the session a chance to send
  // something, and the count of messages must not move.
  host_->OnEvent(*rulesSay_);
  host_->Publish();
  EXPECT_EQ(sent_[1].size() + sent_[2].size(), before);
}

TEST_F(NetHost, RequestsMadeOnAnOldBoardOrSentTwiceAreStale) {
  Hello(1, "Ann");
  const uint32_t seen = host_->Seq();
  BBKocka.Enabled = false;  // what may be pressed changes at the host
  BBNext.Visible = BBNext.Enabled = true;
  // Publishing gives the changed buttons a new number, which leaves the one in seen behind.
  host_->Publish();
  Ask(1, 1, {TControl::EndTurn}, seen);
  EXPECT_EQ(std::get<TRefusal>(*Decode(Last(1))).Kind, "stale");
  // A new number on the current board goes through. The next two presses each break one of these
  // conditions: the first repeats number 2, the second names a board 5 ahead of the newest.
  Ask(1, 2, {TControl::EndTurn}, host_->Seq());
  EXPECT_EQ(applied_.size(), 1u);
  Ask(1, 2, {TControl::EndTurn}, host_->Seq());  // the same number again
  EXPECT_EQ(std::get<TRefusal>(*Decode(Last(1))).Kind, "stale");
  Ask(1, 3, {TControl::EndTurn}, host_->Seq() + 5);  // a board not yet sent
  EXPECT_EQ(std::get<TRefusal>(*Decode(Last(1))).Kind, "stale");
  EXPECT_EQ(applied_.size(), 1u);
}

TEST_F(NetHost, ABurstOfRequestsIsCutToTheRate) {
  config_.Burst = 3;
  config_.PerSecond = 2;
  Make();
  Hello(1, "Ann");
  // All five arrive at the same moment, so the burst of 3 lets numbers 1 to 3 through and refuses
  // 4 and 5.
  for (uint32_t seq = 1; seq <= 5; ++seq) Ask(1, seq, {TControl::Square, 5}, host_->Seq());
  EXPECT_EQ(applied_.size(), 3u);
  EXPECT_EQ(std::get<TRefusal>(*Decode(Last(1))).Kind, "rate");
  now_ += 1000;  // two more a second
  // One second at 2 a second lets 6 and 7 through and refuses 8, which brings the total to 5.
  for (uint32_t seq = 6; seq <= 8; ++seq) Ask(1, seq, {TControl::Square, 5}, host_->Seq());
  EXPECT_EQ(applied_.size(), 5u);
  // Asking for whole snapshots is held to the same rate.
  const size_t sent = sent_[1].size();
  // No time has passed since the allowance was used up, so each of these draws a single short
  // answer and the last is a refusal for the rate.
  for (int i = 0; i < 3; ++i) host_->Received(1, Encode(TLatest{}), now_);
  EXPECT_EQ(sent_[1].size(), sent + 3);
  EXPECT_EQ(std::get<TRefusal>(*Decode(Last(1))).Kind, "rate");
}

// Follows one seat through a drop, a return by token, a takeover and the end of the grace period.
// The token is what proves that a returning player is the one who left.
TEST_F(NetHost, ADroppedSeatIsHeldForItsTokenUntilTheGraceRunsOut) {
  config_.GraceMs = 5000;
  Make();
  // drops and back add up seat numbers, so 2 means that seat 2 was reported exactly once; a second
  // report would make it 4.
  int drops = 0, freed = 0, back = 0;
  host_->OnDrop = [&](int seat) { drops += seat; };
  host_->OnSeatFree = [&](int seat) { freed = seat; };
  host_->OnReturn = [&](int seat) { back += seat; };
  Hello(1, "Bob");
  const std::string token = Welcome(1).Token;
  EXPECT_EQ(token.size(), 16u);
  host_->Disconnected(1, now_);
  EXPECT_EQ(drops, 2);
  // A held seat still counts as remote, so it does not pass to the host while its player may
  // return.
  EXPECT_TRUE(host_->SeatIsRemote(2));
  using THeld = std::vector<std::pair<int, int64_t>>;
  EXPECT_EQ(host_->HeldSeats(), (THeld{{2, now_ + 5000}}));  // what the host's board counts down
  Hello(2, "Bob");  // the name alone does not take a held seat
  EXPECT_EQ(Welcome(2).Seat, 0);
  EXPECT_EQ(back, 0);
  Hello(3, "Bob", token);
  EXPECT_EQ(Welcome(3).Seat, 2);
  EXPECT_EQ(Welcome(3).Token, token);
  EXPECT_EQ(back, 2);
  EXPECT_TRUE(host_->HeldSeats().empty());
  // The token wins over a connection that still looks alive: the newcomer gets seat 2 and
  // connection 3 is closed. Otherwise a player whose line broke unnoticed would be locked out of
  // the seat.
  Hello(4, "Bob", token);  // again, before the host saw connection 3 drop
  EXPECT_EQ(Welcome(4).Seat, 2);
  EXPECT_EQ(closed_.back(), 3);
  // The late end of connection 3 must not drop the seat, which now belongs to connection 4.
  host_->Disconnected(3, now_);  // the old one's end changes nothing
  EXPECT_EQ(drops, 2);
  host_->Disconnected(4, now_);
  // Dropped at 1000 with 5000 of grace, the seat is held at 5999 and freed at exactly 6000.
  host_->Tick(now_ + 4999);
  EXPECT_EQ(freed, 0);
  host_->Tick(now_ + 5000);
  EXPECT_EQ(freed, 2);
  EXPECT_FALSE(host_->SeatIsRemote(2));
}

TEST_F(NetHost, PlayersGetEveryChangeNumberedAndTheirFingerprintsCompared) {
  Hello(1, "Ann");
  const uint32_t first = host_->Seq();
  // Only one slot changes, so the message carries one change instead of the whole board.
  Players[1].Money = 1400;
  host_->Publish();
  host_->Publish();  // nothing changed: no snapshot
  EXPECT_EQ(host_->Seq(), first + 1);
  const TState delta = std::get<TState>(*Decode(Last(1)));
  EXPECT_FALSE(delta.Whole);
  EXPECT_EQ(delta.Seq, first + 1);
  ASSERT_EQ(delta.Changes.size(), 1u);
  host_->Received(1, Encode(TAck{first + 1, Fingerprint(TakeSnapshot(G, Timers()))}), now_);
  // The older board's number with a wrong fingerprint. It is still compared, so the host has to
  // remember the fingerprints of boards before the newest one.
  host_->Received(1, Encode(TAck{first, 12345}), now_);
  EXPECT_EQ(host_->Compared, 2);
  EXPECT_EQ(host_->Differences, 1);
  host_->Received(1, Encode(TLatest{}), now_);
  EXPECT_TRUE(std::get<TState>(*Decode(Last(1))).Whole);
  // One character over the limit closes the connection instead of drawing a refusal.
  host_->Received(1, std::string(kMaxClientMessage + 1, 'x'), now_);
  EXPECT_EQ(closed_.back(), 1);
}

// An OK between two remote players is held back as a proposal and reaches the loop only once the
// partner agrees. Ann and Bob number their requests separately, so both start at 1.
TEST_F(NetHost, ATradeBetweenMachinesWaitsForThePartnersAnswer) {
  Hello(1, "Ann");
  Hello(2, "Bob");
  ScreenState = kTradeScreen;
  TradeOffer.Side[1].Player = 2;
  const TCommand ok{TControl::TradeOk}, cancel{TControl::TradeCancel};
  Ask(1, 1, ok, host_->Seq());
  EXPECT_TRUE(applied_.empty());
  EXPECT_EQ(std::get<TProposal>(*Decode(Last(2))).Partner, 2);
  Ask(1, 2, {TControl::TradeSquare, 5}, host_->Seq());  // the offer is fixed meanwhile
  EXPECT_EQ(std::get<TRefusal>(*Decode(Last(1))).Kind, "offered");
  // The same cancel means different things by sender: from the partner it declines and nothing is
  // applied, from the proposer further down it withdraws the offer and goes on to the loop.
  Ask(2, 1, cancel, host_->Seq());  // declined: the offer stays, nothing is applied
  EXPECT_EQ(host_->Proposal(), 0);
  EXPECT_TRUE(applied_.empty());
  Ask(1, 3, ok, host_->Seq());
  Ask(2, 2, ok, host_->Seq());  // accepted: the OK is carried out for the proposer
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(applied_[0].Control, TControl::TradeOk);
  EXPECT_EQ(host_->Proposal(), 0);
  // A proposer may withdraw; a partner gone gives no answer.
  Ask(1, 4, ok, host_->Seq());
  Ask(1, 5, cancel, host_->Seq());
  EXPECT_EQ(applied_.back().Control, TControl::TradeCancel);
  // Opened once more so that the partner can vanish while it waits; the drop must close it, or the
  // proposer would wait for an answer that cannot come.
  Ask(1, 6, ok, host_->Seq());
  host_->Disconnected(2, now_);
  EXPECT_EQ(host_->Proposal(), 0);
}

// A computer's offer to a person at another machine: the players are told,
// and only that person's answer goes to the loop; anyone else's is refused.
TEST_F(NetHost, OnlyThePartnerAnswersAComputersOffer) {
  PlayerCount = 3;
  Players[3].Name = "Cid";
  Players[3].Money = 1500;
  Players[1].IsHuman = false;  // the computer offers on its turn
  // Connection and seat numbers differ here: seat 1 is the computer's, so connection 1 is Bob in
  // seat 2 and connection 2 is Cid in seat 3.
  Hello(1, "Bob");
  Hello(2, "Cid");
  Hello(3, "Zed");  // watches
  TTradeOffer offer{};
  offer.Side[0].Player = 1;
  offer.Side[1].Player = 2;
  offer.Side[0].Money = 200;
  OpenProposal(G, offer);
  host_->Publish();
  // Everyone is told, the watcher too. Partner is a seat number, and 0 means that no offer is
  // open.
  for (int c : {1, 2, 3}) EXPECT_EQ(std::get<TComputerOffer>(*Decode(Last(c))).Partner, 2) << c;
  const uint32_t now = host_->Seq();
  // Each case is wrong in one way. Connection 1 uses up numbers 1 and 2 on refused requests, so
  // its valid answer below carries 3.
  const struct {
    int connection;
    uint32_t seq;
    TCommand command;
    uint32_t basedOn;
    const char* kind;
  } refused[] = {
      {2, 1, {TControl::TradeOk}, now, "turn"},           // another person
      {3, 1, {TControl::ProposalAccept}, now, "seat"},    // a watcher
      {1, 1, {TControl::TradeMoney, 100, 2}, now, "offered"},  // no answer
      {1, 2, {TControl::ProposalAccept}, now - 1, "stale"},    // made before the offer
  };
  for (const auto& r : refused) {
    Ask(r.connection, r.seq, r.command, r.basedOn);
    EXPECT_EQ(std::get<TRefusal>(*Decode(Last(r.connection))).Kind, r.kind) << r.connection;
  }
  EXPECT_TRUE(applied_.empty());
  Ask(1, 3, {TControl::TradeCancel}, now);
  EXPECT_EQ(applied_, std::vector<TCommand>{{TControl::TradeCancel}});
  // The apply callback only records, so the test closes the offer in the game state itself before
  // publishing.
  AnswerProposal(G, false);  // what the loop does with it
  host_->Publish();
  EXPECT_EQ(std::get<TComputerOffer>(*Decode(Last(3))).Partner, 0);
}

// A player's log and statistics are the host's: new lines and samples as
// they come, anew after a new game, after more lines than are kept, after
// the samples are thinned, and for a player who joins late.
TEST_F(NetHost, PlayersGetTheLogAndStatisticsAsTheHostHasThem) {
  TGameLog log;
  TGameStats stats;
  host_->ShareRecord(&log, &stats);
  TGameLog theirLog;
  TGameStats theirStats;
  // This player shares the global board with the host, so the test compares only the log and the
  // statistics, which are separate objects here. What the player sends back is dropped.
  TClientSession client(G, {"1.0", "Ann", "", ""}, [](const std::string&) {});
  client.RecordLog = &theirLog;
  client.RecordStats = &theirStats;
  // Counts the host's messages already handed to the player, so each call of same feeds just the
  // new ones, in order.
  size_t read = 0;
  auto same = [&](const char* when) {
    for (; read < sent_[1].size(); ++read) client.Received(sent_[1][read]);
    EXPECT_EQ(theirLog.Lines(), log.Lines()) << when;
    EXPECT_EQ(theirStats.Turns, stats.Turns) << when;
    EXPECT_EQ(theirStats.Winner, stats.Winner) << when;
    EXPECT_EQ(theirStats.Players[1].RentPaid, stats.Players[1].RentPaid) << when;
    EXPECT_EQ(theirStats.Players[2].SquareRent, stats.Players[2].SquareRent) << when;
    // Fatal, because the loop below indexes both lists by the host's size.
    ASSERT_EQ(theirStats.Samples.size(), stats.Samples.size()) << when;
    for (size_t i = 0; i < stats.Samples.size(); ++i)
      ASSERT_TRUE(theirStats.Samples[i].Turn == stats.Samples[i].Turn &&
                  theirStats.Samples[i].Cash == stats.Samples[i].Cash)
          << when << " sample " << i;
  };
  log.Add("before Ann came");
  stats.Reset(G);
  Hello(1, "Ann");
  same("joined late");
  log.Add("Ann throws 3 and 4");
  stats.Players[1].RentPaid = 120;
  stats.Players[2].SquareRent[5] = 120;
  ++stats.Turns;
  stats.Sample(G);
  const size_t before = sent_[1].size();
  host_->Publish();  // nothing on the board changed: only the record goes
  // The first message after the publish holds the new line alone, not the line from before the
  // join again.
  EXPECT_EQ(std::get<TLogLines>(*Decode(sent_[1][before])).Lines, std::vector<std::string>{"Ann throws 3 and 4"});
  same("a turn later");
  host_->Publish();
  EXPECT_EQ(sent_[1].size(), read);  // nothing new, nothing sent
  log.Clear();
  log.Add("a new game");
  stats.Reset(G);
  host_->Publish();
  same("a new game");
  // More lines than the log keeps arrive within one publish, so the player cannot simply add the
  // new ones to what it has.
  for (size_t i = 0; i < TGameLog::kKeep + 100; ++i) log.Add("line " + std::to_string(i));
  for (size_t i = 0; i < TGameStats::kKeep + 10; ++i) {
    ++stats.Turns;
    // A different amount in every sample, so that thinning at the wrong places shows up as
    // different cash.
    Players[1].Money = int32_t(i);
    stats.Sample(G);
  }
  stats.Winner = 2;
  host_->Publish();
  same("more than is kept, thinned");
}

// --- the schema ---

// Whatever both ends read of the tables changes the fingerprint; each case
// is the real tables with one change.
TEST(NetSchema, TheFingerprintFollowsEverySlotAndControlFact) {
  const std::vector<TSlotInfo> slots = SlotInfos();
  const std::vector<TControlInfo> controls(Controls().begin(), Controls().end());
  // SchemaPrint takes the tables as arguments, which lets the cases below pass altered copies
  // without touching the real ones.
  const uint64_t base = SchemaPrint(slots, controls);
  EXPECT_EQ(SchemaFingerprint(), SchemaHex(base));
  EXPECT_EQ(SchemaHex(0xFEDCBA9876543210ull), "fedcba9876543210");
  // Leading zeros are kept, because the codec refuses a fingerprint shorter than 16 digits.
  EXPECT_EQ(SchemaHex(0x0ABCull), "0000000000000abc");
  const size_t money = SlotOf("Players[1].Money"), name = SlotOf("Players[1].Name");
  // The control table is indexed by the enum's value, so its order has to follow TControl.
  const size_t partner = size_t(TControl::TradePartner), level = size_t(TControl::Level);
  // The changes are plain function pointers, which only lambdas without captures convert to. That
  // is why the indexes come in as arguments. A null pointer leaves that table alone.
  const struct {
    const char* change;
    void (*slots)(std::vector<TSlotInfo>&, size_t money, size_t name);
    void (*controls)(std::vector<TControlInfo>&, size_t partner, size_t level);
  } cases[] = {
      {"a slot's range", [](auto& s, size_t m, size_t) { s[m].Values.Hi += 1; }, nullptr},
      {"a slot's path", [](auto& s, size_t m, size_t) { s[m].Path += "s"; }, nullptr},
      {"a slot's kind", [](auto& s, size_t m, size_t) { s[m].IsText = true; }, nullptr},
      {"a text's capacity", [](auto& s, size_t, size_t n) { s[n].Capacity -= 1; }, nullptr},
      {"two slots swapped", [](auto& s, size_t m, size_t n) { std::swap(s[m], s[n]); }, nullptr},
      {"a slot more", [](auto& s, size_t, size_t) { s.push_back(s.back()); }, nullptr},
      {"a control's screen", nullptr, [](auto& c, size_t p, size_t) { c[p].Screen = kBoardScreen; }},
      {"a control's name", nullptr, [](auto& c, size_t p, size_t) { c[p].Name = "Partner"; }},
      {"a control's values", nullptr, [](auto& c, size_t, size_t l) { c[l].Values.Hi = 4; }},
      {"a control's side", nullptr, [](auto& c, size_t p, size_t) { c[p].Values.SideHi = 1; }},
      {"a control the host's own", nullptr, [](auto& c, size_t, size_t l) { c[l].HostOnly = true; }},
      {"a control less", nullptr, [](auto& c, size_t, size_t) { c.pop_back(); }},
  };
  for (const auto& k : cases) {
    // Fresh copies for every case, so a change cannot mix with the one before it and hide or
    // cancel it.
    std::vector<TSlotInfo> s = slots;
    std::vector<TControlInfo> c = controls;
    if (k.slots) k.slots(s, money, name);
    if (k.controls) k.controls(c, partner, level);
    EXPECT_NE(SchemaPrint(s, c), base) << k.change;
  }
  // The untouched tables must still give the same number: the fingerprint depends on its input
  // alone.
  EXPECT_EQ(SchemaPrint(slots, controls), base);
}

// --- a player's end ---

TEST_F(NetFixture, APlayerAppliesSnapshotsInOrderAndAsksForTheLatestAfterAGap) {
  std::vector<std::string> sent;
  TClientSession client(G, {"1.0", "Ann", "", ""}, [&](const std::string& t) { sent.push_back(t); });
  client.Connected();
  ASSERT_TRUE(std::holds_alternative<THello>(*Decode(sent.back())));
  client.Received(Encode(TWelcome{1, "0123456789abcdef"}));
  EXPECT_EQ(client.Seat, 1);

  Players[1].Money = 700;
  const TSlots host = TakeSnapshot(G, Timers());
  // Player and host share one global state here, so it is wiped after the snapshot; the 700 can
  // then only have come from the message.
  ResetGameState();
  // A whole state needs nothing before it, so number 4 is accepted as the first one.
  client.Received(Encode(TState{4, true, host, {}}));
  EXPECT_EQ(Players[1].Money, 700);
  // The player answers with the fingerprint of what it now holds, which the host compares with its
  // own.
  EXPECT_EQ(std::get<TAck>(*Decode(sent.back())).Print, Fingerprint(host));

  TSlots next = host;
  next[SlotOf("ParkingPot")].Number = 250;
  // Number 6 builds on 5 while the player holds 4. Patching would miss whatever 5 changed, so the
  // message is left unapplied and the latest board is asked for.
  client.Received(Encode(TState{6, false, {}, Diff(host, next)}));  // 5 went missing
  EXPECT_TRUE(std::holds_alternative<TLatest>(*Decode(sent.back())));
  const size_t asked = sent.size();
  // Also out of order, so Gaps rises to 2 while Applied stays at 4. A second request for the
  // latest board would only use up the player's rate at the host.
  client.Received(Encode(TState{7, false, {}, {}}));
  EXPECT_EQ(sent.size(), asked);  // asked once
  EXPECT_EQ(client.Applied, 4u);
  EXPECT_EQ(client.Gaps, 2);
  // The whole state closes the gap from 4 to 7 in one step, and changes are accepted again from 8
  // on, even an empty list.
  client.Received(Encode(TState{7, true, next, {}}));
  EXPECT_EQ(client.Applied, 7u);
  client.Received(Encode(TState{8, false, {}, {}}));
  EXPECT_EQ(client.Applied, 8u);

  client.Request(std::vector{TCommand{TControl::Dice}});
  const TRequest r = std::get<TRequest>(*Decode(sent.back()));
  // The request names the last board applied, which the host uses to spot presses made on an old
  // one. Its own count starts at 1.
  EXPECT_EQ(r.BasedOn, 8u);
  EXPECT_EQ(r.Seq, 1u);
}

}  // namespace
