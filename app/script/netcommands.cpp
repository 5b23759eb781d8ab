// The driver's network commands (HACKING.md): a script hosts the game it
// plays, or joins another driver's game, on loopback. Every wait here is on
// real events, bounded by a time the script gives.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "game/game.h"
#include "app/main.h"
#include "app/netplay.h"
#include "app/program.h"
#include "app/script/commands.h"
#include "app/script/dump.h"
#include "app/script/parser.h"
#include "game/state.h"
#include "loop/buttons.h"
#include "loop/loop.h"
#include "net/transport.h"
#include "present/recordview.h"
#include "present/title.h"
#include "present/view.h"

namespace script {

namespace {

// Handles what arrives within `ms` milliseconds, returning as soon as the
// event loop has nothing more to do after that time.
void EventWait(int ms) {
  // The timer ends the loop. Sockets and timers are served meanwhile in real time; the wait itself
  // does not advance the virtual clock.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Polls the condition about every 2 ms and stops the script through Fail once the time is used up.
// The condition is tested before the time, so one that already holds succeeds even with a timeout
// of 0.
template <class Done>
void WaitUntil(Done done, int timeoutMs, const std::string& what) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs)
      Fail(what + ": not within " + std::to_string(timeoutMs) + " ms");
    EventWait(2);
  }
}

bool GameOver(TGame& g) {
  if (g.NoGame) return false;
  int left = 0;
  for (int p = 1; p <= g.PlayerCount; ++p) left += g.Players[p].Bankrupt ? 0 : 1;
  return left <= 1;
}

// The board buttons a remote player's own turn may press, in the order the
// driver's player presses them.
constexpr TControl kPlayOrder[] = {TControl::CardOk, TControl::Buy, TControl::Pay, TControl::Dice,
                                   TControl::EndTurn};

bool MyTurnOffers(TGame& g, int seat, TControl* what = nullptr) {
  if (seat < 1 || g.NoGame || g.CurrentPlayer != seat || g.ScreenState != kBoardScreen || g.Moving) return false;
  for (TControl c : kPlayOrder)
    if (FindBoardButton(c)->Offered(g)) {
      if (what) *what = c;
      return true;
    }
  return false;
}

// In debt with nothing to press: the trade screen's mortgage list, one
// square a press, then OK; false when nothing is left to mortgage.
bool DebtStep(TGame& g, int seat, TCommand& press) {
  if (seat < 1 || g.NoGame || g.CurrentPlayer != seat || g.Moving || g.Current().Money >= 0) return false;
  if (g.ScreenState == kBoardScreen) {
    if (!FindBoardButton(TControl::Trade)->Offered(g)) return false;
    press = {TControl::Trade};
    return true;
  }
  if (g.ScreenState != kTradeScreen || g.TradeOffer.Side[1].Player != 0) return false;
  const TradeSide& side = g.TradeOffer.Side[0];
  int64_t raised = 0;
  for (int k = 0; k < side.Count; ++k) raised += g.Squares[side.Squares[k]].Price / 2;
  if (g.Current().Money + raised < 0 && side.Count < 10) {
    for (int s = 0; s < 40; ++s) {
      bool listed = false;
      for (int k = 0; k < side.Count; ++k) listed = listed || side.Squares[k] == s;
      const TSquare& q = g.Squares[s];
      if (!listed && q.Owner == seat && !q.Mortgaged && q.Houses == 0) {
        press = {TControl::TradeSquare, s};
        return true;
      }
    }
  }
  press = {TControl::TradeOk};
  return true;
}

}  // namespace

bool TScript::NetCommand(const std::string& command, TLine& line) {
  if (command == "host") return Host(line), true;
  if (command == "join") return Join(line), true;
  if (command == "netwait") return NetWait(line), true;
  if (command == "hostrun") return HostRun(line), true;
  if (command == "clientplay") return ClientPlay(line), true;
  net::TNetClient* client = program_ ? program_->Client() : nullptr;
  if (command == "netversion") {  // netversion PROTOCOL [GAME [SCHEMA|none]]
    protocol_ = line.Int("PROTOCOL", 0);
    std::istringstream rest(line.Rest());
    std::string schema;
    rest >> gameVersion_ >> schema;
    schema_ = schema.empty() ? net::SchemaFingerprint() : schema == "none" ? std::string() : schema;
    if (program_) {
      program_->JoinProtocol = protocol_;
      program_->JoinGameVersion = gameVersion_;
      program_->JoinSchema = schema_;
    }
    return true;
  }
  if (command == "netsend") {
    if (!client || !client->Open()) Fail("not joined to a host");
    client->Session().SendRaw(line.Rest());
    return true;
  }
  if (command == "netpress") {  // netpress CONTROL [VALUE [SIDE]]: a request as a click makes it
    if (!client || !client->Open()) Fail("not joined to a host");
    const std::string name = line.Word("CONTROL");
    const TControlInfo* info = FindControl(name);
    if (!info) Fail("no control '" + name + "'");
    TCommand c{info->Control};
    std::istringstream values(line.Rest());
    values >> c.Value >> c.Side;  // either may be left out
    client->Session().Request({&c, 1});
    return true;
  }
  if (command == "netdrop") {
    line.End();
    if (!client) Fail("not joined to a host");
    client->Close();
    WaitUntil([client] { return !client->Open(); }, 10000, "netdrop");
    return true;
  }
  return false;
}

