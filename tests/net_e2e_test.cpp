// Network games end to end: a host and its players as separate
// zelvoria-script processes on loopback, each playing a script of
// tests/scripts/net/ (a player's @PORT@ becomes the host's port, @SCHEMA@
// the first digits of this build's schema fingerprint). Every wait
// is on the processes' output or their end, bounded in time.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/schema.h"

namespace {

// Runs whole network games as child processes and judges them by exit status, output and the JSON
// files they leave. Host must come first, because it learns the port that Launch then writes into
// each player's script. Scripts go in through standard input, and End waits for a process and
// gathers what it said. All processes of a test share one temporary copy of the game data, so a
// file saved by one run can be read by the test or by a later run.
constexpr int kLong = 600000;  // the longest a whole run may take (ms)

// A status of -1 stands for a process that crashed or has not ended, so it can't pass for a clean
// exit with 0.
struct TEnd {
  int status = -1;
  std::string out, err;
};

class NetGame : public ::testing::Test {
 protected:
  // The copy keeps what the scripts write out of the source data and apart from other tests.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    std::filesystem::copy(ZELVORIA_DATA_DIR, dir_.path().toStdString(),
                          std::filesystem::copy_options::recursive);
  }

  static std::string ReadScript(const std::string& name) {
    QFile f(QString::fromStdString(std::string(ZELVORIA_NET_SCRIPTS) + "/" + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll().toStdString();
  }

  QProcess& Launch(std::string script) {
    for (size_t at; (at = script.find("@PORT@")) != std::string::npos;)
      script.replace(at, 6, std::to_string(port_));
    for (size_t at; (at = script.find("@SCHEMA@")) != std::string::npos;)
      script.replace(at, 8, net::ShortSchema(net::SchemaFingerprint()));
    auto p = std::make_unique<QProcess>();
    p->setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.remove("QT_QPA_PLATFORM");
    p->setProcessEnvironment(env);
    p->start(ZELVORIA_SCRIPT_DRIVER, {"-"});
    EXPECT_TRUE(p->waitForStarted(kLong));
    p->write(script.data(), qint64(script.size()));
    // Written now: without an event loop here a process's input would only
    // go out once something waits on that very process.
    while (p->bytesToWrite() > 0 && p->waitForBytesWritten(kLong)) {
    }
    p->closeWriteChannel();
    processes_.push_back(std::move(p));
    return *processes_.back();
  }

  // Starts the host and reads the port it listens on from its first line.
  QProcess& Host(const std::string& name) {
    QProcess& host = Launch(ReadScript(name));
    QByteArray out;
    // At most 200 waits of a second each. A quiet second alone does not end the loop, only one in
    // which the host is also no longer running.
    for (int i = 0; i < 200 && !out.contains('\n'); ++i) {
      if (!host.waitForReadyRead(1000) && host.state() == QProcess::NotRunning) break;
      out += host.readAllStandardOutput();
    }
    const QByteArray prefix = "host listening on ";
    const qsizetype at = out.indexOf(prefix);
    EXPECT_GE(at, 0) << out.toStdString() << host.readAllStandardError().toStdString();
    // From "host listening on 4000" and a newline, the part after the prefix is trimmed and read
    // as 4000. Later calls of Player depend on it.
    port_ = out.mid(at + prefix.size()).trimmed().toInt();
    // These bytes have already been taken from the process, so they are kept for End to put back
    // in front.
    hostOut_ = out.toStdString();
    return host;
  }

  QProcess& Player(const std::string& name) { return Launch(ReadScript(name)); }

  // Pass host as true only for the process Host started last, since hostOut_ holds just that one's
  // first output.
  TEnd End(QProcess& p, bool host = false) {
    EXPECT_TRUE(p.waitForFinished(kLong));
    // An exit code means nothing after a crash, hence the check of the exit status first.
    TEnd e{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
           p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
    if (host) e.out = hostOut_ + e.out;
    return e;
  }

  QJsonObject Json(const char* name) const {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QJsonDocument::fromJson(f.readAll()).object();
  }

  // A failed assertion can leave a test before its processes have ended; they are killed here so
  // that none outlives it.
  void TearDown() override {
    for (auto& p : processes_)
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(10000);
      }
  }

  // Declared before processes_ and therefore destroyed after it, so the directory outlasts the
  // process objects working in it.
  QTemporaryDir dir_;
  int port_ = 0;
  std::string hostOut_;
  std::vector<std::unique_ptr<QProcess>> processes_;
};

// A macro, so that a failure is reported at the test's own line, with both output streams of the
// process.
#define EXPECT_RAN(end) EXPECT_EQ((end).status, 0) << (end).out << (end).err

TEST_F(NetGame, ARemoteSeatPlaysItsTurnsAndSeesTheHostsGame) {
  QProcess& host = Host("remote_game_host.zs");
  QProcess& ann = Player("remote_game_player.zs");
  const TEnd a = End(ann), h = End(host, true);
  EXPECT_RAN(h);
  EXPECT_RAN(a);
  EXPECT_NE(h.out.find("0 differences"), std::string::npos) << h.out;
  std::printf("%s", h.out.c_str());
  // What the player saw last is the host's game, but for what stays home.
  const QJsonObject hostState = Json("host.json"), playerState = Json("player.json");
  for (const char* key : {"Players", "Squares", "CurrentPlayer", "ParkingPot", "TradeOffer", "ILP", "Log", "Stats"})
    EXPECT_EQ(hostState[key], playerState[key]) << key;
  // The order of the used cards is part of what stays home, so here equality would be the failure.
  EXPECT_NE(hostState["ChanceDeck"].toObject()["Used"], playerState["ChanceDeck"].toObject()["Used"]);
}

TEST_F(NetGame, AClickAtTheHostsScreenReachesItsPlayersAtOnce) {
  QProcess& host = Host("click_host.zs");
  QProcess& bob = Player("click_player.zs");
  const TEnd b = End(bob), h = End(host, true);
  EXPECT_RAN(b);
  EXPECT_RAN(h);
}

TEST_F(NetGame, TheTitlesNetworkDialogHostsAndJoins) {
  QProcess& host = Host("title_host.zs");
  QProcess& ann = Player("title_player.zs");
  const TEnd a = End(ann), h = End(host, true);
  EXPECT_RAN(a);
  EXPECT_RAN(h);
  // Continue stays the local game's: the host hosted before its game began
  // and Ann's machine mirrored it, so neither wrote the autosave.
  EXPECT_FALSE(QFile::exists(dir_.filePath("Save/last-game.autosave")));
}

TEST_F(NetGame, StaleOutOfTurnAndTamperedRequestsAreRefused) {
  QProcess& host = Host("refusals_host.zs");
  QProcess& ann = Player("refusals_ann.zs");
  QProcess& bob = Player("refusals_bob.zs");
  const TEnd a = End(ann), b = End(bob), h = End(host, true);
  EXPECT_RAN(a);
  EXPECT_RAN(b);
  EXPECT_RAN(h);
  // Refusals are looked for in the host's error stream, one for each kind: stale, out of turn and
  // malformed.
  for (const char* logged : {"refused request 2 of Ann (seat 1): stale", "(seat 2): turn:", "(seat 2): malformed"})
    EXPECT_NE(h.err.find(logged), std::string::npos) << logged << "\n" << h.err;
}

TEST_F(NetGame, AJoinOfAnotherVersionOrWithoutThePasswordIsRefusedSayingWhy) {
  QProcess& host = Host("versions_host.zs");
  QProcess& ann = Player("versions_player.zs");
  const TEnd a = End(ann), h = End(host, true);
  EXPECT_RAN(a);
  EXPECT_RAN(h);
  // The host says what the player is told (the player in the game's error box).
  const std::string rules = "this host plays by rules " + net::ShortSchema(net::SchemaFingerprint()) +
                            ", the joining game by 01234567: both need the same version of Space Zelvoria";
  EXPECT_NE(h.err.find(rules), std::string::npos) << h.err;
  EXPECT_NE(a.err.find(rules), std::string::npos) << a.err;
}

TEST_F(NetGame, ADroppedSeatIsTakenBackThenGoesToAComputerAndTheSaveHostsAgain) {
  QProcess& host = Host("drop_host.zs");
  QProcess& ann = Player("drop_player.zs");
  const TEnd a = End(ann), h = End(host, true);
  EXPECT_RAN(a);
  EXPECT_RAN(h);
  // The second pair starts only after the first has ended, in the same directory, where the save
  // lies. Host also replaces port_, so the returning player gets the new host's port.
  QProcess& again = Host("rehost_host.zs");
  QProcess& back = Player("rehost_player.zs");
  const TEnd b = End(back), g = End(again, true);
  EXPECT_RAN(b);
  EXPECT_RAN(g);
}

TEST_F(NetGame, APartnerAtAnotherMachineDeclinesThenAcceptsATrade) {
  QProcess& host = Host("trade_host.zs");
  QProcess& ann = Player("trade_ann.zs");
  QProcess& bob = Player("trade_bob.zs");
  const TEnd a = End(ann), b = End(bob), h = End(host, true);
  EXPECT_RAN(a);
  EXPECT_RAN(b);
  EXPECT_RAN(h);
  for (const char* logged : {"seat 2 declines the trade", "seat 2 accepts the trade"})
    EXPECT_NE(h.err.find(logged), std::string::npos) << logged << "\n" << h.err;
}

// The program itself hosting with no window and no display at all.
TEST_F(NetGame, APersonAtAnotherMachineAnswersAStrongComputersOffer) {
  QProcess& host = Host("offer_host.zs");
  QProcess& ann = Player("offer_ann.zs");
  const TEnd a = End(ann), h = End(host, true);
  EXPECT_RAN(a);
  EXPECT_RAN(h);
}

TEST_F(NetGame, TheHeadlessHostNeedsNoDisplayAndGivesSeatsToWhoeverJoins) {
  // Started by hand because this is the game program with arguments, not the script driver. It is
  // not in processes_, so TearDown does not reach it.
  QProcess host;
  host.setWorkingDirectory(dir_.path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  // With no display named in the environment, a host that tried to open a window would have none
  // to use.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
  host.setProcessEnvironment(env);
  // Port 0 lets the system pick a free one, which is then read from the first line of output.
  host.start(ZELVORIA_GAME, {"--host", "0", "--headless", "--password", "moon"});
  QByteArray out;
  for (int i = 0; i < 200 && !out.contains('\n'); ++i) {
    if (!host.waitForReadyRead(1000) && host.state() == QProcess::NotRunning) break;
    out += host.readAllStandardOutput();
  }
  const QByteArray prefix = "zelvoria: hosting on port ";
  ASSERT_GE(out.indexOf(prefix), 0) << out.toStdString() << host.readAllStandardError().toStdString();
  // Must be set before Player, whose script is filled in from it.
  port_ = out.mid(out.indexOf(prefix) + prefix.size()).trimmed().toInt();
  QProcess& zed = Player("headless_player.zs");
  const TEnd z = End(zed);
  EXPECT_RAN(z);
  // Nothing in the player's script ends this host, so it is asked to stop once the player is done,
  // and its log is read after that.
  host.terminate();
  ASSERT_TRUE(host.waitForFinished(kLong));
  const std::string err = host.readAllStandardError().toStdString();
  EXPECT_NE(err.find("Zed joined at seat 1"), std::string::npos) << err;
}

// A soak: thousands of turns of four computers, three machines watching.
TEST_F(NetGame, ThreeWatchersSeeEverySnapshotAsTheHostHasIt) {
  QProcess& host = Host("soak_host.zs");
  std::vector<QProcess*> watchers;
  for (const char* w : {"soak_watcher1.zs", "soak_watcher2.zs", "soak_watcher3.zs"})
    watchers.push_back(&Player(w));
  for (QProcess* w : watchers) {
    const TEnd e = End(*w);
    EXPECT_RAN(e);
    // A watcher must also have nothing to complain of, which its exit status alone would not show.
    EXPECT_EQ(e.err, "");
  }
  const TEnd h = End(host, true);
  EXPECT_RAN(h);
  EXPECT_NE(h.out.find("with 3 players' games, 0 differences"), std::string::npos) << h.out;
  std::printf("%s", h.out.c_str());
  // The log (trimmed to what it keeps on the way) and the statistics too.
  const QJsonObject hostState = Json("host.json"), watcherState = Json("watcher.json");
  // Makes sure the game was long enough for the comparison of the logs to mean something.
  EXPECT_GT(hostState["Log"].toArray().size(), 1000);
  for (const char* key : {"Log", "Stats"}) EXPECT_EQ(hostState[key], watcherState[key]) << key;
}

}  // namespace
