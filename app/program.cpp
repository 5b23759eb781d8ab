/*
 * Joins the game loop, its window, the dialogs, the stored preferences and a network game into one
 * running program, with a window or without. Windowed, the loop is reached through Tfmain, which
 * receives the clicks and keys; headless, the program holds a bare loop. Start comes before Show,
 * because it wires the window, the dialogs and the retry timer. Host and Join then set up one end
 * of a network game, and a hosting program publishes after each click or key of its own. Join
 * works on the window and the dialogs, so it needs a started, windowed program.
 */
#include "app/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "app/paths.h"
#include "app/dialoglook.h"
#include "app/dialogscale.h"
#include "app/dnetwork.h"
#include "app/dstart.h"
#include "app/keymap.h"
#include "app/language.h"
#include "app/main.h"
#include "app/netplay.h"
#include "app/options.h"
#include "app/settings.h"
#include "app/usersettings.h"
#include "app/windowmode.h"
#include "loop/loop.h"
#include "net/transport.h"
#include "platform/display.h"
#include "platform/errortext.h"
#include "platform/files.h"
#include "platform/pointer.h"
#include "platform/report.h"
#include "platform/window.h"
#include "present/notice.h"
#include "present/recordview.h"
#include "present/title.h"

namespace {

// The texts of the program, translated under one name.
class Program {
  Q_DECLARE_TR_FUNCTIONS(Program)
};

// 25 tries with 2000 ms before each make about 50 s of waiting, besides the time the attempts
// take.
constexpr int kRetries = 25, kRetryMs = 2000;

}  // namespace

// Members are initialised in the order the class declares them, so parts_ must be declared ahead
// of window_, tap_ and store_, which read it after the argument was moved away.
TProgram::TProgram(TGame& game, TProgramParts parts)
    : g(game),
      parts_(std::move(parts)),
      window_(parts_.Window),
      tap_(parts_.Timers),
      store_(std::make_unique<TUserSettings>(parts_.PreferencesFile)) {
  SetNoticeClock(parts_.Now);
  if (window_) {
    plat::InstallDisplay(parts_.Display ? parts_.Display : window_);
    plat::InstallPointer(parts_.Pointer ? parts_.Pointer : window_);
    fmain_ = std::make_unique<Tfmain>(g, tap_, parts_.Random);
    fmain_->DataDir = parts_.DataDir;
  } else {
    files_ = std::make_unique<TLanguageFiles>();
    loop_ = std::make_unique<TGameLoop>(g, tap_, parts_.Random, *files_);
  }
}

TProgram::~TProgram() {
  // The network ends go first: hosting_ refers to the loop and to tap_, and the client's handlers
  // reach fmain_.
  hosting_.reset();
  client_.reset();
  retry_.reset();
  if (window_) {
    // The window is not deleted here and its handlers capture `this`, so they are cleared before
    // the objects they use disappear.
    window_->OnClick = nullptr;
    window_->OnKey = nullptr;
    window_->OnActiveChanged = nullptr;
    window_->OnClose = nullptr;
    // The dialogs are children of the window; deleting one takes it off its parent's list, so the
    // window will not delete it again. They go before fmain_, which their callbacks use.
    delete network_;
    delete options_;
    delete D1;
    D1 = nullptr;
    mode_.reset();
    fmain_.reset();
    plat::SetErrorWindow(nullptr);
    plat::InstallDisplay(nullptr);
    plat::InstallPointer(nullptr);
  }
  loop_.reset();
  SetNoticeClock(nullptr);
}

// The constructor makes exactly one of the two, so one branch has a loop at any time between
// construction and destruction.
TGameLoop& TProgram::Loop() { return fmain_ ? fmain_->Loop() : *loop_; }

void TProgram::Start(const std::string& skinForThisRun) {
  if (!fmain_) {
    // Headless: the rules alone, with no board, skin or sound to read.
    UseDataFolder(g, parts_.DataDir);
    store_->TellProblems([](const std::string& problem) { plat::ReportError(problem); });
    // A settings problem is reported and the start goes on.
    if (const std::string problem = ReadSettings(g); !problem.empty()) plat::ReportError(problem);
    loop_->StartUp();
    loop_->SetActive(true);
    return;
  }
  fmain_->SkinForThisRun = skinForThisRun;
  fmain_->FormCreate();
  WireWindow();
}

