/*
 * Runs the lines of a script against a live game: each line names a command, and Run hands the
 * remaining words to one handler. `start` builds the window, a display that remembers the last
 * frame and the program, in that order, and handlers that need them call NeedStarted first. The
 * program shares the script's clock, dice and pointer, so `wait`, `dice` and `pointer` steer it
 * through those objects. Snapshot gathers the state as JSON for both `dump` and `expect`. Errors
 * go through Fail, and the code after such a call counts on it not returning.
 */
#include "game/game.h"
#include "app/script/commands.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "app/dialogscale.h"
#include "app/keymap.h"
#include "app/main.h"
#include "app/program.h"
#include "app/script/dump.h"
#include "app/script/parser.h"
#include "app/script/set.h"
#include "present/recordview.h"
#include "game/state.h"
#include "platform/display.h"
#include "platform/report.h"
#include "platform/window.h"
#include "present/view.h"

namespace script {

// Keeps a copy of every presented frame and passes it on to the window.
class TRecordingDisplay : public plat::IDisplay {
 public:
  // The next display is not owned and has to outlive this object. It may be null; frames are then
  // kept but passed to nobody.
  explicit TRecordingDisplay(plat::IDisplay* next) : next_(next) {}
  void Present(const plat::TSurface& frame) override {
    last_ = frame;
    presented_ = true;
    if (next_) next_->Present(frame);
  }
  // Stays true from the first frame on. Before that Last() is a default surface, which is why
  // Screenshot asks here first.
  bool Presented() const { return presented_; }
  const plat::TSurface& Last() const { return last_; }

