// The installable game in process: where data and user files are found, the
// command line, the German texts and names, the scaled dialogs and the
// window modes.
#include <cmath>
#include <set>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "app/cmdline.h"
#include "app/dialoglook.h"
#include "app/dialogscale.h"
#include "app/dnetwork.h"
#include "app/dstart.h"
#include "app/language.h"
#include "app/netplay.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/question.h"
#include "app/savegame.h"
#include "codec/savegame_codec.h"
#include "app/settings.h"
#include "app/usersettings.h"
#include "app/windowmode.h"
#include "computer/levels.h"
#include "game/eventtext.h"
#include "game/services.h"
#include "game/state.h"
#include "net/session.h"
#include "net/tap.h"
#include "platform/errortext.h"
#include "present/logtext.h"
#include "present/notice.h"
#include "virtual_game.h"
#include "platform/files.h"
#include "platform/window.h"

namespace {

// A temporary folder tree for one test. Paths go in relative to its root and come out absolute,
// and QTemporaryDir deletes the tree when the object goes, so nothing global may still point into
// it afterwards.
class TTree {
 public:
  // Creates the folder with its parents. Path below gives the same text without creating anything,
  // which is how the tests name folders that must be missing.
  std::string Dir(const std::string& rel) const {
    QDir().mkpath(root_.filePath(QString::fromStdString(rel)));
    return Path(rel);
  }
  // Creates missing parent folders first, since QFile does not. Where only the file's presence
  // matters, the single byte "x" is enough.
  std::string Put(const std::string& rel, const QByteArray& bytes = "x") const {
    const QString path = root_.filePath(QString::fromStdString(rel));
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path.toStdString();
  }
  std::string Path(const std::string& rel) const {
    return QFileInfo(root_.filePath(QString::fromStdString(rel))).absoluteFilePath().toStdString();
  }

 private:
  QTemporaryDir root_;
};

// Runs ChooseFolders over one prepared tree with different inputs. The folder option wins over the
// working directory, then come the folder beside the program and the installed ones. Each
// candidate holds either a Skins folder or a coordinates.txt, and either is enough to be taken as
// data.
TEST(Folders, DataIsFoundInOrderAndUserFilesStayBesideAWritableCopy) {
  TTree t;
  t.Dir("work/Skins");
  t.Dir("empty");
  t.Put("prog/data/coordinates.txt");
  t.Put("own/data/coordinates.txt");
  t.Dir("own/data/Save");
  t.Dir("installed/Skins/space");
  t.Dir("config");  // the user has run the game before
  t.Dir("user");
  // The fields are given by position: the option, the working directory, the program's folder, the
  // installed data folders, then the user's config and data folders.
  const TFolderInputs base{"", t.Path("empty"), t.Path("prog"), {t.Path("installed")},
                           t.Path("config"), t.Path("user")};
  struct Case {
    const char* what;
    std::string dataOption, work, program;
    bool userFolders;
    std::string data;
    bool beside;
  } cases[] = {
      {"working directory", "", "work", "prog", true, "work", true},
      {"beside the program, no user folders yet", "", "empty", "prog", false, "prog/data", true},
      {"beside the program, user folders exist", "", "empty", "prog", true, "prog/data", false},
      {"a copy with its own Save", "", "empty", "own", true, "own/data", true},
      {"--data-dir even without data", "empty", "work", "prog", true, "empty", false},
      {"installed, never beside", "", "empty", "nowhere", false, "installed", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFolderInputs in = base;
    in.DataDirOption = c.dataOption.empty() ? "" : t.Path(c.dataOption);
    in.WorkingDir = t.Path(c.work);
    in.ProgramDir = t.Path(c.program);
    // These two folders are never created, as on a first run. That decides the case of prog/data:
    // user files stay beside it while no user folders exist and go to the user's folders once they
    // do.
    if (!c.userFolders) in.UserConfigDir = t.Path("no-config"), in.UserDataDir = t.Path("no-user");
    const TFolders f = ChooseFolders(in);
    EXPECT_TRUE(f.Found);
    EXPECT_EQ(f.Data, t.Path(c.data));
    EXPECT_EQ(f.BesideData, c.beside);
    // The paths below are checked just for the cases where settings and saves go to the user's own
    // folders.
    if (c.beside) continue;
    EXPECT_EQ(f.SettingsFile, in.UserConfigDir + "/zelvoria.ini");
    EXPECT_EQ(f.SaveDir, in.UserDataDir + "/Save");
    ASSERT_FALSE(f.SkinDirs.empty());
    EXPECT_EQ(f.SkinDirs.front(), in.UserDataDir + "/Skins");
  }

  // No candidate holds data now. Data still falls back to the working directory, and the message
  // has to list each folder that was tried, so a player can see where the files were expected.
  TFolderInputs none = base;
  none.ProgramDir = t.Path("bin");
  none.InstalledDataDirs = {t.Path("nowhere")};
  const TFolders lost = ChooseFolders(none);
  EXPECT_FALSE(lost.Found);
  EXPECT_EQ(lost.Data, t.Path("empty"));  // today's errors name files below it
  const std::string message = NoDataMessage(lost);
  for (const char* dir : {"empty", "bin/data", "nowhere"})
    EXPECT_NE(message.find(t.Path(dir)), std::string::npos) << message;
}

TEST(Folders, UserFoldersAreCreatedAndTakeTheSettingsSavesAndSkins) {
  TTree t;
  t.Dir("installed/Skins/space");
  // The config and data folders under home are named but not created, so it is UseFolders that has
  // to make them before the settings can be written.
  const TFolderInputs in{"", t.Dir("empty"), "", {t.Path("installed")},
                         t.Path("home/config"), t.Path("home/data")};
  const TFolders f = ChooseFolders(in);
  UseFolders(G, f);
  EXPECT_EQ(AppDir, t.Path("installed"));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(f.SaveDir)).isDir());
  WriteSettings(G);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(t.Path("home/config/zelvoria.ini"))));
  // The user's own Skins folder comes first in the search but adds no skin here; the installed one
  // still has to show.
  EXPECT_EQ(plat::ListSubdirectories("Skins"), std::vector<std::string>{"space"});
  EXPECT_EQ(plat::PlaceOf("save"), std::vector<std::string>{t.Path("home/data/Save")});
  // Places and game state belong to the whole process. Left as they are, they would send later
  // tests into a tree that is deleted at the end of this one.
  plat::ClearPlaces();
  ResetGameState();
}