void TProgram::WireWindow() {
  plat::TGameWindow& window = *window_;
  Tfmain& game = *fmain_;
  plat::SetErrorWindow(&window);
  UseDialogLook(g.SkinName);
  D1 = new TD1(g, &window);
  D1->SetStore(store_.get());
  options_ = new TDOptions(g, &window);
  network_ = new TDNetwork(&window);
  // mode_ stays null when the window is not to be remembered, so Show and OnClose test it.
  if (parts_.RemembersWindow) mode_ = std::make_unique<TWindowMode>(window, *store_);
  window.SetSmoothScaling(store_->SmoothScaling());
  // For anyone who suspects a stale pixel: every frame shown whole.
  if (store_->Value(QStringLiteral("window/whole-frames"), false).toBool()) plat::SetWholeFrames(true);

  game.ShowStartDialog = [this] {
    if (parts_.ScaledDialogs) D1->SetPictureScale(BoardScale());
    Open(*D1);
  };
  game.ShowOptions = [this] { Open(*options_); };
  game.ShowNetworkDialog = [this] { Open(*network_); };
  game.DialogParent = &window;
  game.OpenDialog = [this](QDialog& dialog) { Open(dialog); };
  game.Close = [this] {
    closed_ = true;
    window_->close();
  };
  options_->AtStake = [this] { return fmain_->AtStake(); };
  options_->OnSkinChanged = [this] { UseDialogLook(g.SkinName); };
  options_->CurrentSpeed = [this] { return fmain_->Speed(); };
  options_->OnSpeedChanged = [this](TComputerSpeed speed) { SetSpeed(speed); };
  options_->SpeechOn = [this] { return fmain_->Announcer().On(); };
  options_->OnSpeechToggled = [this](bool on) { fmain_->SetSpeech(on, fmain_->Announcer().Detail()); };
  // The returned text is empty on success and otherwise holds the reason, for hosting and joining
  // alike.
  network_->OnHost = [this](quint16 port, const std::string& password) {
    net::THostConfig config;
    config.Password = password;
    return Host(port, std::move(config));
  };
  network_->OnJoin = [this](const QString& address, const std::string& name, const std::string& password) {
    return Join(address, name, password);
  };

  window.OnClick = [this] { Click(); };
  window.OnKey = [this](int key, bool repeat) {
    const TKey k = KeyFromQt(key);
    // Held down, only the focus keeps moving: a held Space throws once.
    const bool arrow = k == TKey::Left || k == TKey::Right || k == TKey::Up || k == TKey::Down;
    if (k == TKey::None || (repeat && !arrow)) return;
    Key(k);
  };
  // The stored speed goes straight to the game; SetSpeed of this class would write it back to the
  // store.
  game.SetSpeed(store_->Speed());
  if (parts_.Speaks) game.UseSpeechEngine();
  game.SetSpeech(store_->SpeechOn(), store_->SpeechFull() ? TSpeechDetail::Full : TSpeechDetail::Brief);
  // Set after the stored speech values were applied, so applying them cannot store them again.
  game.OnSpeechChanged = [this](bool on, TSpeechDetail detail) {
    store_->SetSpeech(on, detail == TSpeechDetail::Full);
    store_->Flush();
  };
  game.ShowRecordOn(window);
  // The host's game goes on, and a player's window shows it, whether or not
  // the window is the active one.
  window.OnActiveChanged = [this](bool active) {
    fmain_->SetActive(active || !parts_.PausesInBackground || hosting_ || client_);
  };
  window.OnClose = [this] {
    // What must outlast the run is kept before quit() is asked for.
    fmain_->KeepForContinue();
    if (mode_) mode_->Remember();
    closed_ = true;
    QApplication::quit();
  };

  retry_ = std::make_unique<QTimer>();
  // One shot for each lost connection: if the reopened one closes too, OnClosed decides whether to
  // start the timer again.
  retry_->setSingleShot(true);
  retry_->setInterval(kRetryMs);
  QObject::connect(retry_.get(), &QTimer::timeout, retry_.get(), [this] {
    if (client_) client_->Reopen();
  });
}