 private:
  plat::IDisplay* next_;
  plat::TSurface last_;
  bool presented_ = false;
};

TScript::TScript(TGame& game) : g(game) { random_.Seed(kDefaultSeed); }

// Defined here because the header merely forward declares the program, window and display types,
// and unique_ptr needs them complete to delete them. Members die in reverse order of declaration:
// the program first, then the display it presents to, then the window, and last the pointer, dice
// and clock it was given.
TScript::~TScript() = default;

// False before `start` as well, so commands that need no program, such as `dice`, can come first.
bool TScript::Closed() const { return program_ && program_->Closed(); }

// Dereferences program_ unchecked, so a caller has to be past NeedStarted.
Tfmain& TScript::Game() const { return program_->Fmain(); }

// The comma expressions run the handler first and then give the result: true to go on with the
// next line, false to end the script. Handlers that let the game react return !Closed(), because a
// click, a key or passing time may close the window.
bool TScript::Run(const std::string& text) {
  TLine line(text);
  const std::string command = line.Command();
  if (command.empty() || command[0] == '#') return true;
  if (command == "start") return line.End(), Start(), true;
  if (command == "pointer") return Pointer(line), true;
  if (command == "click") return Click(line), !Closed();
  if (command == "key") return Key(line), !Closed();
  if (command == "speed") return Speed(line), true;
  if (command == "wait") return Wait(line.Int("MS", 0)), !Closed();
  if (command == "dice") {
    // Two declarations rather than two arguments of PushDice: arguments have no fixed order of
    // evaluation, and `dice 3 5` must read 3 into a and 5 into b. The line is checked to its end
    // before anything is queued.
    const int a = line.Int("A", 1, 6), b = line.Int("B", 1, 6);
    line.End();
    random_.PushDice(a, b);
    return true;
  }
  if (command == "die")
    return random_.Push(IRandom::Purpose::Die, line.Int("D", 1, 6)), line.End(), true;
  if (command == "card")
    return random_.Push(IRandom::Purpose::Card, line.Int("N", 1, 10)), line.End(), true;
  if (command == "seed") return random_.Seed(uint64_t(line.Int("N", 1))), line.End(), true;
  if (command == "dialog") return Dialog(line), !Closed();
  if (command == "screenshot") return Screenshot(line.Word("FILE.png")), line.End(), true;
  if (command == "windowshot") return WindowShot(line), true;
  if (command == "dump") return Dump(line.Word("FILE.json")), line.End(), true;
  if (command == "expect") return Expect(line), true;
  if (command == "set") return Set(line), true;
  if (command == "record") return Record(line), true;
  // Ends the script whether or not the game was started or its window is still open.
  if (command == "quit") return line.End(), false;
  // Asked last. True means the word was a network command and has been carried out; a word unknown
  // there too falls through to Fail.
  if (NetCommand(command, line)) return !Closed();
  Fail("unknown command '" + command + "'");
}

void TScript::NeedStarted() const {
  if (!program_) Fail("the game is not started (use 'start' first)");
}

// The game's own program, on the script's clock, dice, pointer and window:
// dialogs open as they are, the window is always active and shown as it is,
// the preferences last for the script, nothing speaks, and a host listens
// on loopback.
void TScript::Start() {
  // Checked before anything is built: a second window_ would delete the one that display_ and
  // program_ still point to.
  if (program_) Fail("the game is already started");
  window_ = std::make_unique<plat::TGameWindow>();
  display_ = std::make_unique<TRecordingDisplay>(window_.get());
  program_ = std::make_unique<TProgram>(
      g, TProgramParts{.Timers = clock_,
                       .Random = random_,
                       .Now = [this] { return clock_.Now(); },  // notices last their seconds of the script's time
                       .Window = window_.get(),
                       .Display = display_.get(),
                       .Pointer = &pointer_,
                       .DataDir = g.AppDir,
                       .PreferencesFile = {},
                       .ScaledDialogs = false,
                       .RemembersWindow = false,
                       .PausesInBackground = false,
                       .Speaks = false,
                       .HostAddress = QHostAddress::LocalHost,
                       .NetLog = [](const std::string& text) { std::fprintf(stderr, "host: %s\n", text.c_str()); },
                       .Listening =
                           [](quint16 port) {
                             std::printf("host listening on %u\n", unsigned(port));
                             // Output into a pipe is buffered in blocks. Without the flush, a
                             // process waiting to read the port might not see this line until much
                             // later.
                             std::fflush(stdout);
                           }});
  // Handed over before the program starts, so that what a script claimed ahead of `start` is
  // already in place.
  program_->JoinProtocol = protocol_;
  program_->JoinGameVersion = gameVersion_;
  program_->JoinSchema = schema_;
  // A TFileError is reported with its own text and then ends the script with code 1, which differs
  // from the 3 of a failed `expect`.
  try {
    program_->Start();
  } catch (const TFileError& e) {
    plat::ReportError(e.what());
    throw TScriptStop{1, "start-up failed"};
  }
  program_->Show();
  // Lets Qt deliver the events that showing the window has queued before the next line of the
  // script runs.
  QApplication::processEvents();
}

// Needs no started game, as pointer_ belongs to the script and the program merely gets its
// address. Negative positions are accepted, so the pointer can be put outside the board.
void TScript::Pointer(TLine& line) {
  const int x = line.Int("X", -100000), y = line.Int("Y", -100000);
  line.End();
  pointer_.MoveTo(x, y);
}

// The position goes in through pointer_, since the program's Click takes none. `click 10 20`
// therefore leaves the pointer at 10, 20 even when a dialog blocks the click itself.
void TScript::Click(TLine& line) {
  Pointer(line);
  NeedStarted();
  if (ShownDialog()) return;  // the window is blocked by the dialog
  program_->Click();
  QApplication::processEvents();
}

void TScript::Key(TLine& line) {
  const std::string name = line.Word("NAME");
  line.End();
  // The name is checked before NeedStarted, so a misspelt key is reported as that even without a
  // game.
  const TKey key = KeyFromName(name);
  if (key == TKey::None) Fail("unknown key '" + name + "'");
  NeedStarted();
  // A dialog has the keyboard: the key goes to its focused control, typed.
  if (QDialog* dialog = ShownDialog()) {
    QWidget* to = QApplication::focusWidget();
    // The focus may be nowhere or in another window, such as the main one behind the dialog. The
    // dialog itself then gets the key.
    if (!to || to->window() != dialog) to = dialog;
    const int qt = QtFromKey(key);
    QTest::keyClick(to, Qt::Key(qt), Qt::NoModifier);
    QApplication::processEvents();
    return;
  }
  // With no dialog the key goes straight to the program, so it does not matter which widget has
  // the focus.
  program_->Key(key);
  QApplication::processEvents();
}

void TScript::Speed(TLine& line) {
  const std::string name = line.Word("slow|normal|fast|instant");
  line.End();
  // Checked here so that SpeedFromName gets one of the four known names.
  if (name != "slow" && name != "normal" && name != "fast" && name != "instant")
    Fail("unknown speed '" + name + "'");
  NeedStarted();
  program_->SetSpeed(SpeedFromName(name));
}

// The state's dump, and what the keyboard, the pace and the announcer hold.
QJsonObject TScript::Snapshot() const {
  // Built afresh on each call and used by both Dump and Expect, so a path read off a dump file
  // works in `expect` too.
  Tfmain& game = Game();
  QJsonObject state = StateJson(g, &game.Loop(), game.Record());
  const TKeyState& k = game.Keyboard().State();
  state["Keys"] = QJsonObject{{"Focus", k.Focus},
                              {"Help", k.Help},
                              {"Paused", k.Paused},
                              {"FastForward", k.FastForward}};
  state["Speed"] = QString::fromStdString(SpeedName(game.Speed()));
  const TAnnouncer& a = game.Announcer();
  QJsonArray spoken;
  for (const std::string& text : a.Spoken()) spoken.append(QString::fromStdString(text));
  state["Spoken"] = spoken;
  state["Speech"] = QJsonObject{{"On", a.On()},
                                {"Detail", a.Detail() == TSpeechDetail::Full ? "full" : "brief"}};
  const QWidget* focused = QApplication::focusWidget();
  // An empty string while no dialog is shown, even if a widget of the main window has the focus;
  // the key itself is there either way.
  state["FocusedControl"] = focused && ShownDialog() ? focused->objectName() : QString();
  state["Net"] = NetJson();
  return state;
}

// Frames more than 300 ms (the longest frame interval) before the end of
// the wait are run but not painted: nobody could see them.
void TScript::Wait(int ms) {
  NeedStarted();
  // `wait 1000` runs 700 ms unpainted and then 300 ms painted; `wait 200` gives quiet = 0 and
  // paints throughout. Painting has to be back on for the last stretch, or a following screenshot
  // would show an old frame.
  const int quiet = ms > 300 ? ms - 300 : 0;
  Game().Presentation().SetPainting(false);
  Advance(quiet);
  Game().Presentation().SetPainting(true);
  Advance(ms - quiet);
}

void TScript::Advance(int ms) {
  // In slices, so that dialogs opened by a timer show up as they would.
  constexpr int kSlice = 1000;
  // 2500 ms run as 1000, 1000 and 500. Once the game closes the rest of the time is dropped.
  while (ms > 0 && !Closed()) {
    const int step = ms < kSlice ? ms : kSlice;
    clock_.Advance(step);
    ms -= step;
    QApplication::processEvents();
  }
}

// Finds the dialog and the control and checks that a person could reach it before acting. The
// actions then go through the Qt widgets, so that their signals fire as they do for a player.
void TScript::Dialog(TLine& line) {
  NeedStarted();
  const QString name = QString::fromStdString(line.Word("dialog NAME"));
  const QString control = QString::fromStdString(line.Word("CONTROL"));
  const std::string action = line.Word("ACTION");
  QDialog* dialog = ShownDialog(name);
  if (!dialog) Fail("dialog " + name.toStdString() + " is not shown");
  // A person reaches only the dialog on top: a question over Options blocks it.
  if (QDialog* top = ShownDialog(); top != dialog)
    Fail("dialog " + name.toStdString() + " is under " + top->objectName().toStdString());
  auto* w = dialog->findChild<QWidget*>(control);
  if (!w) Fail("dialog " + name.toStdString() + " has no control " + control.toStdString());
  // Both tests take in the parents: a control inside a hidden or disabled container fails here
  // too.
  if (!w->isVisible()) Fail(control.toStdString() + " is not visible");
  if (!w->isEnabled()) Fail(control.toStdString() + " is disabled");

  if (action == "click") {
    line.End();
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b) Fail(control.toStdString() + " is not a button");
    // The click may close the dialog, so nothing after it in this branch touches dialog or w.
    b->click();
  } else if (action == "up" || action == "down") {
    line.End();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
      action == "up" ? spin->stepUp() : spin->stepDown();
    } else {
      // A control other than a spin box has to hold two child buttons named `up` and `down`; the
      // action word doubles as the object name.
      auto* arrow = w->findChild<QAbstractButton*>(QString::fromStdString(action));
      if (!arrow) Fail(control.toStdString() + " has no " + action + " arrow");
      if (!arrow->isEnabled()) Fail(control.toStdString() + " " + action + " is disabled");
      arrow->click();
    }
  } else if (action == "set") {
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit) Fail(control.toStdString() + " is not a text field");
    // As if typed over a selection of everything: the length limit and the
    // change events apply.
    edit->setFocus();
    // Without the selection, insert would add the new text at the cursor instead of replacing the
    // old.
    edit->selectAll();
    edit->insert(QString::fromStdString(line.Rest()));
  } else if (action == "select" || action == "doubleclick") {
    const QString item = QString::fromStdString(line.Rest());
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && action == "select") {
      const int index = combo->findText(item, Qt::MatchExactly);
      if (index < 0) Fail(control.toStdString() + " has no item '" + item.toStdString() + "'");
      combo->setCurrentIndex(index);
      // setCurrentIndex does not emit the activated signals, which Qt keeps for a choice made by
      // the user. They are sent by hand, also when the item was already the current one.
      emit combo->activated(index);
      emit combo->textActivated(item);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      const auto found = list->findItems(item, Qt::MatchFixedString | Qt::MatchCaseSensitive);
      if (found.isEmpty())
        Fail(control.toStdString() + " has no item '" + item.toStdString() + "'");
      // visualItemRect is relative to the viewport, so an item scrolled out of sight would lie
      // outside it and the click would miss. Of several items with the same text the first is
      // taken.
      list->scrollToItem(found.front());
      const QPoint at = list->visualItemRect(found.front()).center();
      if (action == "select")
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      else
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    } else {
      Fail(control.toStdString() + " has no items to " + action);
    }
  } else {
    Fail("unknown dialog action '" + action + "'");
  }
  QApplication::processEvents();
}