// host PORT [password=TEXT] [grace=MS] [rate=N] [open] [computer]
void TScript::Host(TLine& line) {
  NeedStarted();
  if (program_->Hosting() || program_->Client()) Fail("already hosting or joined");
  const int port = line.Int("PORT", 0, 65535);
  net::THostConfig config;
  bool computer = false;
  for (std::string word = line.Rest(); !word.empty();) {
    const size_t blank = word.find(' ');
    const std::string option = word.substr(0, blank);
    word = blank == std::string::npos ? std::string() : word.substr(blank + 1);
    if (option.rfind("password=", 0) == 0) config.Password = option.substr(9);
    else if (option.rfind("grace=", 0) == 0) config.GraceMs = std::stoll(option.substr(6));
    else if (option.rfind("rate=", 0) == 0) {
      config.PerSecond = std::stoi(option.substr(5));
      config.Burst = 2 * config.PerSecond;
    } else if (option == "open") config.OpenSeats = true;
    else if (option == "computer") computer = true;
    else Fail("unknown host option '" + option + "'");
  }
  if (const QString problem = program_->Host(quint16(port), config, computer); !problem.isEmpty())
    Fail(problem.toStdString());
}

// join HOST:PORT NAME [PASSWORD]: as the Network dialog joins, then waits
// for the first snapshot or the refusal.
void TScript::Join(TLine& line) {
  NeedStarted();
  if (program_->Hosting()) Fail("this script hosts");
  const std::string address = line.Word("HOST:PORT");
  const std::string name = line.Word("NAME");
  const std::string password = line.Rest();
  if (const QString problem = program_->Join(QString::fromStdString(address), name, password); !problem.isEmpty())
    Fail(problem.toStdString());
  net::TNetClient& client = *program_->Client();
  net::TClientSession& s = client.Session();
  WaitUntil([&] { return (s.Joined && s.Applied > 0) || !s.Error.empty() || !client.ClosedWhy.isEmpty(); },
            10000, "join " + address);
  if (!s.Joined && s.Error.empty())
    Fail("join " + address + ": no connection (" + client.ClosedWhy.toStdString() + ")");
}

// netwait joined N | joins N | value PATH VALUE | turn | refused N | snapshot N | seat N | screen N | proposal N | closed, then MS
void TScript::NetWait(TLine& line) {
  NeedStarted();
  const std::string what = line.Word("WHAT");
  if (what == "value") {  // netwait value PATH VALUE MS: until `expect PATH VALUE` would hold
    const std::string path = line.Word("PATH"), want = line.Word("VALUE");
    const int ms = line.Int("MS", 0);
    line.End();
    return WaitUntil([&] { return ValueAt(Snapshot(), path) == want; }, ms, "netwait value " + path);
  }
  const bool counted = what == "joined" || what == "joins" || what == "screen" || what == "proposal" || what == "refused" || what == "snapshot" || what == "seat";
  const int n = counted ? line.Int("N", 0) : 0;
  const int ms = line.Int("MS", 0);
  line.End();
  std::function<bool()> done;
  if (netplay::THosting* hosting = program_->Hosting()) {
    net::THostSession& h = hosting->Session();
    if (what == "joined") done = [&h, n] { return h.JoinedCount() >= n; };
    else if (what == "joins") done = [&h, n] { return h.Joins >= n; };
    else if (what == "refused") done = [&h, n] { return h.Refused >= n; };
    else Fail("a host cannot wait for '" + what + "'");
  } else if (net::TNetClient* client = program_->Client()) {
    net::TClientSession& c = client->Session();
    if (what == "turn") done = [this, &c] { return MyTurnOffers(g, c.Seat); };
    else if (what == "refused") done = [&c, n] { return c.Refusals >= n; };
    else if (what == "snapshot") done = [&c, n] { return c.Applied >= uint32_t(n); };
    else if (what == "seat") done = [&c, n] { return c.Seat == n; };
    else if (what == "closed") done = [client] { return !client->Open(); };
    else if (what == "screen") done = [this, n] { return g.ScreenState == n; };
    else if (what == "proposal") done = [&c, n] { return c.Proposal == n; };
    else Fail("a player cannot wait for '" + what + "'");
  } else {
    Fail("neither hosting nor joined");
  }
  WaitUntil(done, ms, "netwait " + what);
}

