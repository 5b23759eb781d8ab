// zelvoria-script: plays the real game window and dialogs headless on a
// virtual clock, from a script of one command per line (see HACKING.md).
// Exit status: 0 done (or the game closed its window), 1 start-up failed,
// 2 a command could not be carried out, 3 an `expect` did not hold.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/dstart.h"
#include "app/main.h"
#include "app/options.h"
#include "app/paths.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/offscreen.h"
#include "platform/pointer.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "present/lists.h"

namespace {

// A command that cannot be carried out (exit 2) or an expectation that failed (exit 3).
struct TScriptStop {
  int status;
  std::string message;
};

// Being noreturn, it can end a function that owes a value, as BoolValue and Run do.
[[noreturn]] void Fail(const std::string& message) { throw TScriptStop{2, message}; }

// Keeps a copy of every presented frame and passes it on to the window.
class TRecordingDisplay : public plat::IDisplay {
 public:
  // The next display is not owned and may be null; frames are then only kept.
  explicit TRecordingDisplay(plat::IDisplay* next) : next_(next) {}
  void Present(const plat::TSurface& frame) override {
    last_ = frame;
    presented_ = true;
    if (next_) next_->Present(frame);
  }
  bool Presented() const { return presented_; }
  const plat::TSurface& Last() const { return last_; }

 private:
  plat::IDisplay* next_;
  plat::TSurface last_;
  bool presented_ = false;
};

QJsonValue Text(const std::string& s) { return QString::fromStdString(s); }

QJsonObject Button(const TTurnButton& b) {
  return {{"Visible", b.Visible}, {"Enabled", b.Enabled}};
}

QJsonObject PlayerJson(const TPlayer& p) {
  return {{"IsHuman", p.IsHuman},         {"Name", Text(p.Name.Str())},
          {"Position", p.Position},       {"Money", p.Money},
          {"Token", p.Token},             {"Bankrupt", p.Bankrupt},
          {"Reserve", p.Reserve},         {"InJail", p.InJail},
          {"HasJailCard", p.HasJailCard}, {"JailTurns", p.JailTurns}};
}

QJsonObject SquareJson(const TSquare& s) {
  QJsonArray rent;
  for (int r : s.Rent) rent.append(r);
  return {{"OwnerName", Text(s.OwnerName.Str())},
          {"Name", Text(s.Name.Str())},
          {"Price", s.Price},
          {"Rent", rent},
          {"HouseCost", s.HouseCost},
          {"Owner", s.Owner},
          {"Houses", s.Houses},
          {"IsUtility", s.IsUtility},
          {"Sold", s.Sold},
          {"NotForSale", s.NotForSale},
          {"IsStarport", s.IsStarport},
          {"Mortgaged", s.Mortgaged}};
}

QJsonObject DeckJson(const TCardDeck& d) {
  QJsonObject used;
  // Keyed by card number instead of listed, so Used[3] in an expect path means card 3 without a
  // shift.
  for (int c = 1; c <= 10; ++c) used[QString::number(c)] = d.Used[c];
  return {{"Current", d.Current}, {"Used", used}};
}

QJsonObject OfferJson() {
  QJsonArray sides;
  for (const TradeSide& side : TradeOffer.Side) {
    QJsonArray squares;
    for (int s : side.Squares) squares.append(s);
    sides.append(QJsonObject{{"Money", side.Money},
                             {"Player", side.Player},
                             {"Squares", squares},
                             {"Count", side.Count},
                             {"Value", side.Value}});
  }
  return {{"Side", sides}};
}

// Where each item of a picture list stands, e.g. IL_Trade_1[5].Left.
QJsonArray Places(const TPictureList& list) {
  QJsonArray places;
  for (int i = 0; i < list.Count(); ++i)
    places.append(QJsonObject{{"Left", list[i].Left}, {"Top", list[i].Top}});
  return places;
}

// The visible dialog (D1 or DOptions), or nullptr.
QDialog* ShownDialog(const QString& name = {}) {
  // Dialogs with a parent are still top-level widgets in Qt, so they are found here. An empty name
  // accepts whichever visible dialog comes first.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* d = qobject_cast<QDialog*>(w);
    if (d && d->isVisible() && (name.isEmpty() || d->objectName() == name)) return d;
  }
  return nullptr;
}