TEST(Folders, ASavedGameElsewhereIsReportedUnderItsOwnPath) {
  TTree t;
  const std::string file = t.Put("elsewhere/short.sav", "too short");
  // The save folder is set somewhere else on purpose. Loading a file from outside it must name
  // that file's own path in the error and, although the load throws, leave the save folder as it
  // was.
  plat::SetPlace(kSaveDir, {t.Dir("saves")});
  try {
    LoadGameFromPath(G, file);
    ADD_FAILURE() << "a short file loaded";
  } catch (const TFileError& e) {
    EXPECT_EQ(e.Path, file);
    EXPECT_EQ(std::string(e.what()), file + ": the file is shorter than 3104 bytes");
  }
  EXPECT_EQ(plat::PlaceOf(kSaveDir), std::vector<std::string>{t.Path("saves")});
  plat::ClearPlaces();
}

TEST(CommandLine, OptionsAndMistakes) {
  using A = TCommandLine::TAction;
  using W = TCommandLine::TWindow;
  // The folder has to exist, because --data-dir refuses a path that is not a folder, as the last
  // case below shows.
  TTree t;
  const QString dir = QString::fromStdString(t.Dir("data"));
  // Mixes both ways to give a value, as the next word and after an equals sign.
  const TCommandLine play = ParseCommandLine(
      {"zelvoria", "--windowed", "--skin", "daylight", "--load", "a.sav", "--lang=de",
       "--data-dir", dir, "--verbose"});
  EXPECT_EQ(play.Action, A::Play) << play.Text;
  EXPECT_EQ(play.Window, W::Windowed);
  EXPECT_EQ(play.Skin, "daylight");
  EXPECT_EQ(play.Load, "a.sav");
  EXPECT_EQ(play.Language, "de");
  EXPECT_EQ(play.DataDir, dir.toStdString());
  EXPECT_TRUE(play.Verbose);
  EXPECT_EQ(ParseCommandLine({"zelvoria", "--fullscreen"}).Window, W::FullScreen);
  // Without either window option the choice is left to the remembered window, which differs from
  // asking for a window.
  EXPECT_EQ(ParseCommandLine({"zelvoria"}).Window, W::Remembered);

  const struct {
    QStringList args;
    A action;
    const char* text;
  } cases[] = {
      {{"zelvoria", "--help"}, A::Help, "--fullscreen"},
      {{"zelvoria", "--version"}, A::Version, "zelvoria (Space Zelvoria) "},
      {{"zelvoria", "--bogus"}, A::Fail, "Unknown option 'bogus'."},
      {{"zelvoria", "--skin"}, A::Fail, "Missing value after '--skin'."},
      {{"zelvoria", "--skin", " "}, A::Fail, "--skin needs a value."},
      {{"zelvoria", "game.sav"}, A::Fail, "Unexpected argument 'game.sav'."},
      {{"zelvoria", "--windowed", "--fullscreen"}, A::Fail, "either --windowed or --fullscreen"},
      {{"zelvoria", "--data-dir", dir + "/none"}, A::Fail, "is not a folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TCommandLine r = ParseCommandLine(c.args);
    EXPECT_EQ(r.Action, c.action);
    // The table holds a part of the text, enough to tell the mistakes apart. Each mistake also has
    // to point at the help option.
    EXPECT_NE(r.Text.find(c.text), std::string::npos) << r.Text;
    if (c.action == A::Fail) {
      EXPECT_NE(r.Text.find("zelvoria --help"), std::string::npos);
    }
  }
  // The language is read even from a line with a mistake, so the mistake can be shown in it.
  EXPECT_EQ(ParseCommandLine({"zelvoria", "--lang", "de", "--bogus"}).Language, "de");
}

TEST(CommandLine, NetworkPlay) {
  using A = TCommandLine::TAction;
  const TCommandLine host = ParseCommandLine({"zelvoria", "--host", "5000", "--headless", "--players", "3",
                                              "--password", "moon"});
  EXPECT_EQ(host.Action, A::Play) << host.Text;
  EXPECT_TRUE(host.Host && host.Headless);
  EXPECT_EQ(host.Port, 5000);
  EXPECT_EQ(host.Players, 3);
  EXPECT_EQ(host.Password, "moon");
  // The port after --host may be left out; -1 then tells the caller to use the default, as 0
  // already means any free port.
  EXPECT_EQ(ParseCommandLine({"zelvoria", "--host"}).Port, -1);  // the default port
  const TCommandLine join = ParseCommandLine({"zelvoria", "--join", "[::1]:5000", "--name", "Ann"});
  EXPECT_EQ(join.Action, A::Play) << join.Text;
  EXPECT_EQ(join.Join, "[::1]:5000");
  EXPECT_EQ(join.Name, "Ann");
  // The cases sit at the edges of the rules: 70000 is above the highest port 65535, 5 is one seat
  // too many, and Annabellaxx has 11 letters where 10 are allowed. Port 0 is fine for a host but
  // not for joining, since nobody can connect to it.
  const struct {
    QStringList args;
    const char* text;
  } mistakes[] = {
      {{"zelvoria", "--host", "70000"}, "the port must be a number from 0 (a free one) to 65535, not '70000'"},
      {{"zelvoria", "--host", "--join", "h", "--name", "A"}, "either --host or --join"},
      {{"zelvoria", "--headless"}, "--headless goes with --host"},
      {{"zelvoria", "--host", "--players", "3"}, "--players: a headless host's game has 2 to 4 seats"},
      {{"zelvoria", "--host", "--headless", "--players", "5"}, "2 to 4 seats"},
      {{"zelvoria", "--join", "h:0", "--name", "A"}, "--join: 'h:0' is no HOST or HOST:PORT"},
      {{"zelvoria", "--join", "h"}, "--join needs --name NAME"},
      {{"zelvoria", "--join", "h", "--name", "Annabellaxx"}, "--name goes with --join and has 1 to 10"},
      {{"zelvoria", "--name", "Ann"}, "--name goes with --join"},
      {{"zelvoria", "5000"}, "Unexpected argument '5000'"},
  };
  for (const auto& c : mistakes) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const TCommandLine r = ParseCommandLine(c.args);
    EXPECT_EQ(r.Action, A::Fail);
    EXPECT_NE(r.Text.find(c.text), std::string::npos) << r.Text;
  }
}

