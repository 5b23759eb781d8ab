// Autosave and Continue through the driver, each case in a fresh copy of the
// data folder: a game quit mid-way continues from the title at its last
// change of turn, and a failing autosave is reported once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "odd_files.h"

namespace {

struct TRun {
  int status = -1;
  std::string err;
};

class Autosave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    std::filesystem::copy(ZELVORIA_DATA_DIR, dir_.path().toStdString(),
                          std::filesystem::copy_options::recursive);
  }

  TRun Run(const std::string& script) {
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(ZELVORIA_SCRIPT_DRIVER, {"-"});
    p.write(script.data(), qint64(script.size()));
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardError().toStdString()};
  }

  QJsonObject Json(const char* name) const {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
  }

  QString Autosaved() const { return dir_.filePath("Save/last-game.autosave"); }
  static QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
};

// Two people: player 1 throws and buys, passes; player 2 is half way through
// a throw when the game is quit.
const char* const kFirstTurn =
    "start\nkey N\nkey Enter\nwait 100\ndice 1 2\nkey Space\nwait 1000\nkey B\nkey N\n"
    "dump at-turn.json\ndice 2 2\nkey Space\nwait 400\n";

TEST_F(Autosave, AGameQuitMidWayContinuesFromTheTitleAtItsLastTurn) {
  EXPECT_FALSE(QFile::exists(Autosaved()));
  const TRun first = Run(std::string(kFirstTurn) + "quit\n");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(QFile(Autosaved()).size(), 3104);  // the saved game's own record

  const TRun second = Run(
      "start\nexpect ScreenState 0\nwait 100\nscreenshot title.png\n"
      "key C\nexpect ScreenState 1\ndump continued.json\n"
      "dice 3 3\nkey Space\nwait 2000\nexpect Players[2].Position 6\nquit\n");
  ASSERT_EQ(second.status, 0) << second.err;
  const QJsonObject at = Json("at-turn.json"), continued = Json("continued.json");
  for (const char* key : {"Players", "Squares", "CurrentPlayer", "BBKocka", "BBNext"})
    EXPECT_EQ(continued[key], at[key]) << key;
  EXPECT_EQ(continued["CurrentPlayer"].toInt(), 2);
  EXPECT_EQ(continued["Squares"].toArray()[3].toObject()["Owner"].toInt(), 1);
}

