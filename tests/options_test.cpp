// The Options dialog driven through its widgets, found by name as the script
// driver finds them, over a temporary application folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "platform/files.h"
#include "app/options.h"
#include "app/savegame.h"
#include "app/settings.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/report.h"
#include "present/lists.h"
#include "present/title.h"
#include "present_skin.h"

namespace {

// Global because the error sink is a plain function with no fixture to write to; SetUp empties it
// for each test.
std::vector<std::string> gReported;
void RecordError(const std::string& message, QWidget*) { gReported.push_back(message); }

class OptionsTest : public ::testing::Test {
 protected:
  TTestAppDir app;
  TDOptions* dlg = nullptr;

  void SetUp() override {
    ResetGame();
    G.AppDir = app.Path();
    plat::SetProgramFolder(G.AppDir);
    QDir().mkpath(Q("Save"));
    app.WriteSkin("space", 0);
    app.WriteSkin("ice", 1);
    gReported.clear();
    plat::SetErrorSink(&RecordError);
    dlg = new TDOptions(G);
  }
  void TearDown() override {
    delete dlg;
    plat::SetErrorSink({});
    ResetGame();
  }

  QString Q(const std::string& rel) const { return QString::fromStdString(app.Path() + "/" + rel); }
  bool Exists(const std::string& rel) const { return QFile::exists(Q(rel)); }
  std::string Read(const std::string& rel) const {
    QFile f(Q(rel));
    // A missing file gives this text and not an empty string, so it cannot be taken for an empty
    // file.
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }

