// Space Zelvoria: the game window on Qt timers.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "game/game.h"
#include "app/cmdline.h"
#include "app/dialoglook.h"
#include "app/dialogscale.h"
#include "app/dnetwork.h"
#include "app/dstart.h"
#include "app/keymap.h"
#include "app/language.h"
#include "app/main.h"
#include "app/netplay.h"
#include "app/settings.h"
#include "game/state.h"
#include "loop/loop.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/usersettings.h"
#include "app/windowmode.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/errortext.h"
#include "platform/messages.h"
#include "platform/pointer.h"
#include "platform/random.h"
#include "platform/report.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "present/recordview.h"
#include "present/title.h"

namespace {

// The texts of this file, translated under one name.
class Program {
  Q_DECLARE_TR_FUNCTIONS(Program)
};

void Say(std::FILE* to, const QString& text) {
  std::fprintf(to, "%s", text.toLocal8Bit().constData());
  if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', to);
}

int BadArguments(const QString& what) {
  Say(stderr, QStringLiteral("zelvoria: ") + what);
  return kBadArguments;
}

bool HasSkin(const std::string& name) {
  try {
    for (const std::string& skin : plat::ListSubdirectories("Skins"))
      if (QString::fromStdString(skin).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
        return true;
  } catch (const TFileError&) {
  }
  return false;
}

// A saved game named on the command line: a path, or a name in the Save folder.
std::string SavedGamePath(const std::string& given) {
  const QString path = QString::fromStdString(given);
  if (QFileInfo(path).isFile()) return QFileInfo(path).absoluteFilePath().toStdString();
  if (!path.contains(QLatin1Char('/'))) {
    try {
      return plat::ResolvePath("Save\\" + given);
    } catch (const TFileError&) {
    }
  }
  return {};
}

// The dialog at the board's scale, over the middle of the window.
void OpenOverBoard(QDialog& dialog, const plat::TGameWindow& window) {
  ScaleDialog(dialog, std::max(1.0, window.SurfaceScale()));
  dialog.open();
  CentreOver(dialog, window);
}

void NameTheApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("zelvoria"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELVORIA_VERSION));
}

// The folders and the language come before the real reading of the
// arguments, so that the help and every message are in the player's language.
// The window system's application takes X11's -name (also as --name) out
// of the arguments; a --name read before it goes back in.
TCommandLine ReadArguments(TFolders& folders, std::unique_ptr<TUserSettings>& store,
                           const std::string& name = {}) {
  QStringList arguments = QCoreApplication::arguments();
  if (!name.empty() && !arguments.contains(QStringLiteral("--name")))
    arguments << QStringLiteral("--name") << QString::fromStdString(name);
  const TCommandLine first = ParseCommandLine(arguments);
  folders = ChooseFolders(SystemFolderInputs(first.DataDir));
  store = std::make_unique<TUserSettings>(folders.Found ? folders.PreferencesFile : std::string());
  UseLanguage(first.Language.empty() ? store->Language().toStdString() : first.Language);
  return ParseCommandLine(arguments);
}

QString LanguageProblem(const TCommandLine& line) {
  if (line.Language.empty() || IsKnownLanguage(line.Language)) return {};
  QStringList known;
  for (const std::string& l : Languages()) known << QString::fromStdString(l);
  return Program::tr("--lang: no translation for '%1' (there are: %2).")
      .arg(QString::fromStdString(line.Language), known.join(QStringLiteral(", ")));
}

// Qt's own options (-platform, -display, ...) are known only once the
// window system's application has taken them out.
bool MayHoldQtOptions(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i)
    if (arguments[i].startsWith(QLatin1Char('-')) && !arguments[i].startsWith(QStringLiteral("--")) &&
        arguments[i] != QStringLiteral("-h"))
      return true;
  return false;
}

net::THostConfig HostConfig(const TCommandLine& line) {
  net::THostConfig config;
  config.GameVersion = netplay::GameVersion();
  config.Password = line.Password;
  return config;
}

void LogToStderr(net::THostSession& session) {
  session.Log = [](const std::string& text) { std::fprintf(stderr, "zelvoria: %s\n", text.c_str()); };
}