void TScript::Screenshot(const std::string& file) {
  NeedStarted();
  if (!display_->Presented()) Fail("no frame has been presented yet");
  const plat::TSurface& frame = display_->Last();
  // The image borrows the frame's pixels, two bytes each, and the row length is passed so that Qt
  // assumes no padding. convertToFormat makes the copy that is saved. Dialogs and window scaling
  // are not in it; WindowShot is for those.
  QImage image(reinterpret_cast<const uchar*>(frame.Pixels()), plat::TSurface::kWidth,
               plat::TSurface::kHeight, plat::TSurface::kWidth * 2, QImage::Format_RGB16);
  if (!image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(file), "PNG"))
    Fail("cannot write " + file);
}

// The window as a player would see it at W x H: the frame scaled into it,
// and a shown dialog drawn over it at the board's scale, as the game shows
// them. Window and dialog go back as they were afterwards.
void TScript::WindowShot(TLine& line) {
  const std::string file = line.Word("FILE.png");
  const int w = line.Int("W", 100, 10000), h = line.Int("H", 100, 10000);
  line.End();
  NeedStarted();
  window_->resize(w, h);
  QApplication::processEvents();
  if (Game().Record()) Game().Record()->Refresh();
  QImage shot = window_->grab().toImage().convertToFormat(QImage::Format_RGB888);
  const QList<QDialog*> dialogs = ShownDialogs();  // a question over Options over it
  for (QDialog* dialog : dialogs) {
    // Never below 1: a window scale of 0.5 leaves the dialog at its own size, while 2 doubles it.
    // Scaling comes before centring, which depends on the new size.
    ScaleDialog(*dialog, std::max(1.0, window_->SurfaceScale()));
    CentreOver(*dialog, *window_);
  }
  QApplication::processEvents();
  QPainter p(&shot);
  // Dialogs are windows of their own and missing from the window's grab, so each is drawn at its
  // offset from the window. ShownDialogs puts parents first, which leaves a question on top of its
  // parent.
  for (QDialog* dialog : dialogs)
    p.drawPixmap(dialog->geometry().topLeft() - window_->geometry().topLeft(), dialog->grab());
  p.end();
  // Scale 1 is what dialogs have in a script, as Start turns ScaledDialogs off. It is restored
  // before the save, so a failed write does not leave them enlarged.
  for (QDialog* dialog : dialogs) ScaleDialog(*dialog, 1.0);
  if (!shot.save(QString::fromStdString(file), "PNG")) Fail("cannot write " + file);
}