// The named controls of a dialog: enabled, and the text, check or items they show.
QJsonObject ControlsJson(const QDialog* dialog) {
  QJsonObject controls;
  // State passes nullptr when no dialog is shown and relies on getting an empty object back.
  if (!dialog) return controls;
  for (const QWidget* w : dialog->findChildren<QWidget*>()) {
    // The object name is the key, so a control without one could not be addressed. The search goes
    // through nested children as well.
    if (w->objectName().isEmpty()) continue;
    QJsonObject c{{"Enabled", w->isEnabled()}, {"Visible", w->isVisible()}};
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) c["Text"] = edit->text();
    // A plain push button gets no Checked key at all, so an expect on it fails as an unknown field
    // instead of reading false.
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
      c["Checked"] = button->isChecked();
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
      QJsonArray items;
      for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
      c["Items"] = items;
    }
    controls[w->objectName()] = c;
  }
  return controls;
}

// One run of a script. It owns the virtual clock, the random source, the pointer, the window and
// the game, and Run carries out one line at a time. Commands that queue input (pointer, dice, die,
// card) also work before start; those that drive or read the game need it. A command that fails
// throws TScriptStop, which main turns into the message and the exit status.
class TScript {
 public:
  // The seed comes from the clock, so a script that must repeat exactly has to queue its draws
  // with dice, die and card.
  TScript() { random_.Seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())); }
  // Start handed out raw pointers to members that are destroyed right after this body, so they are
  // withdrawn first.
  ~TScript() {
    plat::InstallDisplay(nullptr);
    plat::InstallPointer(nullptr);
  }

  // Runs one line; returns false once the script is over.
  bool Run(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    // Only the first character of the first word counts, so a comment needs no blank after its #.
    if (command.empty() || command[0] == '#') return true;
    // The comma operator does the work from left to right and yields the last value. Here a
    // surplus word stops the script before anything is started.
    if (command == "start") return NoArgs(in), Start(), true;
    if (command == "pointer") return Pointer(in), true;
    // Running game code may end in the game's Close. The script is then over with status 0, and
    // later lines are not tried against a closed window.
    if (command == "click") return Click(in), !closed_;
    if (command == "wait") return Wait(Int(in, "MS", 0)), !closed_;
    if (command == "dice") {
      // Two initialisers in one declaration run in order, so A is read before B. As two arguments
      // of one call, the words could be read in either order.
      const int a = Int(in, "A", 1, 6), b = Int(in, "B", 1, 6);
      NoArgs(in);
      random_.PushDice(a, b);
      return true;
    }
    if (command == "die") return random_.Push(IRandom::Purpose::Die, Int(in, "D", 1, 6)), NoArgs(in), true;
    if (command == "card") return random_.Push(IRandom::Purpose::Card, Int(in, "N", 1, 10)), NoArgs(in), true;
    if (command == "dialog") return Dialog(in), !closed_;
    if (command == "screenshot") return Screenshot(Word(in, "FILE.png")), NoArgs(in), true;
    if (command == "dump") return Dump(Word(in, "FILE.json")), NoArgs(in), true;
    if (command == "expect") return Expect(in), true;
    if (command == "set") return Set(in), true;
    if (command == "quit") return NoArgs(in), false;
    Fail("unknown command '" + command + "'");
  }

  bool Closed() const { return closed_; }

 private:
  static std::string Word(std::istringstream& in, const char* what) {
    std::string w;
    if (!(in >> w)) Fail(std::string("missing ") + what);
    return w;
  }
  // Reads one whole word, so "5x" is refused. The default upper bound, 1073741824, counts as no
  // bound in the message, which then says "up", but larger numbers are still refused. Overflow
  // needs no test of its own: strtol returns its largest value, which lies above the bound.
  static int Int(std::istringstream& in, const char* what, int lo, int hi = 1 << 30) {
    const std::string w = Word(in, what);
    char* end = nullptr;
    const long v = std::strtol(w.c_str(), &end, 10);
    if (w.empty() || *end != '\0' || v < lo || v > hi)
      Fail(std::string(what) + " must be a whole number from " + std::to_string(lo) +
           (hi < (1 << 30) ? " to " + std::to_string(hi) : " up") + ", not '" + w + "'");
    return int(v);
  }
  static void NoArgs(std::istringstream& in) {
    std::string extra;
    if (in >> extra) Fail("unexpected argument '" + extra + "'");
  }
  // The rest of the line with leading blanks dropped; blanks inside and at the end stay, since
  // item texts and expected values may hold them. Nothing left gives an empty string.
  static std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    const size_t at = rest.find_first_not_of(" \t");
    return at == std::string::npos ? std::string() : rest.substr(at);
  }
  void NeedStarted() const {
    // Start creates the window, the display and the dialogs together with the game, so this one
    // test covers them all.
    if (!game_) Fail("the game is not started (use 'start' first)");
  }

  void Start() {
    if (game_) Fail("the game is already started");
    // The window comes first because the display forwards to it, and both display and pointer are
    // installed before FormCreate, so that a frame presented there is already recorded.
    window_ = std::make_unique<plat::TGameWindow>();
    display_ = std::make_unique<TRecordingDisplay>(window_.get());
    plat::InstallDisplay(display_.get());
    plat::InstallPointer(&pointer_);
    game_ = std::make_unique<Tfmain>(TTimerHost::Of(clock_), random_);
    game_->DataDir = AppDir;
    try {
      game_->FormCreate();
    } catch (const TFileError& e) {
      // Goes through the reporter main installed, so the cause appears on standard error ahead of
      // the stop message.
      ReportError(e.what());
      throw TScriptStop{1, "start-up failed"};
    }
    SetErrorParent(window_.get());
    // The window is the parent of both dialogs and deletes them with itself, so they are held as
    // plain pointers.
    D1 = new TD1(window_.get());
    options_ = new TDOptions(window_.get());
    // open() returns at once, where exec() would wait inside a loop of its own until the dialog
    // closed. The next script lines could then never reach the dialog.
    game_->ShowStartDialog = [] { D1->open(); };
    game_->ShowOptions = [this] { options_->open(); };
    // The call comes from inside the game, so nothing is destroyed here: the flag makes Run report
    // the end, and the objects live until the script object goes.
    game_->Close = [this] { closed_ = true; window_->close(); };
    window_->show();
    // Delivers the events of showing the window before the game is told that it is active.
    QApplication::processEvents();
    game_->SetActive(true);
  }

  void Pointer(std::istringstream& in) {
    // Negative and very large positions are allowed, so a script can put the pointer outside the
    // window. This works before start too, as the pointer is installed later with the place it
    // then has.
    const int x = Int(in, "X", -100000), y = Int(in, "Y", -100000);
    NoArgs(in);
    pointer_.MoveTo(x, y);
  }

  void Click(std::istringstream& in) {
    // DXDrawClick takes no position, so the pointer has to be moved before it. The move also
    // happens when a dialog then swallows the click.
    Pointer(in);
    NeedStarted();
    if (ShownDialog()) return;  // the window is blocked by the dialog
    game_->DXDrawClick();
    QApplication::processEvents();
  }

  // Frames more than 300 ms (the longest frame interval) before the end of
  // the wait are run but not painted: nobody could see them.
  void Wait(int ms) {
    NeedStarted();
    // A wait of 1000 runs 700 ms unpainted and 300 ms painted; a wait of 200 is painted
    // throughout. Painting is back on before the end, so a screenshot after the wait shows a
    // current frame.
    const int quiet = ms > 300 ? ms - 300 : 0;
    game_->DrawFrames = false;
    Advance(quiet);
    game_->DrawFrames = true;
    Advance(ms - quiet);
  }
  void Advance(int ms) {
    // In slices, so that dialogs opened by a timer show up as they would.
    constexpr int kSlice = 1000;
    // A wait of 2500 runs as 1000, 1000 and 500. Once the game has closed, the rest of the time is
    // dropped.
    while (ms > 0 && !closed_) {
      const int step = ms < kSlice ? ms : kSlice;
      clock_.Advance(step);
      ms -= step;
      QApplication::processEvents();
    }
  }

  void Dialog(std::istringstream& in) {
    NeedStarted();
    const QString name = QString::fromStdString(Word(in, "dialog NAME"));
    const QString control = QString::fromStdString(Word(in, "CONTROL"));
    const std::string action = Word(in, "ACTION");
    QDialog* dialog = ShownDialog(name);
    if (!dialog) Fail("dialog " + name.toStdString() + " is not shown");
    auto* w = dialog->findChild<QWidget*>(control);
    if (!w) Fail("dialog " + name.toStdString() + " has no control " + control.toStdString());
    // Qt's click() does nothing on a disabled button, and findChild finds hidden controls as well.
    // Without these tests a script could pass over a control that no player could use.
    if (!w->isVisible()) Fail(control.toStdString() + " is not visible");
    if (!w->isEnabled()) Fail(control.toStdString() + " is disabled");

    if (action == "click") {
      NoArgs(in);
      auto* b = qobject_cast<QAbstractButton*>(w);
      if (!b) Fail(control.toStdString() + " is not a button");
      b->click();
    } else if (action == "up" || action == "down") {
      NoArgs(in);
      // A real spin box steps itself. Another control needs a child button whose object name is
      // the action word, "up" or "down".
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        action == "up" ? spin->stepUp() : spin->stepDown();
      } else {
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
      edit->selectAll();
      // Replaces the selection, so a set without text empties the field.
      edit->insert(QString::fromStdString(Rest(in)));
    } else if (action == "select" || action == "doubleclick") {
      const QString item = QString::fromStdString(Rest(in));
      if (auto* combo = qobject_cast<QComboBox*>(w); combo && action == "select") {
        const int index = combo->findText(item, Qt::MatchExactly);
        if (index < 0) Fail(control.toStdString() + " has no item '" + item.toStdString() + "'");
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not send the signals Qt keeps for a choice made by the user,
        // so they are sent by hand. They go out even when the item was already the current one, as
        // they would for a user.
        emit combo->activated(index);
        emit combo->textActivated(item);
      } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        // MatchFixedString by itself ignores case. Where several items carry the same text, the
        // first is used.
        const auto found = list->findItems(item, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (found.isEmpty())
          Fail(control.toStdString() + " has no item '" + item.toStdString() + "'");
        // The item's rectangle is relative to the visible part of the list, so a row scrolled out
        // of view would put the click outside it.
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

  void Screenshot(const std::string& file) {
    NeedStarted();
    // Before the first frame the kept surface shows nothing the game has drawn.
    if (!display_->Presented()) Fail("no frame has been presented yet");
    const plat::TSurface& frame = display_->Last();
    // The image only wraps the frame's memory: two bytes per pixel, in 5-6-5 colour. The
    // conversion below makes a copy of its own with 8 bits per channel, and that copy is saved.
    QImage image(reinterpret_cast<const uchar*>(frame.Pixels()), plat::TSurface::kWidth,
                 plat::TSurface::kHeight, plat::TSurface::kWidth * 2, QImage::Format_RGB16);
    if (!image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(file), "PNG"))
      Fail("cannot write " + file);
  }

  // Builds the whole picture afresh from the globals for each dump and expect. The keys are the
  // names used in expect paths, so renaming one breaks the scripts that mention it.
  QJsonObject State() const {
    QJsonObject players, squares;
    // Keyed "1" to "4" to match the seats, while the squares below form an array counted from 0.
    for (int p = 1; p <= 4; ++p) players[QString::number(p)] = PlayerJson(Players[p]);
    QJsonArray squareList, buildable, coords;
    for (const TSquare& s : Squares) squareList.append(SquareJson(s));
    for (bool b : GroupBuildable) buildable.append(b);
    for (const TBoardCoord& c : BoardCoords) coords.append(QJsonArray{c.X, c.Y});
    QJsonObject timers;
    // Keyed by timer name, so a script asks for Timers.NAME.Enabled and does not depend on the
    // order of the ids.
    for (int i = 0; i < kTimerCount; ++i) {
      const auto id = TimerId(i);
      timers[TimerName(id)] = QJsonObject{{"Enabled", Timers().Enabled(id)},
                                          {"Interval", Timers().Interval(id)}};
    }
    // Only one dialog is described. With none shown, Dialog is an empty text and Controls an empty
    // object.
    const QDialog* shown = ShownDialog();
    return {{"Players", players},
            {"Squares", squareList},
            {"ChanceDeck", DeckJson(ChanceDeck)},
            {"ChestDeck", DeckJson(ChestDeck)},
            {"PlayerCount", PlayerCount},
            {"CurrentPlayer", CurrentPlayer},
            {"Die1", Die1},
            {"Die2", Die2},
            {"DiceTotal", DiceTotal},
            {"MoveTarget", MoveTarget},
            {"Moving", Moving},
            {"CardMove", CardMove},
            {"MoveBackwards", MoveBackwards},
            {"ParkingPot", ParkingPot},
            {"GroupBuildable", buildable},
            {"BoardCoords", coords},
            {"ScreenState", ScreenState},
            {"BuildSquare", BuildSquare},
            {"ComputerAction", ComputerAction},
            {"DiceBlink", DiceBlink},
            {"NoGame", NoGame},
            {"SoundOn", SoundOn},
            {"PlanetNames", PlanetNames},
            {"FadePlayers", FadePlayers},
            {"StartMoney", StartMoney},
            {"AppDir", Text(AppDir)},
            {"SkinName", Text(SkinName)},
            {"BBKocka", Button(BBKocka)},
            {"BBNext", Button(BBNext)},
            {"BBBuyLand", Button(BBBuyLand)},
            {"BBPay", Button(BBPay)},
            {"BBWait", Button(BBWait)},
            {"BBCard", Button(BBCard)},
            {"BBTrade", Button(BBTrade)},
            {"BB_OK", Button(BB_OK)},
            {"TradeOffer", OfferJson()},
            {"IL_Trade_1", Places(IL_Trade_1)},
            {"IL_Trade_2", Places(IL_Trade_2)},
            {"ILP", Places(ILP)},
            {"MortgageMode", MortgageMode},
            {"PartnerIsComputer", PartnerIsComputer},
            {"ComputerAccepts", ComputerAccepts},
            {"NeedMoney", NeedMoney},
            {"BuildGroup", BuildGroup},
            {"BuildLevel", BuildLevel},
            {"Timers", timers},
            {"Dialog", shown ? shown->objectName() : QString()},
            {"Controls", ControlsJson(shown)}};
  }

  void Dump(const std::string& file) {
    NeedStarted();
    std::ofstream out(file, std::ios::binary);
    out << QJsonDocument(State()).toJson().toStdString();
    if (!out) Fail("cannot write " + file);
  }

  // expect PATH VALUE: PATH as in the dump, e.g. Players[1].Money or BBNext.Enabled.
  void Expect(std::istringstream& in) {
    NeedStarted();
    const std::string path = Word(in, "PATH");
    const std::string want = Rest(in);
    // Begins as the whole state; each pass of the loop replaces it with the part that the next
    // step of the path names. Players[1].Money takes three passes: "Players", then "1", then
    // "Money".
    QJsonValue v = State();
    size_t at = 0;
    while (at < path.size()) {
      std::string key;
      if (path[at] == '[') {
        const size_t close = path.find(']', at);
        if (close == std::string::npos) Fail("bad path '" + path + "'");
        key = path.substr(at + 1, close - at - 1);
        at = close + 1;
        // Brackets on an array are an index from 0. On an object they fall through to the lookup
        // by name, which is how Players[1] finds the key "1".
        if (v.isArray()) {
          char* end = nullptr;
          const long i = std::strtol(key.c_str(), &end, 10);
          if (key.empty() || *end || i < 0 || i >= v.toArray().size())
            Fail("no element [" + key + "] in '" + path + "'");
          v = v.toArray().at(qsizetype(i));
          continue;
        }
      } else {
        // In BBNext.Enabled the first pass stops at the dot, position 6, and the second steps over
        // it before reading the name.
        if (path[at] == '.') ++at;
        const size_t end = path.find_first_of(".[", at);
        key = path.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? path.size() : end;
      }
      if (!v.isObject() || !v.toObject().contains(QString::fromStdString(key)))
        Fail("no field '" + key + "' in '" + path + "'");
      v = v.toObject().value(QString::fromStdString(key));
    }
    std::string got;
    // The comparison is between texts, so the script must write the value just as it is formed
    // here: numbers cut to whole ones, arrays and objects as compact JSON, so that 1 and 2 in an
    // array read [1,2] without a blank.
    if (v.isBool()) got = v.toBool() ? "true" : "false";
    else if (v.isDouble()) got = std::to_string(qint64(v.toDouble()));
    else if (v.isString()) got = v.toString().toStdString();
    else got = QJsonDocument(v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject()))
                   .toJson(QJsonDocument::Compact).toStdString();
    if (got != want) throw TScriptStop{3, "expect " + path + ": is " + got + ", expected " + want};
  }

  // set PATH VALUE: a test-only state injection (HACKING.md) for the plain
  // number and boolean fields of Players, Squares, the globals and the turn
  // buttons, with the fields that follow from them kept in step.
  using TField = std::variant<bool*, int8_t*, uint8_t*, int32_t*>;
  // Where a value goes and the range it may have. The pointer's type in the variant decides how
  // Put parses and stores the value, and the range must fit that type because Put narrows with a
  // cast. Booleans do not use the range.
  struct TSetting {
    TField field;
    int64_t lo = 0, hi = 1;
  };
  static constexpr int64_t kMin32 = INT32_MIN, kMax32 = INT32_MAX;

  static bool BoolValue(const std::string& path, const std::string& v) {
    if (v == "true") return true;
    if (v == "false") return false;
    Fail(path + " takes true or false, not '" + v + "'");
  }
  static int64_t NumberValue(const std::string& path, const std::string& v, int64_t lo,
                             int64_t hi) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an older ERANGE would refuse a good
    // number.
    errno = 0;
    const long long n = std::strtoll(v.c_str(), &end, 10);
    if (v.empty() || *end != '\0' || errno == ERANGE || n < lo || n > hi)
      Fail(path + " takes a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi) + ", not '" + v + "'");
    return n;
  }
  static void Put(const std::string& path, const TSetting& s, const std::string& v) {
    // The value is parsed and checked before the assignment, so a refused one throws and leaves
    // the field as it was.
    std::visit(
        [&](auto* target) {
          using T = std::remove_pointer_t<decltype(target)>;
          if constexpr (std::is_same_v<T, bool>)
            *target = BoolValue(path, v);
          else
            *target = static_cast<T>(NumberValue(path, v, s.lo, s.hi));
        },
        s.field);
  }
  // The index of "Name[i].Field" within lo..hi, and the field after it.
  static int Indexed(const std::string& path, size_t open, int lo, int hi, std::string& field) {
    // For Players[2].Money the bracket opens at 7 and closes at 9, so the index is "2" and the
    // field starts at 11. A further bracket stays in the field name and is refused by the setter.
    const size_t close = path.find(']', open);
    if (close == std::string::npos || close + 1 >= path.size() || path[close + 1] != '.')
      Fail("bad path '" + path + "'");
    const std::string index = path.substr(open + 1, close - open - 1);
    field = path.substr(close + 2);
    return int(NumberValue(path + " index", index, lo, hi));
  }

  void Set(std::istringstream& in) {
    NeedStarted();
    const std::string path = Word(in, "PATH");
    const std::string value = Word(in, "VALUE");
    NoArgs(in);
    std::string field;
    if (path.rfind("Players[", 0) == 0) {
      // The setter takes the field by reference and reads it only once Indexed has filled it, so
      // the order in which the arguments are evaluated does not matter.
      SetPlayer(path, Indexed(path, 7, 1, 4, field), field, value);
    } else if (path.rfind("Squares[", 0) == 0) {
      SetSquare(path, Indexed(path, 7, 0, 39, field), field, value);
    } else if (path == "ChanceDeck.Current" || path == "ChestDeck.Current") {
      // A card on display has been drawn from its deck.
      TCardDeck& deck = path.rfind("ChanceDeck", 0) == 0 ? ChanceDeck : ChestDeck;
      // Setting 0 takes the card off display and leaves the deck's Used flags as they are.
      deck.Current = int32_t(NumberValue(path, value, 0, 10));
      if (deck.Current > 0) deck.Used[deck.Current] = true;
    } else if (const size_t dot = path.find('.'); dot != std::string::npos) {
      // Comes after the two deck paths, which hold a dot as well and would otherwise be taken for
      // buttons.
      SetButton(path, path.substr(0, dot), path.substr(dot + 1), value);
    } else {
      SetGlobal(path, value);
    }
  }

  void SetPlayer(const std::string& path, int i, const std::string& field,
                 const std::string& v) {
    TPlayer& p = Players[i];
    // The comma keeps the follow-up in the same branch, and a refused value throws before reaching
    // it. A new Position also moves the token; InJail true gives 3 JailTurns, and JailTurns 0
    // clears InJail.
    if (field == "IsHuman") Put(path, {&p.IsHuman}, v);
    else if (field == "Position") Put(path, {&p.Position, 0, 39}, v), View().PlaceToken(i);
    else if (field == "Money") Put(path, {&p.Money, -kMoneyLimit, kMoneyLimit}, v);
    else if (field == "Token") Put(path, {&p.Token, 1, 6}, v);
    else if (field == "Bankrupt") Put(path, {&p.Bankrupt}, v);
    else if (field == "Reserve") Put(path, {&p.Reserve, kMin32, kMax32}, v);
    else if (field == "HasJailCard") Put(path, {&p.HasJailCard}, v);
    // A jailed player has turns left to wait, and a free one none.
    else if (field == "InJail") Put(path, {&p.InJail}, v), p.JailTurns = p.InJail ? 3 : 0;
    else if (field == "JailTurns") Put(path, {&p.JailTurns, 0, 3}, v), p.InJail = p.JailTurns > 0;
    else Fail("'" + path + "' cannot be set");
  }

  // An owner makes a square sold under the owner's name; without one it is
  // bare and unmortgaged. Buildings and mortgages need an owner.
  void SetSquare(const std::string& path, int s, const std::string& field,
                 const std::string& v) {
    TSquare& sq = Squares[s];
    const int group = SquareGroup(s);
    if (field == "Owner") {
      // The upper bound is the number of players, so a seat outside the game cannot own a square.
      // Loading a saved game refuses such an owner too.
      const auto owner = int8_t(NumberValue(path, v, 0, PlayerCount));
      if (owner > 0 && group == 0) Fail("square " + std::to_string(s) + " cannot be owned");
      sq.Owner = owner;
      sq.Sold = owner > 0;
      sq.OwnerName = owner > 0 ? Players[owner].Name.Str() : std::string();
      // Clears what may not stand without an owner, keeping the rule that the Houses and Mortgaged
      // branches test.
      if (owner == 0) sq.Houses = 0, sq.Mortgaged = false;
    } else if (field == "Houses") {
      const auto houses = int8_t(NumberValue(path, v, 0, 5));
      // Setting 0 houses passes everywhere, so a script can always clear a square. More need an
      // owned, unmortgaged square in groups 1 to 8.
      if (houses > 0 && (group < 1 || group > 8 || sq.Owner == 0 || sq.Mortgaged))
        Fail("square " + std::to_string(s) + " cannot carry buildings now");
      sq.Houses = houses;
    } else if (field == "Mortgaged") {
      // Parsed into a local instead of through Put, because the rule below needs the new value
      // before it is stored. Houses have to be set to 0 before a square can be mortgaged.
      const bool mortgaged = BoolValue(path, v);
      if (mortgaged && (sq.Owner == 0 || sq.Houses > 0))
        Fail("square " + std::to_string(s) + " cannot be mortgaged now");
      sq.Mortgaged = mortgaged;
    } else if (field == "Price") {
      Put(path, {&sq.Price, 0, kSquareAmountLimit}, v);
    } else if (field == "HouseCost") {
      Put(path, {&sq.HouseCost, 0, kSquareAmountLimit}, v);
    } else {
      Fail("'" + path + "' cannot be set");
    }
    // Each accepted change ends here, since the group table has to follow the squares; a refused
    // one has thrown before it.
    UpdateGroupBuildable();
  }

  void SetButton(const std::string& path, const std::string& name, const std::string& flag,
                 const std::string& v) {
    const std::pair<const char*, TTurnButton*> buttons[] = {
        {"BBKocka", &BBKocka}, {"BBNext", &BBNext}, {"BBBuyLand", &BBBuyLand},
        {"BBPay", &BBPay},     {"BBWait", &BBWait}, {"BBCard", &BBCard},
        {"BBTrade", &BBTrade}, {"BB_OK", &BB_OK}};
    // An unknown button leaves the loop without a match, and a known button with an unknown flag
    // does too, so both end in the one failure below.
    for (const auto& [button, b] : buttons) {
      if (name != button) continue;
      if (flag == "Visible") return Put(path, {&b->Visible}, v);
      if (flag == "Enabled") return Put(path, {&b->Enabled}, v);
    }
    Fail("'" + path + "' cannot be set");
  }

  void SetGlobal(const std::string& path, const std::string& v) {
    // Globals that need nothing more than a range check. Each is written alone: setting Die1
    // leaves DiceTotal untouched, so a script that needs both sets both. Values whose range
    // depends on another global are handled in the branches below instead.
    const std::pair<const char*, TSetting> globals[] = {
        {"Die1", {&Die1, 0, 6}},
        {"Die2", {&Die2, 0, 6}},
        {"DiceTotal", {&DiceTotal, 0, 12}},
        {"MoveTarget", {&MoveTarget, 0, 39}},
        {"Moving", {&Moving}},
        {"CardMove", {&CardMove}},
        {"MoveBackwards", {&MoveBackwards}},
        {"ParkingPot", {&ParkingPot, 0, kMoneyLimit}},
        {"ComputerAction", {&ComputerAction, kActNone, kActTrade}},
        {"DiceBlink", {&DiceBlink, 0, 1}},
        {"NoGame", {&NoGame}},
        {"SoundOn", {&SoundOn}},
        {"PlanetNames", {&PlanetNames}},
        {"FadePlayers", {&FadePlayers}},
        {"StartMoney", {&StartMoney, -kStartMoneyLimit, kStartMoneyLimit}},
        {"MortgageMode", {&MortgageMode}},
        {"PartnerIsComputer", {&PartnerIsComputer}},
        {"ComputerAccepts", {&ComputerAccepts}},
        {"NeedMoney", {&NeedMoney}},
        {"BuildGroup", {&BuildGroup, 0, 8}},
        {"BuildLevel", {&BuildLevel, -1, 5}}};
    // The lower limit follows the turn: with player 3 to move the count may be 3 or 4, with player
    // 1 it may be 2 to 4.
    if (path == "PlayerCount") {
      // The player to move stays in the game.
      PlayerCount = int8_t(NumberValue(path, v, CurrentPlayer > 2 ? CurrentPlayer : 2, 4));
    } else if (path == "CurrentPlayer") {
      // The other side of the same rule: to move on to player 4, a script first raises PlayerCount
      // to 4.
      CurrentPlayer = int32_t(NumberValue(path, v, 1, PlayerCount));
      UpdateGroupBuildable();
    } else if (path == "BuildSquare") {
      // While the build screen is on, -1 is refused. Together with the next branch this fixes the
      // order for a script: BuildSquare first, then ScreenState, and the reverse on the way out.
      BuildSquare = int32_t(NumberValue(path, v, ScreenState == kBuildScreen ? 0 : -1, 39));
    } else if (path == "ScreenState") {
      // The build screen shows a square, so it needs one.
      const int64_t top = BuildSquare >= 0 ? kBuildScreen : kTradeScreen;
      ScreenState = int32_t(NumberValue(path, v, kTitleScreen, top));
    } else {
      for (const auto& [name, setting] : globals)
        if (path == name) return Put(path, setting, v);
      Fail("'" + path + "' cannot be set");
    }
  }

  // The order of these members matters, as they are destroyed from the last to the first. The game
  // goes before the display, the display before the window it forwards to, and the clock and
  // random source that the game was given go last.
  plat::TVirtualClock clock_;
  TScriptedRandom random_;
  plat::TFixedPointer pointer_;
  std::unique_ptr<plat::TGameWindow> window_;
  std::unique_ptr<TRecordingDisplay> display_;
  std::unique_ptr<Tfmain> game_;
  TDOptions* options_ = nullptr;
  // Set by the game's Close callback; it stops Advance within a wait and makes Run report the end.
  bool closed_ = false;
};


}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zelvoria-script SCRIPT   (or - for standard input)\n";
    return 2;
  }
  plat::InstallMessageFilter();
  // Has to come before QApplication, whose constructor chooses and sets up the screen platform.
  const std::string config = plat::UseOffscreenScreen(800, 600);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvoria"));
  // Removed only now, after QApplication has started on it; an empty path means there is no file
  // to remove.
  if (!config.empty()) std::filesystem::remove(config);
  // The game's own folders: the working directory when it holds the data.
  UseFolders(ChooseFolders(SystemFolderInputs("")));

  const std::string file = argv[1];
  std::ifstream script;
  if (file != "-") {
    script.open(file);
    if (!script) {
      std::cerr << "zelvoria-script: cannot read " << file << "\n";
      return 2;
    }
  }
  // For "-" the file stream above stays unopened and standard input is read instead.
  std::istream& in = file == "-" ? std::cin : script;

  // Installed before the script runs, so errors the game reports go to standard error and no box
  // waits for an answer.
  SetErrorReporter([](const std::string& message) { std::cerr << "error box: " << message << "\n"; });
  int status = 0;
  {
    // Lives in a block of its own so that the window and its dialogs are gone before D1 is cleared
    // below, and while the QApplication that Qt widgets need still exists.
    TScript run;
    std::string line;
    int number = 0;
    try {
      while (std::getline(in, line)) {
        // Counted before the line runs, with blank and comment lines included, so a message names
        // the line as an editor shows it.
        ++number;
        // In a script with Windows line ends the carriage return would otherwise become part of
        // the text Rest returns, and an expect on a matching value would fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!run.Run(line)) break;
      }
      // Tells a game that closed itself from a quit or the end of the script; all three leave the
      // status at 0.
      if (run.Closed()) std::cout << "line " << number << ": the game closed its window\n";
    } catch (const TScriptStop& stop) {
      std::cerr << (file == "-" ? "stdin" : file) << " line " << number << ": " << stop.message
                << "\n";
      status = stop.status;
    }
  }
  D1 = nullptr;  // went with the window
  SetErrorReporter(nullptr);
  return status;
}