void TProgram::Show(std::optional<bool> fullScreen) {
  if (mode_)
    mode_->Show(fullScreen);
  else
    window_->show();
  // Over the shown window, so the box waits for nobody.
  store_->TellProblems([](const std::string& problem) { plat::ReportError(problem); });
  // In the remaining case the loop is left to OnActiveChanged, which wakes it when the window
  // becomes active.
  if (hosting_ || client_ || !parts_.PausesInBackground) fmain_->SetActive(true);
}

// Never below 1: a surface scale of 0.5 gives 1.0, while 1.5 stays 1.5.
double TProgram::BoardScale() const { return std::max(1.0, window_->SurfaceScale()); }

// Over the middle of the window at the board's scale, or as it is.
void TProgram::Open(QDialog& dialog) {
  if (!parts_.ScaledDialogs) return dialog.open();
  // Scaled before it opens, centred after: a dialog may place itself while being shown, as
  // TDOptions does on the screen, and CentreOver must have the last word.
  ScaleDialog(dialog, BoardScale());
  dialog.open();
  CentreOver(dialog, *window_);
}

void TProgram::Publish() {
  if (hosting_) hosting_->Host().Publish();
}

void TProgram::Click() {
  // The click acts on the loop first, so the snapshot carries its result. Timer ticks need no such
  // call, as THosting publishes after them.
  fmain_->DXDrawClick();
  Publish();
}

void TProgram::Key(TKey key) {
  fmain_->KeyPress(key);
  Publish();
}

void TProgram::SetSpeed(TComputerSpeed speed) {
  fmain_->SetSpeed(speed);
  store_->SetSpeed(speed);
  store_->Flush();
}

QString TProgram::Host(quint16 port, net::THostConfig config, bool computerTakesOver) {
  // Overwrites whatever version the caller put into the config.
  config.GameVersion = netplay::GameVersion();
  // Built aside and moved into hosting_ only once it listens, so a failed attempt leaves the
  // title, the window and any earlier hosting as they were.
  auto hosting = std::make_unique<netplay::THosting>(Loop(), tap_, std::move(config));
  QString error;
  if (!hosting->Host().Listen(parts_.HostAddress, port, error))
    return Program::tr("Cannot host a network game on port %1: %2").arg(port).arg(error);
  hosting_ = std::move(hosting);
  // Without a window there is nobody to ask, so the computer takes over whatever the caller
  // passed.
  hosting_->ComputerTakesOver = computerTakesOver || !fmain_;
  if (parts_.NetLog) hosting_->Session().Log = parts_.NetLog;
  TitleOffersNetwork = false;
  if (fmain_) {
    fmain_->HostGame();
    window_->setWindowTitle(Program::tr("Space Zelvoria — hosting on port %1").arg(hosting_->Host().Port()));
    // The handler uses hosting_ without a test, so it is set only after hosting_ is.
    fmain_->MayClick = [this](std::span<const TCommand> hits) { return hosting_->LocalMayClick(hits); };
    hosting_->AskComputer = [this](int seat) { AskComputer(seat); };
    fmain_->SetActive(true);
  }
  if (parts_.Listening) parts_.Listening(hosting_->Host().Port());
  return {};
}

// A seat left for longer than the grace: a computer, or the people here.
// The board has counted the grace down; the box says what either answer does.
void TProgram::AskComputer(int seat) {
  const QString name = QString::fromStdString(g.Players[seat].Name.Str());
  // The grace is rounded up to whole seconds: 1500 ms gives 2499 / 1000 = 2 s, and 2000 ms stays 2
  // s.
  auto* box = new QMessageBox(QMessageBox::Question, Program::tr("%1 has not come back").arg(name),
                              Program::tr("%1 left the network game and has not come back within %2 s.")
                                  .arg(name)
                                  .arg((hosting_->Session().GraceMs() + 999) / 1000),
                              QMessageBox::NoButton, window_);
  box->setObjectName(QStringLiteral("DComputer"));
  box->setInformativeText(Program::tr("The computer can play the seat from now on. Kept, the seat waits: "
                                      "%1 can join again under the same name, or someone plays it at "
                                      "this screen.")
                              .arg(name));
  QPushButton* computer = box->addButton(Program::tr("Let the computer play"), QMessageBox::YesRole);
  computer->setObjectName(QStringLiteral("YesBtn"));
  box->addButton(Program::tr("Keep the seat"), QMessageBox::NoRole)->setObjectName(QStringLiteral("NoBtn"));
  box->setDefaultButton(computer);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The answer may come much later, so hosting_ is tested again. The other button has no handler:
  // keeping the seat changes nothing.
  QObject::connect(computer, &QPushButton::clicked, window_, [this, seat] {
    if (hosting_) hosting_->GiveToComputer(seat);
  });
  box->open();  // not modal to the loop: the game goes on meanwhile
}