  void Open() {
    // open() returns at once, unlike exec(), so the test can go on and work the widgets.
    dlg->open();
    ASSERT_TRUE(dlg->isVisible());
  }
  // Looks a widget up by object name and type together, so renaming one or changing its class
  // fails the tests that use it.
  template <class W>
  W* Find(const char* name) {
    W* w = dlg->findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* Edit1() { return Find<QLineEdit>("Edit1"); }
  QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
  QListWidget* List(const char* name) { return Find<QListWidget>(name); }

  static std::vector<std::string> Entries(QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    std::sort(out.begin(), out.end());
    return out;
  }
  // A person's click (or double click) on the entry with this text.
  void ClickEntry(QListWidget* list, const std::string& text, bool twice = false) {
    const auto found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    list->scrollToItem(found[0]);
    const QPoint at = list->visualItemRect(found[0]).center();
    // A double click is a click followed by the double-click press and release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }
  void Type(const std::string& text) {
    Edit1()->clear();
    QTest::keyClicks(Edit1(), QString::fromStdString(text));
  }
  struct TButtons {
    bool Load, Del, Save;
    friend bool operator==(const TButtons&, const TButtons&) = default;
  };
  TButtons States() {
    return {Button("BBLoad")->isEnabled(), Button("BBDel")->isEnabled(),
            Button("BBSave")->isEnabled()};
  }
  // The question shown over the dialog, answered by its button; false when none is.
  bool Answer(const char* question, bool yes) {
    auto* q = dlg->findChild<QDialog*>(QString::fromUtf8(question));
    if (!q || !q->isVisible()) return false;
    q->findChild<QPushButton*>(yes ? "YesBtn" : "NoBtn")->click();
    QApplication::processEvents();
    return true;
  }
  // A game in progress that a saved game may hold (tokens 1..4).
  void StartGame() {
    for (int p = 1; p <= 4; ++p) Players[p].Token = int8_t(p);
    NoGame = false;
    ScreenState = kBoardScreen;
  }
};


TEST_F(OptionsTest, ControlsSitWhereTheLayoutPutsThem) {
  struct Row {
    const char* name;
    QRect rect;
  } rows[] = {
      {"GroupBox1", {8, 8, 265, 321}}, {"FLB", {8, 16, 249, 233}},
      {"Edit1", {8, 256, 249, 21}},    {"BBLoad", {8, 288, 75, 25}},
      {"BBDel", {96, 288, 75, 25}},    {"BBSave", {184, 288, 75, 25}},
      {"GBSkins", {280, 8, 185, 249}}, {"LBSkin", {8, 16, 169, 225}},
      {"GB2", {280, 264, 185, 65}},    {"LSaved", {12, 332, 451, 28}},
      {"BitBtn1", {200, 372, 75, 33}},
  };
  for (const Row& r : rows) {
    QWidget* w = dlg->findChild<QWidget*>(r.name);
    ASSERT_NE(w, nullptr) << r.name;
    EXPECT_EQ(w->geometry(), r.rect) << r.name;
  }
  EXPECT_EQ(Find<QCheckBox>("CBSound")->pos(), QPoint(8, 10));
  EXPECT_EQ(Find<QCheckBox>("cbFade")->pos(), QPoint(8, 27));
  EXPECT_EQ(Find<QCheckBox>("CBPNames")->pos(), QPoint(8, 44));
  EXPECT_EQ(dlg->size(), QSize(471, 412));
  EXPECT_EQ(dlg->windowTitle(), "Options");
}

TEST_F(OptionsTest, OpeningBeforeAnyGameListsAndLetsOnlyLoadOrDelete) {
  app.WriteFile("Save/alpha.sav", "x");
  app.WriteFile("Save/beta.sav", "x");
  app.WriteFile("Save/notes.txt", "x");
  app.WriteFile("Save/alpha.sav.k9Rt2a", "half");  // a save killed half way
  SoundOn = false;
  PlanetNames = true;
  FadePlayers = false;
  Open();

  EXPECT_EQ(Entries(List("LBSkin")), (std::vector<std::string>{"ice", "space"}));
  ASSERT_EQ(List("LBSkin")->selectedItems().size(), 1);  // the skin shown
  EXPECT_EQ(List("LBSkin")->selectedItems()[0]->text(), "space");
  EXPECT_EQ(Entries(List("FLB")), (std::vector<std::string>{"alpha.sav", "beta.sav"}));
  EXPECT_FALSE(Exists("Save/alpha.sav.k9Rt2a"));
  EXPECT_TRUE(Exists("Save/notes.txt"));
  EXPECT_FALSE(Edit1()->isEnabled());
  EXPECT_TRUE(Edit1()->text().isEmpty());
  EXPECT_EQ(States(), (TButtons{false, false, false}));
  EXPECT_FALSE(Find<QCheckBox>("CBSound")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>("CBPNames")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("cbFade")->isChecked());

  ClickEntry(List("FLB"), "beta.sav");
  EXPECT_EQ(Edit1()->text(), "beta.sav");
  EXPECT_EQ(States(), (TButtons{true, true, false}));
}

TEST_F(OptionsTest, TypedNameEnablesSaveAndExactListedNameLoadAndDelete) {
  app.WriteFile("Save/alpha.sav", "x");
  StartGame();
  Open();
  ASSERT_TRUE(Edit1()->isEnabled());
  // Save needs a game and some text. Load and delete need the text to equal a listed file name
  // exactly, with its ending and without a blank after it.
  struct Case {
    const char* typed;
    TButtons expect;
  } cases[] = {
      {"gamma", {false, false, true}},
      {"alpha", {false, false, true}},
      {"Alpha.sav", {false, false, true}},  // the match is case-sensitive
      {"alpha.sav", {true, true, true}},
      {"alpha.sav ", {false, false, true}},
  };
  for (const Case& c : cases) {
    Type(c.typed);
    EXPECT_EQ(States(), c.expect) << c.typed;
  }
  // A cleared box offers nothing, not even an empty name to save.
  Edit1()->clear();
  EXPECT_EQ(States(), (TButtons{false, false, false}));

  // Each opening starts over.
  dlg->accept();
  // Typed while the dialog is closed, so there is old text for the next opening to clear.
  Type("gamma");
  Open();
  EXPECT_TRUE(Edit1()->text().isEmpty());
  EXPECT_EQ(States(), (TButtons{false, false, false}));
}

TEST_F(OptionsTest, OptionBoxesAreLiveAndRewriteTheSettingsFile) {
  struct Case {
    const char* box;
    bool* setting;
    int line;
    const char* on;
    const char* off;
  } cases[] = {
      {"CBSound", &SoundOn, 1, "sound", "no sound"},
      {"CBPNames", &PlanetNames, 2, "planet names", "no planet names"},
      {"cbFade", &FadePlayers, 3, "fade players", "no fade players"},
  };
  SkinName = "ice";
  StartMoney = 2000;
  for (const Case& c : cases) {
    WriteSettings(G);
    const std::string before = Read(kSettingsFile);
    const bool was = *c.setting;
    Open();
    QCheckBox* box = Find<QCheckBox>(c.box);
    box->click();
    EXPECT_EQ(*c.setting, !was) << c.box;
    const std::string once = Read(kSettingsFile);
    const QStringList lines = QString::fromStdString(once).split("\r\n");
    ASSERT_GE(lines.size(), 5) << once;
    EXPECT_EQ(lines[0], "ice");
    EXPECT_EQ(lines[c.line], was ? c.off : c.on) << c.box;
    EXPECT_EQ(lines[4], "2000");

    box->click();  // the second click of a double click
    EXPECT_EQ(*c.setting, was) << c.box;
    EXPECT_EQ(Read(kSettingsFile), before) << c.box;
    dlg->accept();
  }
  EXPECT_TRUE(gReported.empty());
}

TEST_F(OptionsTest, UnwritableSettingsAreReportedAndTheSettingStaysChanged) {
  QDir().mkpath(Q(kSettingsFile));  // a folder where the file should be
  Open();
  Find<QCheckBox>("CBSound")->click();
  // The sound is on after a reset, so the click has turned it off, and it stays off although the
  // file could not be written.
  EXPECT_FALSE(SoundOn);
  EXPECT_EQ(gReported.size(), 1u);
}

TEST_F(OptionsTest, SaveThenLoadRestoresTheGame) {
  StartGame();
  Players[1].Money = 1234;
  Players[2].Position = 17;
  Open();
  Type("game1");
  Button("BBSave")->click();
  EXPECT_TRUE(gReported.empty());
  EXPECT_TRUE(Exists("Save/game1.sav"));
  EXPECT_TRUE(Edit1()->text().isEmpty());
  EXPECT_EQ(Entries(List("FLB")), (std::vector<std::string>{"game1.sav"}));
  EXPECT_TRUE(dlg->isVisible());  // saving keeps the dialog open

  Players[1].Money = 1;
  Players[2].Position = 0;
  ScreenState = kTradeScreen;
  ClickEntry(List("FLB"), "game1.sav");
  Button("BBLoad")->click();
  EXPECT_TRUE(Answer("DLoad", true));
  EXPECT_TRUE(gReported.empty()) << gReported.front();
  EXPECT_EQ(Players[1].Money, 1234);
  EXPECT_EQ(Players[2].Position, 17);
  EXPECT_EQ(ScreenState, kBoardScreen);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

// Enter in the name box saves, keeps the dialog open and says which name in
// which folder; a refused name says nothing of a save; with no name Enter is OK's.
TEST_F(OptionsTest, EnterInTheNameBoxSavesAndSaysWhere) {
  StartGame();
  Open();
  QLabel* saved = Find<QLabel>("LSaved");
  Type("game1");
  QTest::keyClick(Edit1(), Qt::Key_Return);
  EXPECT_TRUE(Exists("Save/game1.sav"));
  EXPECT_TRUE(dlg->isVisible());
  const QString folder = QDir::toNativeSeparators(QDir(Q("Save")).canonicalPath());
  EXPECT_EQ(saved->text(), "Saved as game1.sav\nin " + folder);

  Type("a\\b");
  QTest::keyClick(Edit1(), Qt::Key_Enter);
  EXPECT_EQ(gReported.size(), 1u);
  EXPECT_TRUE(saved->text().isEmpty());
  EXPECT_TRUE(dlg->isVisible());

  Edit1()->clear();
  QTest::keyClick(Edit1(), Qt::Key_Return);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(Entries(List("FLB")), (std::vector<std::string>{"game1.sav"}));
}

TEST_F(OptionsTest, DoubleClickLoadsBeforeAnyGameAndLoadFollowsTheBoxWithoutSelection) {
  StartGame();
  Players[1].Money = 777;
  SaveGame(G, "first");
  SaveGame(G, "second");
  ResetGameState();
  G.AppDir = app.Path();
  plat::SetProgramFolder(G.AppDir);
  ASSERT_TRUE(NoGame);
  ASSERT_NE(Players[1].Money, 777);

  Open();
  ClickEntry(List("FLB"), "first.sav", /*twice=*/true);
  EXPECT_FALSE(NoGame);
  EXPECT_EQ(Players[1].Money, 777);
  EXPECT_FALSE(dlg->isVisible());

  Players[1].Money = 5;
  Open();
  Type("second.sav");  // typed, nothing selected in the list
  ASSERT_TRUE(Button("BBLoad")->isEnabled());
  Button("BBLoad")->click();
  EXPECT_TRUE(Answer("DLoad", true));
  EXPECT_EQ(Players[1].Money, 777);
  EXPECT_FALSE(dlg->isVisible());
}

// A load over the game on the board, or over the one the title's Continue
// brings back, asks first; declined, the game and the dialog stay as they were.
TEST_F(OptionsTest, ALoadOverAGameAsksFirstAndDecliningChangesNothing) {
  StartGame();
  Players[1].Money = 777;
  SaveGame(G, "saved");
  struct Case {
    const char* what;
    bool running, kept;
    const char* text;  // the question; none: loaded at once
  } cases[] = {
      {"no game", false, false, nullptr},
      {"a game on the board", true, false, "Load saved.sav? It replaces the game in progress."},
      {"a game kept for Continue", false, true, "Load saved.sav? It replaces the game kept for Continue."},
  };
  for (const Case& c : cases) {
    NoGame = !c.running;
    ScreenState = c.running ? kBoardScreen : kTitleScreen;
    TitleOffersContinue = c.kept;
    Players[1].Money = 5;
    Open();
    ClickEntry(List("FLB"), "saved.sav");
    Button("BBLoad")->click();
    auto* q = dlg->findChild<QDialog*>("DLoad");
    if (!c.text) {
      EXPECT_TRUE(!q || !q->isVisible()) << c.what;
      EXPECT_EQ(Players[1].Money, 777) << c.what;
      continue;
    }
    ASSERT_TRUE(q && q->isVisible()) << c.what;
    EXPECT_EQ(q->findChild<QLabel*>("LQuestion")->text(), c.text);
    EXPECT_TRUE(Answer("DLoad", false));
    EXPECT_EQ(Players[1].Money, 5) << c.what;
    EXPECT_EQ(NoGame, !c.running) << c.what;
    EXPECT_TRUE(dlg->isVisible()) << c.what;
    ClickEntry(List("FLB"), "saved.sav", /*twice=*/true);  // a double click asks too
    EXPECT_TRUE(Answer("DLoad", true)) << c.what;
    EXPECT_EQ(Players[1].Money, 777) << c.what;
    EXPECT_FALSE(dlg->isVisible()) << c.what;
  }
  TitleOffersContinue = false;  // the title's, not the game's: no reset puts it back
  EXPECT_TRUE(gReported.empty());
}

TEST_F(OptionsTest, FailedSaveOrLoadIsReportedAndChangesNothing) {
  app.WriteFile("Save/short.sav", std::string(100, '\0'));
  StartGame();
  Players[1].Money = 42;
  Open();

  ClickEntry(List("FLB"), "short.sav");
  Button("BBLoad")->click();
  EXPECT_TRUE(Answer("DLoad", true));
  EXPECT_EQ(gReported.size(), 1u);
  EXPECT_EQ(Players[1].Money, 42);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(Edit1()->text(), "short.sav");

  Type("a\\b");
  Button("BBSave")->click();
  EXPECT_EQ(gReported.size(), 2u);
  EXPECT_EQ(Edit1()->text(), "a\\b");  // the name stays for another try
  EXPECT_EQ(Entries(List("FLB")), (std::vector<std::string>{"short.sav"}));
  EXPECT_TRUE(dlg->isVisible());

  // A file error: the box keeps the name as it was to be written.
  QDir(Q("Save")).removeRecursively();
  Type("game1");
  Button("BBSave")->click();
  EXPECT_EQ(gReported.size(), 3u);
  EXPECT_EQ(Edit1()->text(), "game1.sav");
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(OptionsTest, DeleteRemovesTheListedFileAndNeverAnEscapingName) {
  app.WriteFile("Save/alpha.sav", "x");
  app.WriteFile("Save/beta.sav", "x");
  // Lies one folder above Save, where the name with ".." further down points.
  app.WriteFile("keep.sav", "x");
  StartGame();
  Open();

  ClickEntry(List("FLB"), "alpha.sav");
  ASSERT_TRUE(Button("BBDel")->isEnabled());
  Button("BBDel")->click();
  EXPECT_FALSE(Exists("Save/alpha.sav"));
  EXPECT_TRUE(Exists("Save/beta.sav"));
  EXPECT_EQ(Entries(List("FLB")), (std::vector<std::string>{"beta.sav"}));
  EXPECT_TRUE(Edit1()->text().isEmpty());
  EXPECT_EQ(States(), (TButtons{false, false, false}));

  // Only a listed name enables Delete, but the handler itself refuses a path too.
  Edit1()->setText("..\\keep.sav");
  // Called directly, because the button is off for a name that is not listed. The handler does
  // nothing and reports nothing.
  dlg->BBDelClick();
  EXPECT_TRUE(Exists("keep.sav"));
  EXPECT_TRUE(Exists("Save/beta.sav"));
  EXPECT_TRUE(gReported.empty());
}

TEST_F(OptionsTest, SkinChangeDuringAGameKeepsTokensOnTheirSquares) {
  ReadBoardCoords(G);
  CreatePictureLists(G);
  LoadSkin(G);
  StartGame();
  PlayerCount = 3;
  const int positions[] = {0, kSquareAt90x210, 12, 39};
  const int tokens[] = {0, 2, 4, 6};
  for (int p = 1; p <= 3; ++p) {
    Players[p].Position = positions[p];
    Players[p].Token = int8_t(tokens[p]);
  }
  Open();
  ClickEntry(List("LBSkin"), "ice");
  EXPECT_TRUE(gReported.empty());
  EXPECT_EQ(SkinName, "ice");
  EXPECT_EQ(ILP[2].Picture.Pixels()[0], SkinPixel("Players\\player_2", 1));
  EXPECT_EQ(ILP[2].Left, 90);
  EXPECT_EQ(ILP[2].Top, 210);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(ILP[tokens[p]].Left, IL_Land[positions[p]].Left) << p;
    EXPECT_EQ(ILP[tokens[p]].Top, IL_Land[positions[p]].Top) << p;
  }
  // The pick is line 1 of the settings file, so the next start shows it.
  const std::string picked = Read(kSettingsFile);
  EXPECT_EQ(QString::fromStdString(picked).split("\r\n")[0], "ice");

  // A broken skin is reported; the name stays picked and the tokens stay put,
  // but it is not stored, so the next start still loads one that works.
  QDir(Q("Skins/space/Dice")).removeRecursively();
  ClickEntry(List("LBSkin"), "space");
  EXPECT_EQ(gReported.size(), 1u);
  EXPECT_EQ(SkinName, "space");
  EXPECT_EQ(ILP[2].Left, 90);
  EXPECT_EQ(ILP[2].Top, 210);
  EXPECT_EQ(Read(kSettingsFile), picked);
}

// The list marks the skin shown whatever the letter case of its folder, and
// the skin picked comes back at the next start as the shown one.
TEST_F(OptionsTest, TheSkinPickedIsMarkedAndReadBackAtTheNextStart) {
  ReadBoardCoords(G);
  CreatePictureLists(G);
  LoadSkin(G);
  SkinName = "ICE";
  Open();
  ASSERT_EQ(List("LBSkin")->selectedItems().size(), 1);
  EXPECT_EQ(List("LBSkin")->selectedItems()[0]->text(), "ice");
  dlg->accept();

  SkinName = "space";
  Open();
  ClickEntry(List("LBSkin"), "ice");
  dlg->accept();
  SkinName = "space";  // a new start reads the file afresh
  EXPECT_EQ(ReadSettings(G), "");
  EXPECT_EQ(SkinName, "ice");
  Open();
  EXPECT_EQ(List("LBSkin")->selectedItems()[0]->text(), "ice");
  EXPECT_TRUE(gReported.empty());
}

TEST_F(OptionsTest, OkClosesTheDialog) {
  Open();
  Button("BitBtn1")->click();
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

}  // namespace

// The program has its own main because widgets need a QApplication before the first test builds a
// dialog.
int main(int argc, char** argv) {
  // Test discovery runs the program without the offscreen setting of ctest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Comes after the variable is set, because Qt picks its platform plugin when this object is
  // built.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Tests register themselves before main starts, so the one defined below is run too.
  return RUN_ALL_TESTS();
}

TEST_F(OptionsTest, ARunsOwnSkinStaysOutOfTheSettingsFileUntilOneIsPicked) {
  ReadBoardCoords(G);
  CreatePictureLists(G);
  SkinName = "ice";
  LoadSkin(G);
  KeepSettingsSkin("space");  // the file's skin, replaced for this run by "ice"
  Open();
  auto firstLine = [this] { return QString::fromStdString(Read(kSettingsFile)).split("\r\n")[0]; };
  Find<QCheckBox>("CBSound")->click();
  EXPECT_EQ(firstLine(), "space");
  EXPECT_EQ(SkinName, "ice");
  ClickEntry(List("LBSkin"), "ice");
  Find<QCheckBox>("CBSound")->click();
  EXPECT_EQ(firstLine(), "ice");
  EXPECT_TRUE(gReported.empty());
}