void TScript::Dump(const std::string& file) {
  NeedStarted();
  std::ofstream out(file, std::ios::binary);
  // A stream that could not be opened ignores the write and stays failed, so the check below
  // catches a bad path as well.
  out << QJsonDocument(Snapshot()).toJson().toStdString();
  if (!out) Fail("cannot write " + file);
}

// expect PATH VALUE: PATH as in the dump, e.g. Players[1].Money or BBNext.Enabled.
void TScript::Expect(TLine& line) {
  NeedStarted();
  const std::string path = line.Word("PATH");
  const std::string want = line.Rest();
  // The comparison is between texts: a number arrives as `1500`, a flag as `true` or `false`, an
  // array or object as compact JSON.
  const std::string got = ValueAt(Snapshot(), path);
  if (got != want) throw TScriptStop{3, "expect " + path + ": is " + got + ", expected " + want};
}

// record log|chart: what the keys L and G do.
void TScript::Record(TLine& line) {
  NeedStarted();
  const std::string what = line.Word("log|chart");
  line.End();
  if (what != "log" && what != "chart") Fail("record: log or chart, not '" + what + "'");
  Game().Record()->Key(what == "log" ? Qt::Key_L : Qt::Key_G);
}

// Writes into the game's fields directly, without a click or a key. VALUE is a single word here,
// while `expect` takes the rest of the line.
void TScript::Set(TLine& line) {
  NeedStarted();
  const std::string path = line.Word("PATH");
  const std::string value = line.Word("VALUE");
  line.End();
  SetField(g, path, value);
}

}  // namespace script