void TProgram::LeaveHost() {
  if (retry_) retry_->stop();
  // The token is saved before the client goes, and the next Join sends it. An empty one does not
  // replace a token kept earlier.
  if (client_ && !client_->Session().Token.empty()) token_ = client_->Session().Token;
  client_.reset();
}

QString TProgram::Join(const QString& joinText, const std::string& name, const std::string& password) {
  QString address;
  quint16 port = 0;
  // The address is checked before LeaveHost, so a mistyped one leaves the present connection
  // alone.
  if (!net::SplitAddress(joinText, address, port))
    return Program::tr("Cannot join %1: %2").arg(joinText, Program::tr("that is no host name with a port"));
  LeaveHost();
  net::TClientConfig config{JoinGameVersion.empty() ? netplay::GameVersion() : JoinGameVersion, name, password,
                            token_, JoinProtocol, JoinSchema};
  client_ = std::make_unique<net::TNetClient>(g, std::move(config));
  TitleOffersNetwork = false;
  net::TClientSession& session = client_->Session();
  // Attach comes before the handlers below: OnApplied and OnProposal are wrapped around what it
  // set, and the wrapped OnApplied is called unconditionally.
  netplay::Attach(Loop(), session);
  session.OnRefused = [this](const std::string& text) {
    if (!client_->Session().Joined)
      plat::ReportError((Program::tr("The host refused to let you join:") + QStringLiteral("\n") +
                         plat::TranslatedMessage(text)).toStdString());
  };
  // A lost connection is tried again for as long as the host holds the seat.
  retries_ = 0;
  // Only a connection that had joined is retried. Losses 1 to 25 each start the timer; the 26th in
  // a row is reported. A join that failed with Error already set gets no box from here.
  client_->OnClosed = [this, joinText](const QString& why) {
    if (client_->Session().Joined && ++retries_ <= kRetries) {
      window_->setWindowTitle(Program::tr("Space Zelvoria — the connection to %1 was lost (%2); joining again")
                                  .arg(joinText, why));
      retry_->start();
      return;
    }
    if (client_->Session().Joined)
      plat::ReportError(Program::tr("The connection to %1 was lost: %2").arg(joinText, why).toStdString());
    else if (client_->Session().Error.empty())
      plat::ReportError(Program::tr("Cannot join %1: %2").arg(joinText, why).toStdString());
  };
  const QString title = Program::tr("Space Zelvoria — %1 at %2").arg(QString::fromStdString(name), joinText);
  window_->setWindowTitle(title);
  // The capture copies the earlier handler before the assignment replaces it. The count returns to
  // 0 on an applied snapshot, not on a mere reconnection, so a link that opens and drops again
  // still uses up its tries.
  session.OnApplied = [this, title, shown = session.OnApplied] {
    if (retries_ > 0) window_->setWindowTitle(title);  // back
    retries_ = 0;
    shown();
  };
  // The trade screen shows the offer and the board says it (netplay); the
  // title says so too, for a window in the background.
  session.OnProposal = [this, title, told = session.OnProposal](int partner) {
    if (told) told(partner);
    window_->setWindowTitle(partner != 0 && partner == client_->Session().Seat
                                ? Program::tr("A trade is offered to you: OK accepts it, Cancel declines it")
                                : title);
  };
  // A player's machine mirrors the host's game: only the host saves it.
  fmain_->JoinGame();
  if (fmain_->Record()) fmain_->Record()->WinnerFromStats = true;
  options_->SetSavesOffered(false);
  fmain_->SetActive(true);
  // Opened last, with the handlers in place for whatever the connection reports. The empty result
  // means only that the attempt has begun; a failed one is told through OnClosed.
  client_->Open(address, port);
  return {};
}
