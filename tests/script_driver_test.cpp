// The script driver's own commands and errors: each case runs zelvoria-script
// on a script given through standard input, in a fresh copy of the data folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <type_traits>

#include "game/fields.h"
#include "game/state.h"

namespace {

// Status -1 stands for a run that did not exit normally. The tests expect 0, 2 or 3 from the
// driver, so a crash matches none of them.
struct TRun {
  int status = -1;
  std::string out, err;
};

// GoogleTest makes a new fixture for each test, so no test sees another's files. Runs within one
// test share the folder, though, and a file left by one run is still there for the next.
class ScriptDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Copying a folder onto an existing one puts its contents there, not the folder itself, so the
    // data lies directly under dir_; the recursive option brings the subfolders too.
    std::filesystem::copy(ZELVORIA_DATA_DIR, dir_.path().toStdString(),
                          std::filesystem::copy_options::recursive);
  }

  // The default argument "-" makes the driver read the script from standard input. Callers that
  // name a file pass an empty script, because the text goes to the pipe whatever the arguments
  // are.
  TRun Run(const std::string& script, const QStringList& args = {"-"}) {
    QProcess p;
    // The tests use relative file names in scripts and arguments, which therefore resolve in the
    // same folder that Path looks in.
    p.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // In a build with AddressSanitizer, a leak found at exit would change the exit status, which
    // the tests compare exactly.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.remove("QT_QPA_PLATFORM");  // the driver picks its own 800 x 600 screen
    p.setProcessEnvironment(env);
    p.start(ZELVORIA_SCRIPT_DRIVER, args);
    p.write(script.data(), qint64(script.size()));
    // Ends the driver's input once the script is written. A reader waiting for end of file would
    // otherwise sit there until the wait below gives up.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
  }

  QString Path(const char* name) const { return dir_.filePath(name); }

  // A file that cannot be opened is recorded as a failure but does not stop the test: the result
  // is then an empty object, as it is for text that holds no JSON object.
  QJsonObject ReadJson(const char* name) const {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
  }

  QTemporaryDir dir_;
};