// Runs each test in German. UseLanguage returns the language it really took, so a missing German
// translation stops the test in SetUp instead of failing each text. Language, places and game
// state are shared by the process and are put back afterwards.
class German : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(UseLanguage("de"), "de"); }
  void TearDown() override {
    UseLanguage("C");
    plat::ClearPlaces();
    ResetGame();
  }
  // Gives the text of what f throws. A call that does not throw gives "no error", which matches no
  // expected text, so the comparison fails and shows it.
  template <class F>
  static std::string ErrorOf(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(German, ErrorsOfTheRealCodeAreShownWhole) {
  TTree t;
  t.Put("app/Save/short.sav", "short");
  t.Put("app/zelvoria.ini", "space\r\nsound\r\n\r\nfade players\r\nlots\r\n");
  AppDir = t.Path("app");
  plat::SetProgramFolder(AppDir);
  // With all bits set, each signed number reads as -1. PlayerCount is the field the decoder
  // reports, hence "-1, outside 2..4" in the case built from this text.
  std::vector<uint8_t> bad(kSavedGameSize, 0xff);
  TSavedGame saved;
  std::string decodeError;
  ASSERT_FALSE(DecodeSavedGame(bad.data(), bad.size(), saved, decodeError));
  // Where it can, the English comes from the real code failing here, not from a copy. If such a
  // message is reworded, its German template no longer fits and the case fails.
  const struct {
    std::string english, german;
  } cases[] = {
      {ErrorOf([] { plat::ReadRecord("Save\\short.sav", kSavedGameSize); }),
       "Save\\short.sav: die Datei ist kürzer als 3104 Bytes"},
      {ErrorOf([] { plat::ReadTextLines("Skins\\gone\\names.txt"); }),
       "Skins\\gone\\names.txt: Ordner nicht gefunden: Skins"},
      {ErrorOf([] { SaveGame(G, "a/b"); }),
       "Save\\a/b: abgelehnt: der Name enthält einen Pfadtrenner"},
      {"Save\\x.sav: " + decodeError,
       "Save\\x.sav: kein gültiges gespeichertes Spiel: PlayerCount ist -1, außerhalb von 2..4"},
      {ReadSettings(G), t.Path("app/zelvoria.ini") +
                           ", Zeile 5: das Startgeld ist keine ganze Zahl\n"
                           "Das Spiel startet mit den Standardeinstellungen."},
      {"Save\\x.sav: refused: square 5 Owner is 3, a seat not in the game of 2",
       "Save\\x.sav: abgelehnt: Feld 5 Owner ist 3, ein Platz außerhalb eines Spiels mit 2 "
       "Plätzen"},
      {"coordinates.txt: square 3 at (99, 1) lies outside the board (X 0..24, Y 0..18)",
       "coordinates.txt: Feld 3 bei (99, 1) liegt außerhalb des Bretts (X 0..24, Y 0..18)"},
      {"zelvoria.ini: is not a regular file\nThe game starts with the default settings.",
       "zelvoria.ini: ist keine gewöhnliche Datei\nDas Spiel startet mit den "
       "Standardeinstellungen."},
      {"config/preferences.ini: is a folder, not a file; the preferences are kept for this run only",
       "config/preferences.ini: ist ein Ordner, keine Datei; die Einstellungen gelten nur bis zum "
       "Beenden des Spiels"},
      {"no template knows this", "no template knows this"},
  };
  // A message no template fits comes back unchanged, as the last case shows, so an unknown error
  // is still readable.
  for (const auto& c : cases) EXPECT_EQ(plat::TranslatedMessage(c.english).toStdString(), c.german);

  // Translation follows the language in use at the moment of the call: the same text stays English
  // after the switch.
  UseLanguage("C");
  EXPECT_EQ(plat::TranslatedMessage(cases[0].english).toStdString(), cases[0].english);
}

// Why a host refuses a join, as the real host says it, reads in German on
// the joining machine; so does the title's network dialog.
TEST_F(German, NetworkRefusalsAndTheNetworkDialogAreShownInGerman) {
  net::THostConfig config;
  config.GameVersion = "0.1";
  config.Password = "moon";
  std::string said;
  // The first callback keeps the last message the host sends, which is all this test needs; the
  // other two do nothing.
  net::THostSession host(G, 
      config, [&said](int, const std::string& text) { said = text; }, [](int) {},
      [](std::span<const TCommand>) {});
  // Each hello is wrong in one way, so the answer shows which check refused it: the protocol, the
  // game version, the rules' fingerprint, a missing fingerprint, the password and a name of 11
  // letters. The versions and fingerprints in the German text are built from the same values the
  // host uses.
  const struct {
    net::THello hello;
    std::string german;
  } cases[] = {
      {{net::kProtocolVersion + 1, "0.1", "Ann", "moon", "", net::SchemaFingerprint()},
       "dieser Host spricht das Netzwerkprotokoll " + std::to_string(net::kProtocolVersion) +
           ", das beitretende Spiel " + std::to_string(net::kProtocolVersion + 1) +
           ": beide brauchen dieselbe Version von Space Zelvoria"},
      {{net::kProtocolVersion, "0.0.9", "Ann", "moon", "", net::SchemaFingerprint()},
       "auf diesem Host läuft Space Zelvoria 0.1, das beitretende Spiel ist 0.0.9: beide brauchen "
       "dieselbe Version"},
      {{net::kProtocolVersion, "0.1", "Ann", "moon", "", "0123456789abcdef"},
       "dieser Host spielt nach den Regeln " + net::SchemaFingerprint().substr(0, 8) +
           ", das beitretende Spiel nach 01234567: beide brauchen dieselbe Version von Space Zelvoria"},
      {{net::kProtocolVersion, "0.1", "Ann", "moon", "", ""},
       "das beitretende Spiel sagt nicht, nach welchen Regeln es spielt: beide brauchen dieselbe Version von "
       "Space Zelvoria"},
      {{net::kProtocolVersion, "0.1", "Ann", "sun", "", net::SchemaFingerprint()}, "falsches Passwort"},
      {{net::kProtocolVersion, "0.1", "Annabellaxx", "moon", "", net::SchemaFingerprint()},
       "ein Name braucht 1 bis 10 druckbare Zeichen"},
  };
  int connection = 0;
  for (const auto& c : cases) {
    // Each hello arrives on a connection number of its own, so an earlier refusal cannot influence
    // the next one.
    host.Received(++connection, net::Encode(c.hello), 0);
    const auto refused = net::Decode(said);
    ASSERT_TRUE(refused && std::holds_alternative<net::TRefuse>(*refused)) << said;
    EXPECT_EQ(plat::TranslatedMessage(std::get<net::TRefuse>(*refused).Text).toStdString(), c.german);
  }

  // Created while German is in use, so the dialog's texts are expected to be translated from the
  // start.
  TDNetwork dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Netzwerkspiel"));
  EXPECT_EQ(dialog.RBJoin->text(), QString::fromUtf8("Einem Spiel auf einem anderen Rechner beitreten"));
  // One press of OK on a port above 65535 has to put the reason into the dialog's own label.
  dialog.EPort->setText(QStringLiteral("70000"));
  dialog.OkClick();
  EXPECT_EQ(dialog.LProblem->text(), QString::fromUtf8("Der Port ist eine Zahl von 0 bis 65535."));
}

TEST_F(German, SquareNamesComeFromTheSkinsGermanFileWhenItHasOne) {
  TTree t;
  t.Put("app/Skins/space/names.txt", "Start\n");
  // The name is in capitals on purpose: the German file has to be found whatever the case of its
  // letters. The plain skin has none and falls back to names.txt.
  t.Put("app/Skins/space/NAMES.DE.TXT", "Los\n");
  t.Put("app/Skins/plain/names.txt", "Start\n");
  AppDir = t.Path("app");
  plat::SetProgramFolder(AppDir);
  TLanguageFiles files;
  EXPECT_EQ(files.ReadTextLines("Skins\\space\\names.txt"), std::vector<std::string>{"Los"});
  EXPECT_EQ(files.ReadTextLines("Skins\\plain\\names.txt"), std::vector<std::string>{"Start"});
  // The same object is asked again after the switch, so the language must be looked up at each
  // read and not kept from the first.
  UseLanguage("en");
  EXPECT_EQ(files.ReadTextLines("Skins\\space\\names.txt"), std::vector<std::string>{"Start"});
}

TEST(Languages, KnownOnesAndTheSystemFallback) {
  EXPECT_TRUE(IsKnownLanguage("de"));
  // A region after the language is accepted, so de_AT counts as German.
  EXPECT_TRUE(IsKnownLanguage("de_AT"));
  EXPECT_TRUE(IsKnownLanguage("en"));
  EXPECT_FALSE(IsKnownLanguage("xx"));
  // The return value is the language really in use: a request that cannot be met ends in English.
  EXPECT_EQ(UseLanguage("fr"), "en");
}

TEST(DialogScale, TheLayoutGrowsWithTheBoardAndComesBackExactly) {
  TD1 dialog(G);
  auto* ok = dialog.findChild<QPushButton*>("OKBtn");
  ASSERT_NE(ok, nullptr);
  // Sizes are multiplied and rounded: 391 x 1.8 = 703.8 gives 704, 209 x 1.8 = 376.2 gives 376,
  // and the font goes from 11 to 20 pixels.
  ScaleDialog(dialog, 1.8);
  EXPECT_EQ(dialog.size(), QSize(704, 376));
  EXPECT_EQ(ok->geometry(), QRect(13, 324, 135, 45));
  EXPECT_EQ(dialog.font().pixelSize(), 20);
  EXPECT_EQ(ok->font().pixelSize(), 20);
  // The factor applies to the dialog's designed size, not to its present one. 1.0 after 1.8 must
  // therefore bring back the exact numbers, with no rounding left over.
  ScaleDialog(dialog, 1.0);
  EXPECT_EQ(dialog.size(), QSize(391, 209));
  EXPECT_EQ(ok->geometry(), QRect(7, 180, 75, 25));
  EXPECT_EQ(ok->font().pixelSize(), 11);

  TDOptions options(G);
  ScaleDialog(options, 2.0);
  EXPECT_EQ(options.size(), QSize(942, 824));
  EXPECT_EQ(options.findChild<QWidget*>("FLB")->geometry(), QRect(16, 32, 498, 466));
}

// Grown with the board, each switch keeps its whole caption inside its box.
TEST(DialogScale, TheSwitchesFitTheirBoxAtEveryScale) {
  TDOptions options(G);
  const QWidget* box = options.findChild<QWidget*>("GB2");
  ASSERT_NE(box, nullptr);
  // One dialog goes through all the factors in turn, since fonts and boxes are rounded separately
  // and a caption may fit at one scale and not at another.
  for (double factor : {1.0, 1.35, 1.8, 2.4}) {
    ScaleDialog(options, factor);
    for (const char* name : {"CBSound", "cbFade", "CBPNames"}) {
      const QWidget* check = options.findChild<QWidget*>(name);
      // The first check keeps the caption's end inside the box, the second makes sure the switch
      // itself is wide enough not to cut it off.
      EXPECT_LE(check->x() + check->sizeHint().width(), box->width()) << name << " at " << factor;
      EXPECT_GE(check->width(), check->sizeHint().width()) << name << " at " << factor;
    }
  }
}

// Relative luminance as WCAG defines it. Each sRGB channel is made linear before the weights are
// applied; as these add up to 1, black gives 0 and white gives 1.
double Luminance(const QColor& c) {
  const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
// The WCAG contrast ratio, from 1 for equal colours to 21 for black and white: 1.05 / 0.05. The
// lighter colour always goes on top, so the order of the arguments does not matter.
double Contrast(const QColor& a, const QColor& b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// In either look the texts read against what they stand on, and the button
// with the keyboard's focus stands out from its neighbour by its frame.
TEST(DialogLook, TextsReadAndTheFocusShowsInBothLooks) {
  for (const char* skin : {"space", "daylight"}) {
    SCOPED_TRACE(skin);
    // Sets the look on the whole application, which is why the palette can be read from
    // QApplication and why the test has to undo it at the end.
    UseDialogLook(skin);
    const QPalette p = QApplication::palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button}, {QPalette::HighlightedText, QPalette::Highlight}};
    // 4.5 is the contrast WCAG asks for normal text at level AA.
    for (const auto& [text, ground] : pairs)
      EXPECT_GE(Contrast(p.color(text), p.color(ground)), 4.5) << text;

    TDQuestion question(QStringLiteral("DLeave"), QStringLiteral("Leave?"), QStringLiteral("Leave"),
                        QStringLiteral("Stay"), {}, nullptr);
    question.show();
    question.activateWindow();
    question.NoBtn->setFocus();
    // Lets Qt deliver the activation, focus and paint events first; without them the picture could
    // show the buttons before the focus moved.
    QApplication::processEvents();
    const QImage shot = question.grab().toImage();
    // Reads one pixel just inside the left edge at half height, where the frame is drawn. The
    // ground is taken three pixels to the left of the button, outside it.
    const auto edge = [&shot](const QWidget* b) { return shot.pixelColor(b->x() + 1, b->y() + b->height() / 2); };
    const QColor ground = shot.pixelColor(question.NoBtn->x() - 3, question.NoBtn->y() + 3);
    // The focused button's frame must differ both from the other button's frame and from the
    // dialog behind it; either one alone could leave the focus hard to see.
    EXPECT_GE(Contrast(edge(question.NoBtn), edge(question.YesBtn)), 2.0);
    EXPECT_GE(Contrast(edge(question.NoBtn), ground), 3.0);
  }
  // An empty style sheet and a default palette take the look off again, so later tests do not
  // inherit the last skin's colours.
  qApp->setStyleSheet(QString());
  QApplication::setPalette(QPalette());
}

TEST(WindowMode, F11SwitchesAndTheWindowIsRememberedInTheStore) {
  TTree t;
  const std::string file = t.Path("preferences.ini");
  {
    // The inner block ends the first store, window and mode before a second set is built from the
    // same file. What the second set knows can then come only from what was written.
    TUserSettings store(file);
    plat::TGameWindow window;
    TWindowMode mode(window, store);
    mode.Show(false);
    EXPECT_FALSE(window.isFullScreen());
    // Set before going to full screen, so the check after Toggle shows that the window returns to
    // its own place and size.
    window.setGeometry(40, 30, 640, 480);
    window.activateWindow();
    QApplication::processEvents();
    // F11 is pressed on the window and not passed to the mode, which proves that the mode listens
    // to the window's keys. Both the mode and the window must then agree.
    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_TRUE(mode.FullScreen());
    EXPECT_TRUE(window.isFullScreen());
    mode.Toggle();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), QRect(40, 30, 640, 480));
    mode.Remember();
  }
  TUserSettings store(file);
  EXPECT_FALSE(store.FullScreen());
  EXPECT_EQ(store.WindowRect(), QRect(40, 30, 640, 480));
  plat::TGameWindow window;
  TWindowMode mode(window, store);
  // Called without an argument, Show follows the store: a window at the remembered place, not full
  // screen.
  mode.Show();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_EQ(window.geometry(), QRect(40, 30, 640, 480));
}

}  // namespace