// A host with no window: the rules on the loop alone, on Qt's timers under
// a core application. Its seats are people who join (the first free one
// each), a seat left longer than the grace goes to a computer.
int RunHeadlessHost(TGame& g, const TCommandLine& line, const std::string& load) {
  plat::TQtTimers timers;
  plat::TClockRandom random;
  TLanguageFiles files;
  net::TTimerTap tap(timers);
  TGameLoop loop(g, tap, random, files);
  if (const std::string problem = ReadSettings(g); !problem.empty())
    std::fprintf(stderr, "zelvoria: %s\n", problem.c_str());
  try {
    loop.StartUp();
    if (!load.empty()) {
      LoadGameFromPath(g, load);
    } else {
      g.PlayerCount = int8_t(line.Players);
      for (int p = 1; p <= 4; ++p) {
        g.Players[p].IsHuman = true;
        g.Players[p].Name = "Player " + std::to_string(p);
        g.Players[p].Token = int8_t(p);
      }
      g.NoGame = false;
      g.ScreenState = kBoardScreen;
    }
  } catch (const TFileError& e) {
    std::fprintf(stderr, "zelvoria: %s\n", e.what());
    return 1;
  }
  loop.SetActive(true);
  net::THostConfig config = HostConfig(line);
  config.OpenSeats = true;
  netplay::THosting hosting(loop, tap, config);
  hosting.ComputerTakesOver = true;
  LogToStderr(hosting.Session());
  QString error;
  const quint16 port = quint16(line.Port >= 0 ? line.Port : net::kDefaultPort);
  if (!hosting.Host().Listen(QHostAddress::Any, port, error)) {
    std::fprintf(stderr, "zelvoria: cannot host on port %u: %s\n", unsigned(port), error.toLocal8Bit().constData());
    return 1;
  }
  std::printf("zelvoria: hosting on port %u\n", unsigned(hosting.Host().Port()));
  std::fflush(stdout);
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // The one game this program plays.
  const auto played = std::make_unique<TGame>();
  TGame& g = *played;
  plat::InstallMessageFilter();  // Qt's chatter stays out unless --verbose asks for it
  TFolders folders;
  std::unique_ptr<TUserSettings> store;
  std::string name;  // --name, which the window system's application takes out
  {
    // Help, version and bad arguments need no display.
    int count = argc;
    QCoreApplication core(count, argv);
    NameTheApplication();
    const TCommandLine line = ReadArguments(folders, store);
    name = line.Name;
    if (line.Action == TCommandLine::TAction::Help ||
        line.Action == TCommandLine::TAction::Version) {
      Say(stdout, QString::fromStdString(line.Text));
      return 0;
    }
    if (line.Action == TCommandLine::TAction::Fail && !MayHoldQtOptions(QCoreApplication::arguments()))
      return BadArguments(QString::fromStdString(line.Text));
    if (const QString problem = LanguageProblem(line); !problem.isEmpty())
      return BadArguments(problem);
    const std::string storeProblem = store->Problem();
    store.reset();
    if (line.Action == TCommandLine::TAction::Play && line.Headless) {
      if (!storeProblem.empty()) std::fprintf(stderr, "zelvoria: %s\n", storeProblem.c_str());
      if (!folders.Found) {
        Say(stderr, QStringLiteral("zelvoria: ") + QString::fromStdString(NoDataMessage(folders)));
        return 1;
      }
      UseFolders(g, folders);
      g.AppDir = folders.Data;
      plat::SetProgramFolder(g.AppDir);
      const std::string load = line.Load.empty() ? std::string() : SavedGamePath(line.Load);
      if (!line.Load.empty() && load.empty())
        return BadArguments(Program::tr("--load: there is no saved game '%1'.")
                                .arg(QString::fromStdString(line.Load)));
      return RunHeadlessHost(g, line, load);
    }
  }

  QApplication app(argc, argv);
  NameTheApplication();
  QApplication::setApplicationDisplayName(QStringLiteral("Space Zelvoria"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZELVORIA_APP_ID));
  const TCommandLine line = ReadArguments(folders, store, name);
  switch (line.Action) {
    case TCommandLine::TAction::Help:
    case TCommandLine::TAction::Version:
      Say(stdout, QString::fromStdString(line.Text));
      return 0;
    case TCommandLine::TAction::Fail:
      return BadArguments(QString::fromStdString(line.Text));
    case TCommandLine::TAction::Play:
      break;
  }
  if (const QString problem = LanguageProblem(line); !problem.isEmpty()) return BadArguments(problem);
  if (!folders.Found) {
    const std::string message = NoDataMessage(folders);
    Say(stderr, QStringLiteral("zelvoria: ") + QString::fromStdString(message));
    plat::ReportError(message);
    return 1;
  }
  UseFolders(g, folders);
  plat::SetVerbose(line.Verbose);
  if (line.Verbose) {
    Say(stderr, QStringLiteral("zelvoria: data in %1").arg(QString::fromStdString(folders.Data)));
    for (const char* name : {"zelvoria.ini", "Save", "Skins"})
      for (const std::string& target : plat::PlaceOf(name))
        Say(stderr, QStringLiteral("zelvoria: %1 in %2")
                        .arg(QString::fromUtf8(name), QString::fromStdString(target)));
    Say(stderr, QStringLiteral("zelvoria: language %1")
                    .arg(QString::fromStdString(CurrentLanguage())));
  }
  if (!line.Skin.empty() && !HasSkin(line.Skin))
    return BadArguments(Program::tr("--skin: there is no skin called '%1'.")
                            .arg(QString::fromStdString(line.Skin)));
  const std::string load = line.Load.empty() ? std::string() : SavedGamePath(line.Load);
  if (!line.Load.empty() && load.empty())
    return BadArguments(Program::tr("--load: there is no saved game '%1'.")
                            .arg(QString::fromStdString(line.Load)));

  plat::TQtTimers timers;
  plat::TClockRandom random;
  plat::TGameWindow window;
  window.setWindowTitle(QStringLiteral("Space Zelvoria"));
  plat::InstallDisplay(&window);
  plat::InstallPointer(&window);

  net::TTimerTap tap(timers);  // a host publishes after every tick
  Tfmain game(g, tap, random);
  game.DataDir = folders.Data;
  game.SkinForThisRun = line.Skin;
  int failed = 0;
  try {
    game.FormCreate();
    if (!load.empty()) {
      try {
        LoadGameFromPath(g, load);
      } catch (const TFileError& e) {
        failed = BadArguments(QStringLiteral("--load: ") + plat::TranslatedMessage(e.what()));
      }
    }
  } catch (const TFileError& e) {
    plat::ReportError(Program::tr("Space Zelvoria cannot start.").toStdString() + "\n" + e.what());
    std::fprintf(stderr, "zelvoria: %s\n", e.what());
    failed = 1;
  }
  if (failed) {
    plat::InstallDisplay(nullptr);
    plat::InstallPointer(nullptr);
    return failed;
  }
  plat::SetErrorWindow(&window);
  UseDialogLook(g.SkinName);
  D1 = new TD1(g, &window);
  D1->SetStore(store.get());
  auto* options = new TDOptions(g, &window);
  TWindowMode mode(window, *store);
  window.SetSmoothScaling(store->SmoothScaling());
  // For anyone who suspects a stale pixel: every frame shown whole.
  if (store->Value(QStringLiteral("window/whole-frames"), false).toBool()) plat::SetWholeFrames(true);

  game.ShowStartDialog = [&window] {
    D1->SetPictureScale(std::max(1.0, window.SurfaceScale()));
    OpenOverBoard(*D1, window);
  };
  game.ShowOptions = [options, &window] { OpenOverBoard(*options, window); };
  game.DialogParent = &window;
  game.OpenDialog = [&window](QDialog& dialog) { OpenOverBoard(dialog, window); };
  options->AtStake = [&game] { return game.AtStake(); };
  options->OnSkinChanged = [&g] { UseDialogLook(g.SkinName); };
  game.Close = [&window] { window.close(); };
  std::unique_ptr<netplay::THosting> hosting;
  std::unique_ptr<net::TNetClient> client;
  // Hosting and joining, from the command line or the title's Network
  // dialog alike; a text says why it could not start.
  const auto startHost = [&](quint16 port, const std::string& password) -> QString {
    net::THostConfig config = HostConfig(line);
    config.Password = password;
    auto host = std::make_unique<netplay::THosting>(game.Loop(), tap, config);
    QString error;
    if (!host->Host().Listen(QHostAddress::Any, port, error))
      return Program::tr("Cannot host a network game on port %1: %2").arg(port).arg(error);
    hosting = std::move(host);
    game.HostGame();
    LogToStderr(hosting->Session());
    TitleOffersNetwork = false;
    window.setWindowTitle(Program::tr("Space Zelvoria — hosting on port %1").arg(hosting->Host().Port()));
    game.MayClick = [&hosting](std::span<const TCommand> hits) { return hosting->LocalMayClick(hits); };
    // A seat left for longer than the grace: a computer, or the people here.
    // The board has counted the grace down; the box says what either answer does.
    hosting->AskComputer = [&g, &window, &hosting](int seat) {
      const QString name = QString::fromStdString(g.Players[seat].Name.Str());
      auto* box = new QMessageBox(QMessageBox::Question, Program::tr("%1 has not come back").arg(name),
                                  Program::tr("%1 left the network game and has not come back within %2 s.")
                                      .arg(name)
                                      .arg((hosting->Session().GraceMs() + 999) / 1000),
                                  QMessageBox::NoButton, &window);
      box->setInformativeText(Program::tr("The computer can play the seat from now on. Kept, the seat waits: "
                                          "%1 can join again under the same name, or someone plays it at "
                                          "this screen.")
                                  .arg(name));
      QPushButton* computer = box->addButton(Program::tr("Let the computer play"), QMessageBox::YesRole);
      box->addButton(Program::tr("Keep the seat"), QMessageBox::NoRole);
      box->setDefaultButton(computer);
      box->setAttribute(Qt::WA_DeleteOnClose);
      QObject::connect(computer, &QPushButton::clicked, &window, [&hosting, seat] { hosting->GiveToComputer(seat); });
      box->open();  // not modal to the loop: the game goes on meanwhile
    };
    game.SetActive(true);
    return {};
  };
  const auto startJoin = [&](const QString& joinText, const std::string& name, const std::string& password) -> QString {
    QString address;
    quint16 port = 0;
    if (!net::SplitAddress(joinText, address, port))
      return Program::tr("Cannot join %1: %2").arg(joinText, Program::tr("that is no host name with a port"));
    client = std::make_unique<net::TNetClient>(
        g, net::TClientConfig{netplay::GameVersion(), name, password, std::string()});
    TitleOffersNetwork = false;
    netplay::Attach(game.Loop(), client->Session());
    client->Session().OnRefused = [&client](const std::string& text) {
      if (!client->Session().Joined)
        plat::ReportError((Program::tr("The host refused to let you join:") + QStringLiteral("\n") +
                           plat::TranslatedMessage(text)).toStdString());
    };
    // A lost connection is tried again for as long as the host holds the seat.
    auto retries = std::make_shared<int>(0);
    client->OnClosed = [&client, &window, joinText, retries](const QString& why) {
      constexpr int kRetries = 25, kRetryMs = 2000;
      if (client->Session().Joined && ++*retries <= kRetries) {
        window.setWindowTitle(Program::tr("Space Zelvoria — the connection to %1 was lost (%2); joining again")
                                  .arg(joinText, why));
        QTimer::singleShot(kRetryMs, &window, [&client] { client->Reopen(); });
        return;
      }
      if (client->Session().Joined)
        plat::ReportError(Program::tr("The connection to %1 was lost: %2").arg(joinText, why).toStdString());
      else if (client->Session().Error.empty())
        plat::ReportError(Program::tr("Cannot join %1: %2").arg(joinText, why).toStdString());
    };
    const QString title = Program::tr("Space Zelvoria — %1 at %2").arg(QString::fromStdString(name), joinText);
    window.setWindowTitle(title);
    auto shown = client->Session().OnApplied;
    client->Session().OnApplied = [shown, retries, &window, title] {
      if (*retries > 0) window.setWindowTitle(title);  // back
      *retries = 0;
      shown();
    };
    // The trade screen shows the offer and the board says it (netplay); the
    // title says so too, for a window in the background.
    client->Session().OnProposal = [&window, &client, title, told = client->Session().OnProposal](int partner) {
      if (told) told(partner);
      window.setWindowTitle(partner != 0 && partner == client->Session().Seat
                                ? Program::tr("A trade is offered to you: OK accepts it, Cancel declines it")
                                : title);
    };
    // A player's machine mirrors the host's game: only the host saves it.
    game.JoinGame();
    if (game.Record()) game.Record()->WinnerFromStats = true;
    options->SetSavesOffered(false);
    game.SetActive(true);
    client->Open(address, port);
    return {};
  };
  if (line.Host) {
    const quint16 port = quint16(line.Port >= 0 ? line.Port : net::kDefaultPort);
    if (const QString problem = startHost(port, line.Password); !problem.isEmpty()) {
      plat::ReportError(problem.toStdString());
      return 1;
    }
  } else if (!line.Join.empty()) {
    startJoin(QString::fromStdString(line.Join), line.Name, line.Password);
  }
  auto* network = new TDNetwork(&window);
  network->OnHost = startHost;
  network->OnJoin = startJoin;
  game.ShowNetworkDialog = [network, &window] { OpenOverBoard(*network, window); };
  window.OnClick = [&game, &hosting] {
    game.DXDrawClick();
    if (hosting) hosting->Host().Publish();
  };
  window.OnKey = [&game, &hosting](int key, bool repeat) {
    const TKey k = KeyFromQt(key);
    // Held down, only the focus keeps moving: a held Space throws once.
    const bool arrow = k == TKey::Left || k == TKey::Right || k == TKey::Up || k == TKey::Down;
    if (k == TKey::None || (repeat && !arrow)) return;
    game.KeyPress(k);
    if (hosting) hosting->Host().Publish();
  };
  game.SetSpeed(store->Speed());
  options->OnSpeedChanged = [&game, &store](TComputerSpeed speed) {
    game.SetSpeed(speed);
    store->SetSpeed(speed);
    store->Flush();
  };
  options->CurrentSpeed = [&game] { return game.Speed(); };
  game.UseSpeechEngine();
  game.SetSpeech(store->SpeechOn(), store->SpeechFull() ? TSpeechDetail::Full : TSpeechDetail::Brief);
  game.OnSpeechChanged = [&store](bool on, TSpeechDetail detail) {
    store->SetSpeech(on, detail == TSpeechDetail::Full);
    store->Flush();
  };
  options->SpeechOn = [&game] { return game.Announcer().On(); };
  options->OnSpeechToggled = [&game](bool on) { game.SetSpeech(on, game.Announcer().Detail()); };
  game.ShowRecordOn(window);
  if (client) game.Record()->WinnerFromStats = true;  // joined from the command line
  // The host's game goes on, and a player's window shows it, whether or not
  // the window is the active one.
  window.OnActiveChanged = [&game, &hosting, &client](bool active) {
    game.SetActive(active || hosting || client);
  };
  window.OnClose = [&mode, &game] {
    game.KeepForContinue();
    mode.Remember();
    QApplication::quit();
  };

  std::optional<bool> fullScreen;
  if (line.Window != TCommandLine::TWindow::Remembered)
    fullScreen = line.Window == TCommandLine::TWindow::FullScreen;
  mode.Show(fullScreen);
  // Over the shown window, so the box waits for nobody.
  store->TellProblems([](const std::string& problem) { plat::ReportError(problem); });
  if (hosting || client) game.SetActive(true);
  const int status = QApplication::exec();
  hosting.reset();
  client.reset();
  plat::InstallDisplay(nullptr);
  plat::InstallPointer(nullptr);
  D1 = nullptr;
  return status;
}