TEST_F(ScriptDriver, CommandsThatCannotBeCarriedOutStopWithTheirLine) {
  const struct {
    const char* script;
    int status;
    const char* message;
  } cases[] = {
      {"start\njump 3\n", 2, "line 2: unknown command 'jump'"},
      {"wait soon\n", 2, "line 1: MS must be a whole number"},
      {"quit now\n", 2, "line 1: unexpected argument 'now'"},
      {"dice 7 1\n", 2, "A must be a whole number from 1 to 6"},
      {"card 11\n", 2, "N must be a whole number from 1 to 10"},
      {"seed 0\n", 2, "N must be a whole number from 1 up, not '0'"},
      {"click 10 10\n", 2, "line 1: the game is not started"},
      {"start\nstart\n", 2, "line 2: the game is already started"},
      {"start\nscreenshot a.png\n", 2, "no frame has been presented yet"},
      {"start\ndialog D1 OKBtn click\n", 2, "line 2: dialog D1 is not shown"},
      {"start\nclick 440 280\ndialog D1 Nope click\n", 2, "line 3: dialog D1 has no control Nope"},
      {"start\nclick 440 280\ndialog D1 Edit3 set Carol\n", 2, "line 3: Edit3 is disabled"},
      {"start\nclick 440 280\ndialog D1 Edit1 click\n", 2, "Edit1 is not a button"},
      {"start\nclick 440 280\ndialog D1 CB2 select Robot\n", 2, "CB2 has no item 'Robot'"},
      {"start\nexpect Nope 1\n", 2, "line 2: no field 'Nope'"},
      {"start\nexpect ScreenState 1\n", 3, "line 2: expect ScreenState: is 0, expected 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const TRun r = Run(c.script);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(ScriptDriver, SkipsCommentsAndBlankLinesAndStopsAtQuit) {
  // The script mixes a comment, an empty line, a line of spaces and a CR LF ending. The last line,
  // jump, is an unknown command that would give status 2, so status 0 shows that nothing after
  // quit is carried out.
  const TRun r = Run("# a comment\n\n   \nstart\r\ndie 3\ncard 5\nquit\njump\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ScriptDriver, ReadsTheScriptFileNamedAsItsArgument) {
  QFile f(Path("play.zs"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The bad command stands third, after two good ones, so the error must carry the line number
  // within the file.
  f.write("start\nexpect ScreenState 0\nbogus\n");
  f.close();
  const TRun r = Run("", {"play.zs"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 3: unknown command"), std::string::npos) << r.err;
  // A script file that does not exist ends with the same status as a faulty line.
  EXPECT_EQ(Run("", {"missing.zs"}).status, 2);
}

// --lang plays the script in that language, dialogs and questions alike;
// without it the texts stay English, whatever the machine's language.
TEST_F(ScriptDriver, LangShowsTheGameInThatLanguage) {
  // The places %1 and %2 take the texts that differ by language; the clicks and keys are the same
  // for both runs.
  const std::string script = "start\nclick 440 280\nexpect Controls.Label1.Text %1\n"
                             "dialog D1 OKBtn click\nkey Escape\nexpect Controls.LQuestion.Text %2\n";
  // Passing both texts to one arg call fills them in a single pass, so a percent sign within the
  // first could not be taken for the second place.
  const auto with = [&script](const char* label, const char* question) {
    return QString::fromStdString(script).arg(label, question).toStdString();
  };
  const TRun de = Run(with("Nr. 1", "Dieses Spiel verlassen? Es bleibt zum Weiterspielen erhalten."),
                      {"--lang", "de", "-"});
  EXPECT_EQ(de.status, 0) << de.err;
  QFile::remove(Path("Save/last-game.autosave"));  // no kept game to ask about
  const TRun en = Run(with("Player 1", "Leave this game? It is kept for Continue."));
  EXPECT_EQ(en.status, 0) << en.err;
  EXPECT_EQ(Run("", {"--lang", "de"}).status, 2);  // no script
}

TEST_F(ScriptDriver, DumpHoldsTheGameStateAndTheTimers) {
  // The dump directly follows start, with no wait or click between, so the values below are those
  // of a game nobody has touched.
  const TRun r = Run("start\ndump s.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject s = ReadJson("s.json");

  // Players are numbered from 1 and so come as an object with the keys "1" to "4", while Squares
  // is an array from 0 whose last entry is 39.
  ASSERT_EQ(s["Players"].toObject().size(), 4);
  const QJsonObject p1 = s["Players"]["1"].toObject();
  for (const char* field : {"IsHuman", "Name", "Position", "Money", "Token", "Bankrupt",
                            "Reserve", "InJail", "HasJailCard", "JailTurns"})
    EXPECT_TRUE(p1.contains(field)) << field;
  EXPECT_EQ(p1["Money"].toInt(), 1500);
  ASSERT_EQ(s["Squares"].toArray().size(), 40);
  const QJsonObject sq39 = s["Squares"][39].toObject();
  // The exact count means that a field added to or taken from the square record must be matched
  // here.
  EXPECT_EQ(sq39.size(), 12);
  EXPECT_EQ(sq39["Price"].toInt(), 400);
  EXPECT_EQ(s["ChestDeck"]["Used"].toObject().size(), 10);
  EXPECT_EQ(s["TradeOffer"]["Side"][1]["Player"].toInt(), 2);
  EXPECT_EQ(s["ScreenState"].toInt(), 0);
  EXPECT_EQ(s["SkinName"].toString(), "space");

  // Visible and Enabled are independent: BBPay is hidden yet enabled, BBBuyLand is shown yet
  // disabled.
  const struct { const char* button; bool visible, enabled; } buttons[] = {
      {"BBKocka", true, true}, {"BBNext", false, false}, {"BBBuyLand", true, false},
      {"BBPay", false, true},  {"BBWait", false, true},  {"BBCard", false, true},
      {"BBTrade", true, true}, {"BB_OK", true, true}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    EXPECT_EQ(s[b.button]["Visible"].toBool(), b.visible);
    EXPECT_EQ(s[b.button]["Enabled"].toBool(), b.enabled);
  }

  const struct { const char* timer; bool enabled; int interval; } timers[] = {
      {"DXTimer", true, 30},          {"TimerDice", true, 100},
      {"TimerComputer", false, 2500}, {"TimerTradeAnim", true, 1},
      {"Timer_Build", false, 2000},   {"Timer_Mortgage", false, 2000},
      {"Timer_Propose", false, 2000}};
  // Seven is the number of rows above, so a timer added to the dump fails here until it gets a row
  // of its own.
  ASSERT_EQ(s["Timers"].toObject().size(), 7);
  for (const auto& t : timers) {
    SCOPED_TRACE(t.timer);
    EXPECT_EQ(s["Timers"][t.timer]["Enabled"].toBool(), t.enabled);
    EXPECT_EQ(s["Timers"][t.timer]["Interval"].toInt(), t.interval);
  }
}

// Each field of the list under its name: records as objects, lists as arrays,
// lists numbered from 1 as objects keyed "1", "2", ..., coordinates as [X, Y].
template <class R>
void ExpectEveryField(const QJsonValue& json, const R& record, const std::string& path) {
  // A coordinate is dumped as a pair, not as an object, so it has to be caught before the object
  // check below would refuse it.
  if constexpr (std::is_same_v<R, TBoardCoord>) {
    EXPECT_EQ(json.toArray().size(), 2) << path;
  } else {
    ASSERT_TRUE(json.isObject()) << path;
    // A fatal check inside the lambda leaves only that call, so one missing field does not keep
    // the remaining ones from being checked.
    VisitFields(
        [&](const TFieldInfo& f, const auto& v) {
          using V = std::remove_cvref_t<decltype(v)>;
          // The path grows with each level for the failure text: "Players[1]." and "Money" give
          // "Players[1].Money".
          const std::string at = path + f.Name;
          const QJsonValue field = json.toObject().value(f.Name);
          ASSERT_FALSE(field.isUndefined()) << at << " is missing";
          if constexpr (std::is_array_v<V>) {
            // A list numbered from 1 has an unused slot 0 that is not dumped: an array of 5 with
            // First 1 must show 4 entries.
            const qsizetype n = qsizetype(std::size(v)) - f.First;
            EXPECT_EQ(f.First ? field.toObject().size() : field.toArray().size(), n) << at;
            const QJsonValue first = f.First ? field[QString::number(f.First)] : field[0];
            // Only the first element is followed into its fields, as all elements share one type;
            // lists of plain values are checked by their count alone.
            if constexpr (kIsRecord<std::remove_extent_t<V>>)
              ExpectEveryField(first, v[f.First], at + "[" + std::to_string(f.First) + "].");
          } else if constexpr (kIsRecord<V>) {
            ExpectEveryField(field, v, at + ".");
          }
        },
        record);
  }
}

TEST_F(ScriptDriver, DumpHoldsEveryFieldOfTheGameState) {
  const TRun r = Run("start\ndump s.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Supplies just the field types and array sizes to walk through; its values are not compared
  // with the dump.
  const TGameState state;
  ExpectEveryField(ReadJson("s.json"), state, "");
}

TEST_F(ScriptDriver, ScreenshotIsTheLastPresentedFrame) {
  // The two pointer places are one pixel apart, at the edge where the button lights up. Each wait
  // lets the timers run, so that a new frame is presented before the screenshot takes it.
  const TRun r = Run("start\npointer 341 251\nwait 100\nscreenshot lit.png\n"
                     "pointer 340 251\nwait 100\nscreenshot unlit.png\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const QImage lit(Path("lit.png")), unlit(Path("unlit.png"));
  ASSERT_EQ(lit.size(), QSize(800, 600));
  // Only the new-game button changes with the pointer on or beside its anchor.
  EXPECT_NE(lit.pixel(440, 280), unlit.pixel(440, 280));
  // A pixel outside that button must stay the same, which shows that the pointer did not change
  // the whole picture.
  EXPECT_EQ(lit.pixel(440, 424), unlit.pixel(440, 424));
}

// An hour of game time passes within the run's bound of two minutes of real
// time, which only the virtual clock can do.
TEST_F(ScriptDriver, WaitRunsTheTimersOnVirtualTime) {
  // The pointer on the dice button flips the blink phase once per 100 ms.
  const TRun r = Run("start\nclick 440 280\ndialog D1 OKBtn click\npointer 190 546\n"
                     "wait 100\nexpect DiceBlink 1\nwait 100\nexpect DiceBlink 0\n"
                     "wait 3600000\nexpect ScreenState 1\n");
  // The expects report through the status: one that did not hold would have ended the run with 3.
  EXPECT_EQ(r.status, 0) << r.err;
}

// Player 1 throws, buys, confirms and hands on, with money enough never to
// stall the game; players 2 to 4 are computers. Every number is the driver's own.
TEST_F(ScriptDriver, WithoutQueuedNumbersTheSameScriptPlaysTheSameGame) {
  std::string game =
      "start\nclick 440 280\ndialog D1 RadioButton3 click\n"
      "dialog D1 CB2 select Computer\ndialog D1 CB3 select Computer\n"
      "dialog D1 CB4 select Computer\ndialog D1 OKBtn click\nwait 100\n"
      "set Players[1].Money 50000\n";
  // One round takes 4000 + 4000 + 100 + 10000 = 18100 ms of game time, so ten rounds cover about
  // three minutes.
  for (int round = 0; round < 10; ++round)
    game += "click 190 546\nwait 4000\nclick 616 552\nwait 4000\nclick 123 583\nwait 100\n"
            "click 47 583\nwait 10000\n";
  const auto dump = [&](const std::string& script, const char* file) {
    // Each run starts as the first did: no game kept for Continue to ask about.
    QFile::remove(dir_.filePath("Save/last-game.autosave"));
    const TRun r = Run(script + "dump " + file + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    return ReadJson(file);
  };
  const QJsonObject first = dump(game, "a.json");
  EXPECT_EQ(dump(game, "b.json"), first);
  // Without a seed command the driver behaves as if given seed 1; changing that default would
  // break this line.
  EXPECT_EQ(dump("seed 1\n" + game, "c.json"), first);
  EXPECT_NE(dump("seed 2\n" + game, "d.json"), first);
  EXPECT_NE(first["Players"], dump("start\n", "e.json")["Players"]) << "nobody moved";
}

TEST_F(ScriptDriver, FileErrorBoxGoesToStderrAndTheScriptGoesOn) {
  QFile f(Path("zelvoria.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The fifth line has to be a number, so "lots" makes the whole file faulty and StartMoney keeps
  // its default of 1500.
  f.write("space\r\nsound\r\n\r\nfade players\r\nlots\r\n");
  f.close();
  const TRun r = Run("start\nexpect StartMoney 1500\nexpect ScreenState 0\n");
  // An error box alone does not count as a failed script: both expects after it are still carried
  // out.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("error box: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("zelvoria.ini"), std::string::npos) << r.err;
}

}  // namespace