// What the side file of a saved game reports reads in German too.
TEST_F(German, SideFileProblemsAreShownWhole) {
  // The reason in the middle of the last case comes from the operating system and stays as it is;
  // the game's words around it are translated.
  const struct {
    std::string english, german;
  } cases[] = {
      {"Save\\x.sav.json: is not a JSON object; the game's log starts afresh",
       "Save\\x.sav.json: ist kein JSON-Objekt; das Spielprotokoll beginnt neu"},
      {"Save\\x.sav.json: is not a regular file; the game's log starts afresh",
       "Save\\x.sav.json: ist keine gewöhnliche Datei; das Spielprotokoll beginnt neu"},
      {"Save\\x.sav.json: the section log cannot be read and starts afresh",
       "Save\\x.sav.json: der Abschnitt log ist nicht lesbar und beginnt neu"},
      {"Save\\x.sav.json: cannot create the file: Permission denied; the game was saved without its log",
       "Save\\x.sav.json: die Datei lässt sich nicht anlegen: Permission denied; das Spiel wurde "
       "ohne sein Protokoll gespeichert"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::TranslatedMessage(c.english).toStdString(), c.german);
}

// The log is kept in English and shown in the player's language, its parts
// (levels, lists, cards, how jail was left) translated too; a line no shape
// knows is shown as it is, and English is English.
TEST_F(German, LogLinesAreShownInGerman) {
  // The names of players and squares pass through unchanged while the words around them change.
  // Parts are translated on their own: the "and" in a list of squares, the "nothing" of a trade,
  // the level "a station" and the whole text of a card, with the square's name put back into it.
  const struct {
    std::string english, german;
  } cases[] = {
      {"Ann's turn", "Ann ist am Zug"},
      {"Ann pays Bob 26 rent for Aschfall", "Ann zahlt Bob 26 Miete für Aschfall"},
      {"Ann builds a station on Mars for 500", "Ann baut eine Station auf Mars für 500"},
      {"Bob trades with Ann: gives Mars, Venus and 200 for nothing",
       "Bob handelt mit Ann: gibt Mars, Venus und 200 für nichts"},
      {"Ann draws a Chance card: Hyperjump ahead to Rosalind. If another player owns it, pay the rent.",
       "Ann zieht eine Ereigniskarte: Hypersprung vor bis Rosalind. Gehört es einem anderen "
       "Spieler, zahle die Miete."},
      {"Cy leaves jail: pays 100", "Cy verlässt die Haft: zahlt 100"},
      {"Cy draws a Chance card: Warp to Start. Collect 200 for passing and 200 more for landing.",
       "Cy zieht eine Ereigniskarte: Sprung zum Start. Erhalte 200 fürs Überqueren und 200 mehr "
       "fürs Landen."},
      {"Cy mortgages Mars and Venus to cover a debt of 300",
       "Cy belastet Mars und Venus mit einer Hypothek, um 300 Schulden zu decken"},
      {"Cy buys back Mars: 40 left above its reserve of 200",
       "Cy löst Mars aus: 40 bleiben über der Reserve von 200"},
      {"no shape knows this", "no shape knows this"},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslatedLogLine(c.english).toStdString(), c.german);
  UseLanguage("C");
  // Case 1, the rent line, is asked again to show that the translation is switched off with the
  // language.
  EXPECT_EQ(TranslatedLogLine(cases[1].english).toStdString(), cases[1].english);
}

// Everything the game says of what did not happen reads in German: every
// reason a press does nothing, a rent a mortgage took, a computer's answer,
// a double that means nothing, a player gone or back.
TEST_F(German, WhatDidNotHappenIsSaidInGerman) {
  ResetGame();
  Players[1].Name = "Ann";
  Players[2].Name = "Bob";
  Squares[6].Name = "Mars";
  std::vector<TGameEvent> events;
  // Walks through the reasons by number until one has no text, so a new reason is tested without
  // being listed here. The numbers must run on from 0 without a gap, since a gap would end the
  // loop early; the count below guards against that.
  for (int why = 0;; ++why) {
    const TGameEvent e{.Kind = TEventKind::Refused, .Player = 1, .Other = 2, .Square = 6, .Amount = 300,
                       .Value = why};
    if (DescribeEvent(G, e).empty()) break;
    events.push_back(e);
  }
  EXPECT_GT(events.size(), 30u);
  // NotInTrade is tried again with no other player, in case its sentence changes when there is
  // nobody to name.
  events.push_back({.Kind = TEventKind::Refused, .Player = 1, .Other = 0, .Square = 6,
                    .Value = int32_t(TWhyNot::NotInTrade)});
  // Leaving and coming back are each described with two values, so that both wordings are covered.
  for (int value : {0, 60}) events.push_back({.Kind = TEventKind::PlayerLeft, .Player = 2, .Value = value});
  for (int value : {0, 1}) events.push_back({.Kind = TEventKind::PlayerBack, .Player = 2, .Value = value});
  events.push_back({.Kind = TEventKind::NoRent, .Player = 1, .Other = 2, .Square = 6});
  events.push_back({.Kind = TEventKind::Throw, .Player = 1, .Amount = 1, .Value = 8});
  for (const char* why : {"Mars is worth more to it than what Ann offers", "Mars and 100 are worth more to it than what Ann offers",
                          "it would not part with all of its cash", "the trade would leave it worse placed"})
    events.push_back({.Kind = TEventKind::TradeAnswer, .Player = 2, .Other = 1, .Text = why});
  events.push_back({.Kind = TEventKind::TradeAnswer, .Player = 2, .Other = 1, .Value = 1,
                    .Text = "it gets at least as much as it gives"});
  for (const TGameEvent& e : events) {
    const std::string english = DescribeEvent(G, e);
    const std::string german = TranslatedLogLine(english).toStdString();
    EXPECT_NE(german, english);
    // Names in these events hold no " and ", so one found in the German text is a part that was
    // left in English.
    EXPECT_EQ(german.find(" and "), std::string::npos) << german;
  }
  // The refusals were added first and in the order of their numbers, so a reason's number is also
  // its place in the list.
  EXPECT_EQ(TranslatedLogLine(DescribeEvent(G, events[size_t(TWhyNot::GroupBuilt)])).toStdString(),
            "Auf der Gruppe von Mars stehen Gebäude: erst verkaufen, dann belasten oder handeln");
}

// A player who leaves a network game is told at once in the host's log and
// on its board, which counts the grace down; when it runs out the computer
// takes the seat, and that is told too. A player's board says a refusal and
// a trade offered to it. All of it reads in German.
TEST_F(German, NetworkPlayTellsAtOnceWhoLeftAndWhatWaits) {
  TTree tree;
  AppDir = tree.Dir("data");
  plat::SetProgramFolder(AppDir);
  TVirtualGame game(1);
  game.NewComputerGame();
  PlayerCount = 2;
  Players[1].Name = "Ann";
  Players[2].Name = "Bob";
  Players[1].IsHuman = Players[2].IsHuman = true;
  // The tap sits on the game's own clock, and the host's calls are given their times by hand
  // below, so no real minute has to pass.
  net::TTimerTap tap(game.Clock);
  net::THostConfig config;
  config.GameVersion = netplay::GameVersion();
  config.GraceMs = 60000;
  auto hosting = std::make_unique<netplay::THosting>(*game.Loop, tap, config);
  hosting->ComputerTakesOver = true;
  net::THostSession& session = hosting->Session();
  // Bob joins at 0 ms and is cut off at 1000 ms. With 60000 ms of grace, his seat is held until
  // 61000 ms.
  session.Received(1, net::Encode(net::THello{net::kProtocolVersion, config.GameVersion, "Bob", "", "", net::SchemaFingerprint()}), 0);
  session.Disconnected(1, 1000);
  // A reference, so the lines added after the grace runs out can be read through it as well.
  const std::vector<std::string>& log = game.Loop->Log().Lines();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Bob left the network game: the seat is held 60 s for a return");
  EXPECT_EQ(TranslatedLogLine(log.back()).toStdString(),
            "Bob hat das Netzwerkspiel verlassen: der Platz wird 60 s für die Rückkehr freigehalten");
  // The seconds left are rounded up: after 2.5 s there are 57.5 left, shown as 58, and after 59.5
  // s the half second left is shown as 1 and not as 0.
  EXPECT_EQ(hosting->LastingNotice(1000 + 2500), "Bob left: the seat is held 58 s more for a return");
  EXPECT_EQ(TranslatedLogLine(hosting->LastingNotice(1000 + 59500)).toStdString(),
            "Bob ist gegangen: der Platz wird noch 1 s für die Rückkehr freigehalten");
  // Exactly at the end of the grace the seat is given up. The countdown disappears, and the log
  // tells the two steps in order: the seat is no longer held, then the computer plays it.
  session.Tick(61000);
  EXPECT_EQ(hosting->LastingNotice(61000), "");
  EXPECT_FALSE(Players[2].IsHuman);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "Bob has not come back: the seat is no longer held");
  EXPECT_EQ(log.back(), "The computer plays Bob's seat from now on");
  // Ends the hosting before the same game loop is used for a client.
  hosting.reset();

  // A player's machine: Bob's, mirroring the host.
  Players[2].IsHuman = true;
  // Collects the text of notices and ignores other events, so the count of texts is the count of
  // things the player was told.
  struct TSaid : IEventSink {
    std::vector<std::string> Texts;
    void OnEvent(const TGameEvent& e) override {
      if (e.Kind == TEventKind::Notice) Texts.push_back(e.Text);
    }
  } said;
  game.Loop->Events().Add(&said);
  net::TClientSession client(G, {config.GameVersion, "Bob", "", ""}, [](const std::string&) {});
  netplay::Attach(*game.Loop, client);
  client.Received(net::Encode(net::TWelcome{2, "0123456789abcdef"}));
  client.Received(net::Encode(net::TRefusal{1, "turn", "It is Ann's turn"}));
  // A refusal marked stale is not shown to the player. Together with the trade still waiting for
  // its snapshot, that leaves a single text at the count below.
  client.Received(net::Encode(net::TRefusal{2, "stale", "made on snapshot 3, the board changed at 4"}));
  // Joined while the trade waits: told of it before the first snapshot,
  // and says it once that snapshot shows whose trade it is.
  client.Received(net::Encode(net::TProposal{2}));
  EXPECT_EQ(said.Texts.size(), 1u);
  // Host and client share one game state in this test. The trade is set up in it first, and the
  // snapshot taken from it then tells the client who offers and who is asked.
  ScreenState = kTradeScreen;
  TradeOffer.Side[0].Player = 1;
  TradeOffer.Side[1].Player = 2;
  client.Received(net::Encode(net::TState{1, true, net::TakeSnapshot(G, Timers()), {}}));
  ASSERT_EQ(client.Applied, 1u);
  EXPECT_EQ(said.Texts, (std::vector<std::string>{"It is Ann's turn",
                                                  "Ann offers you a trade: OK accepts it, Cancel declines it"}));
  EXPECT_EQ(TranslatedLogLine(said.Texts.back()).toStdString(),
            "Ann bietet dir einen Handel an: OK nimmt an, Abbrechen lehnt ab");
  EXPECT_EQ(ShownNotice(), "Ann bietet dir einen Handel an: OK nimmt an, Abbrechen lehnt ab");
  // A second snapshot with the same trade must not repeat the offer, as snapshots keep coming
  // while the trade is open.
  client.Received(net::Encode(net::TState{2, true, net::TakeSnapshot(G, Timers()), {}}));
  EXPECT_EQ(said.Texts.size(), 2u) << "said once";
  // With the proposal gone and the passing notices cleared, nothing may remain on the board; a
  // lasting notice still held would show here.
  client.Received(net::Encode(net::TProposal{0}));
  ClearNotices();
  EXPECT_EQ(ShownNotice(), "");
  // The collector is a local object that goes before the game and its event hub, so the hub has to
  // forget it first.
  game.Loop->Events().Remove(&said);
  // The lasting notice is shared by the process and must not keep asking a client that ends with
  // this test.
  SetLastingNotice(nullptr);
}