// hostrun TURNS MS: plays on the virtual clock, serving the players, until
// TURNS turns have passed (0: until every player has left) or the game is
// over; then until every player has confirmed the last snapshot.
void TScript::HostRun(TLine& line) {
  NeedStarted();
  netplay::THosting* hosting = program_->Hosting();
  if (!hosting) Fail("not hosting");
  const int turns = line.Int("TURNS", 0);
  const int ms = line.Int("MS", 0);
  line.End();
  net::THostSession& h = hosting->Session();
  const int64_t until = h.Turns + turns;
  // Ahead of the slowest player by at most this many snapshots.
  constexpr uint32_t kMaxLag = 64;
  QElapsedTimer clock;
  clock.start();
  Game().Presentation().SetPainting(false);
  auto finished = [&] {
    if (turns > 0) return h.Turns >= until || GameOver(g);
    return h.JoinedCount() == 0;
  };
  while (!finished() && !Closed()) {
    if (clock.elapsed() > ms) {
      Game().Presentation().SetPainting(true);
      Fail("hostrun: " + std::to_string(h.Turns) + " turns after " + std::to_string(ms) +
           " ms; seat " + std::to_string(g.CurrentPlayer) + " to move on screen " + std::to_string(g.ScreenState) +
           " with " + std::to_string(g.Current().Money));
    }
    QCoreApplication::processEvents();
    if (h.Lag() > kMaxLag) {
      EventWait(1);
      continue;
    }
    clock_.Advance(100);
    hosting->Host().Publish();
  }
  Game().Presentation().SetPainting(true);
  WaitUntil([&h] { return h.Lag() == 0; }, ms, "hostrun: players confirming the last snapshot");
  std::printf("host: %lld turns, %lld snapshots compared with %lld players' games, %lld differences\n",
              static_cast<long long>(h.Turns), static_cast<long long>(h.Compared),
              static_cast<long long>(h.JoinedCount()), static_cast<long long>(h.Differences));
  std::fflush(stdout);
}

// clientplay MS: plays this machine's seat by the board buttons, one press
// per snapshot (a refused one again a little later), until the host closes
// the connection.
void TScript::ClientPlay(TLine& line) {
  NeedStarted();
  net::TNetClient* client = program_->Client();
  if (!client) Fail("not joined to a host");
  const int ms = line.Int("MS", 0);
  line.End();
  net::TClientSession& c = client->Session();
  uint32_t acted = 0;
  int64_t refusals = c.Refusals;
  QElapsedTimer clock;
  clock.start();
  while (client->Open()) {
    if (clock.elapsed() > ms) Fail("clientplay: the host still plays after " + std::to_string(ms) + " ms");
    EventWait(2);
    if (c.Refusals != refusals) {  // too fast for the host: once more, a little later
      refusals = c.Refusals;
      EventWait(200);
      acted = 0;
    }
    TControl press{};
    TCommand command{};
    if (c.Applied == acted) continue;
    if (MyTurnOffers(g, c.Seat, &press)) command = {press};
    else if (!DebtStep(g, c.Seat, command)) continue;
    c.Request({&command, 1});
    acted = c.Applied;
  }
}

QJsonObject TScript::NetJson() const {
  QJsonObject net;
  if (netplay::THosting* hosting = program_->Hosting()) {
    const net::THostSession& h = hosting->Session();
    net["Role"] = "host";
    net["Port"] = int(hosting->Host().Port());
    net["Seq"] = qint64(h.Seq());
    net["Players"] = h.JoinedCount();
    net["Turns"] = qint64(h.Turns);
    net["Compared"] = qint64(h.Compared);
    net["Differences"] = qint64(h.Differences);
    net["Refused"] = qint64(h.Refused);
    net["LastRefusal"] = QString::fromStdString(h.LastRefusal);
    net["Autosaves"] = hosting->Autosaves;
    net["Proposal"] = h.Proposal();
    QJsonObject remote;
    for (int seat = 1; seat <= 4; ++seat) remote[QString::number(seat)] = h.SeatIsRemote(seat);
    net["Remote"] = remote;
  } else if (const net::TNetClient* client = program_->Client()) {
    const net::TClientSession& c = client->Session();
    net["Role"] = "player";
    net["Open"] = client->Open();
    net["Joined"] = c.Joined;
    net["Seat"] = c.Seat;
    net["Error"] = QString::fromStdString(c.Error);
    net["Applied"] = qint64(c.Applied);
    net["Snapshots"] = qint64(c.Snapshots);
    net["Gaps"] = qint64(c.Gaps);
    net["Refusals"] = qint64(c.Refusals);
    net["LastRefusal"] = QString::fromStdString(c.LastRefusal);
    net["LastRefusalKind"] = QString::fromStdString(c.LastRefusalKind);
    net["Proposal"] = c.Proposal;
  } else {
    net["Role"] = "";
  }
  return net;
}

}  // namespace script