// Leaving with Exit keeps the game as it stands, half a turn and all.
TEST_F(Autosave, ExitKeepsTheTurnAsItStands) {
  const TRun first = Run(
      "start\nkey N\nkey Enter\nwait 100\ndice 1 2\nkey Space\nwait 1000\nkey B\n"
      "dump before-exit.json\nkey Escape\nexpect Dialog DLeave\nkey Enter\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const TRun second = Run("start\nkey C\ndump continued.json\nkey N\nexpect CurrentPlayer 2\n");
  ASSERT_EQ(second.status, 0) << second.err;
  const QJsonObject before = Json("before-exit.json"), continued = Json("continued.json");
  for (const char* key : {"Players", "Squares", "CurrentPlayer", "BBNext", "BBBuyLand"})
    EXPECT_EQ(continued[key], before[key]) << key;
  EXPECT_EQ(continued["CurrentPlayer"].toInt(), 1);
}

TEST_F(Autosave, TheTitleOffersNoContinueWithoutAnAutosave) {
  const TRun run = Run("start\nkey C\nexpect ScreenState 0\nclick 440 496\nexpect ScreenState 0\n");
  EXPECT_EQ(run.status, 0) << run.err;
}

// A new game from the title would replace the game kept for Continue: it is
// asked first, and declined, Continue still brings that game back.
TEST_F(Autosave, ANewGameAsksBeforeItReplacesTheKeptGame) {
  ASSERT_EQ(Run(std::string(kFirstTurn) + "quit\n").status, 0);
  const QByteArray kept = ReadAll(Autosaved());
  const TRun second = Run(
      "start\nkey N\nexpect Dialog DNewGame\n"
      "expect Controls.LQuestion.Text Start a new game? It replaces the game kept for Continue.\n"
      "key Escape\nexpect Dialog \nexpect ScreenState 0\n"
      "click 440 280\nexpect Dialog DNewGame\ndialog DNewGame NoBtn click\nexpect Dialog \n"
      "key N\nkey Enter\nexpect Dialog D1\ndialog D1 CancelBtn click\nexpect ScreenState 0\nquit\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(ReadAll(Autosaved()), kept);
  const TRun third = Run("start\nkey C\nexpect ScreenState 1\nexpect CurrentPlayer 2\n"
                         "expect Squares[3].Owner 1\nquit\n");
  EXPECT_EQ(third.status, 0) << third.err;
}

// A hosted game leaves the local game's autosave alone, so Continue still
// reaches it; leaving keeps the hosted game as the host's network save.
TEST_F(Autosave, AHostedGameKeepsItselfApartFromTheLocalAutosave) {
  ASSERT_EQ(Run(std::string(kFirstTurn) + "quit\n").status, 0);
  const QByteArray kept = ReadAll(Autosaved());
  ASSERT_EQ(kept.size(), 3104);
  const TRun hosted = Run(
      "start\nhost 0\nkey C\nexpect CurrentPlayer 2\ndice 3 3\nkey Space\nwait 2000\nkey N\n"
      "expect CurrentPlayer 1\ndice 1 1\nkey Space\nwait 1000\nkey N\nexpect CurrentPlayer 2\n"
      "key Escape\nexpect Dialog DLeave\nexpect Controls.LQuestion.Text Leave this game? It ends for "
      "the players at other machines and is kept as the saved game network.sav.\nkey Enter\n");
  ASSERT_EQ(hosted.status, 0) << hosted.err;
  EXPECT_EQ(ReadAll(Autosaved()), kept);
  const QByteArray network = ReadAll(dir_.filePath("Save/network.sav"));
  EXPECT_EQ(network.size(), 3104);
  EXPECT_NE(network, kept);  // the turns played while hosting
  const TRun local = Run("start\nkey C\nexpect CurrentPlayer 2\nexpect Squares[3].Owner 1\nquit\n");
  EXPECT_EQ(local.status, 0) << local.err;
}

// Where the autosave should be stands a folder, a pipe or a link to a pipe:
// every write of it fails, is told once, and leaves the thing as it was (a
// rename put a file in the place of the pipe). The driver runs as a child
// with a time limit, so a write that waited on the pipe could not hang this.
TEST_F(Autosave, AFailedAutosaveIsReportedOnceAndTheGameGoesOn) {
  const std::filesystem::path save = dir_.path().toStdString() + "/Save",
                              autosave = save / "last-game.autosave";
  const struct {
    const char* what;
    bool (*make)(const std::filesystem::path& at);
    const char* reason;
  } cases[] = {
      {"a folder", [](const std::filesystem::path& at) { return std::filesystem::create_directory(at); },
       "is a folder, not a file"},
      {"a pipe", [](const std::filesystem::path& at) { return oddfiles::MakeFifo(at); },
       "is not a regular file"},
      {"a link to a pipe",
       [](const std::filesystem::path& at) {
         std::filesystem::create_symlink("../pipe", at);
         return oddfiles::MakeFifo(at.parent_path().parent_path() / "pipe");
       },
       "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(save);
    std::filesystem::remove_all(save.parent_path() / "pipe");
    std::filesystem::create_directory(save);
    ASSERT_TRUE(c.make(autosave));
    const std::string before = oddfiles::Shape(autosave);
    const TRun run = Run(std::string(kFirstTurn) +
                         "wait 2000\nkey N\nexpect CurrentPlayer 1\ndice 1 1\nkey Space\nwait 1000\n"
                         "key N\nexpect CurrentPlayer 2\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string said =
        std::string("last-game.autosave: ") + c.reason + "\nThe game goes on, but Continue will not find this turn";
    const size_t at = run.err.find(said);
    ASSERT_NE(at, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(said, at + 1), std::string::npos) << run.err;
    EXPECT_EQ(oddfiles::Shape(autosave), before);
  }
}

}  // namespace