// Every line whole games of computers write has its German shape, at every
// level: the words of the rules and the levels and the log's shapes cannot
// drift apart unnoticed.
TEST_F(German, EveryLineOfComputerGamesHasItsShape) {
  using enum TComputerLevel;
  // Mixed line-ups matter because the levels explain their moves with different words; four equal
  // players would not write all of them in one game.
  const struct {
    const char* name;
    TComputerLevel seats[4];
  } lineUps[] = {
      {"standard", {Standard, Standard, Standard, Standard}},
      {"strong among standard", {Strong, Standard, Strong, Standard}},
      {"strong", {Strong, Strong, Strong, Strong}},
      {"easy among strong and standard", {Easy, Strong, Easy, Standard}},
  };
  for (const auto& l : lineUps) {
    // Collects each line that fails once, however often the games wrote it.
    std::set<std::string> unknown;
    size_t lines = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      TVirtualGame game(seed);
      game.NewComputerGame();
      for (int p = 1; p <= 4; ++p) SetComputerLevel(G, p, l.seats[p - 1]);
      game.Loop->BeginRecord();
      TimerId fired{};
      // Runs the game timer by timer until nothing is left to fire, or for 60000 steps at most, so
      // a game without an end cannot hang the test.
      for (int tick = 0; tick < 60000 && game.Step(fired); ++tick) {}
      for (const std::string& line : game.Loop->Log().Lines()) {
        ++lines;
        // An English " and " left over is a part no shape took.
        const std::string german = TranslatedLogLine(line).toStdString();
        // A line has failed when it comes back unchanged, or when an " and " shows that one of its
        // parts was not translated.
        if (german == line || german.find(" and ") != std::string::npos) unknown.insert(line);
      }
    }
    // Guards the check below: with an empty log there would be no unknown lines and the test would
    // pass without having tried anything.
    EXPECT_GT(lines, 1000u) << l.name;
    // The text after the check is built only when it fails, and then the set has an entry; begin()
    // of an empty set is never read.
    EXPECT_TRUE(unknown.empty()) << l.name << ": " << *unknown.begin();
  }
}
