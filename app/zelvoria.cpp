// zelvoria: reads the command line and the folders, makes the platform's
// parts (Qt's timers, the clock's random source, the window) and plays them
// in a TProgram, with a window or as a headless host.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

#include "game/game.h"
#include "app/cmdline.h"
#include "app/language.h"
#include "app/paths.h"
#include "app/program.h"
#include "app/usersettings.h"
#include "game/state.h"
#include "net/transport.h"
#include "platform/errortext.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/report.h"
#include "platform/timers.h"
#include "platform/window.h"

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

void NameTheApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("zelvoria"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELVORIA_VERSION));
}

// The folders and the language come before the real reading of the
// arguments, so that the help and every message are in the player's language.
// The window system's application takes X11's -name (also as --name) out
// of the arguments; a --name read before it goes back in.
TCommandLine ReadArguments(TFolders& folders, const std::string& name = {}) {
  QStringList arguments = QCoreApplication::arguments();
  if (!name.empty() && !arguments.contains(QStringLiteral("--name")))
    arguments << QStringLiteral("--name") << QString::fromStdString(name);
  const TCommandLine first = ParseCommandLine(arguments);
  folders = ChooseFolders(SystemFolderInputs(first.DataDir));
  const TUserSettings store(folders.Found ? folders.PreferencesFile : std::string());
  UseLanguage(first.Language.empty() ? store.Language().toStdString() : first.Language);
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
  config.Password = line.Password;
  return config;
}

quint16 HostPort(const TCommandLine& line) { return quint16(line.Port >= 0 ? line.Port : net::kDefaultPort); }

void ToStderr(const std::string& text) { std::fprintf(stderr, "zelvoria: %s\n", text.c_str()); }

// A new game of people only, for whoever joins.
void SeatPeople(TGame& g, int players) {
  g.PlayerCount = int8_t(players);
  for (int p = 1; p <= 4; ++p) {
    g.Players[p].IsHuman = true;
    g.Players[p].Name = "Player " + std::to_string(p);
    g.Players[p].Token = int8_t(p);
  }
  g.NoGame = false;
  g.ScreenState = kBoardScreen;
}

// A host with no window: the rules on the loop alone, on Qt's timers under
// a core application. Its seats are people who join (the first free one
// each), a seat left longer than the grace goes to a computer.
int RunHeadlessHost(TGame& g, const TFolders& folders, const TCommandLine& line, const std::string& load) {
  plat::TQtTimers timers;
  plat::TClockRandom random;
  // No window to show a box over.
  plat::SetErrorSink([](const std::string& message, QWidget*) { ToStderr(message); });
  TProgram program(g, {.Timers = timers,
                       .Random = random,
                       .DataDir = folders.Data,
                       .PreferencesFile = folders.PreferencesFile,
                       .NetLog = ToStderr,
                       .Listening = [](quint16 port) {
                         std::printf("zelvoria: hosting on port %u\n", unsigned(port));
                         std::fflush(stdout);
                       }});
  try {
    program.Start();
    if (!load.empty())
      LoadGameFromPath(g, load);
    else
      SeatPeople(g, line.Players);
  } catch (const TFileError& e) {
    ToStderr(e.what());
    return 1;
  }
  net::THostConfig config = HostConfig(line);
  config.OpenSeats = true;
  if (const QString problem = program.Host(HostPort(line), config); !problem.isEmpty()) {
    Say(stderr, QStringLiteral("zelvoria: ") + problem);
    return 1;
  }
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // The one game this program plays.
  const auto played = std::make_unique<TGame>();
  TGame& g = *played;
  plat::InstallMessageFilter();  // Qt's chatter stays out unless --verbose asks for it
  TFolders folders;
  std::string name;  // --name, which the window system's application takes out
  {
    // Help, version and bad arguments need no display.
    int count = argc;
    QCoreApplication core(count, argv);
    NameTheApplication();
    const TCommandLine line = ReadArguments(folders);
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
    if (line.Action == TCommandLine::TAction::Play && line.Headless) {
      if (!folders.Found) {
        Say(stderr, QStringLiteral("zelvoria: ") + QString::fromStdString(NoDataMessage(folders)));
        return 1;
      }
      UseFolders(g, folders);
      const std::string load = line.Load.empty() ? std::string() : SavedGamePath(line.Load);
      if (!line.Load.empty() && load.empty())
        return BadArguments(Program::tr("--load: there is no saved game '%1'.")
                                .arg(QString::fromStdString(line.Load)));
      return RunHeadlessHost(g, folders, line, load);
    }
  }

  QApplication app(argc, argv);
  NameTheApplication();
  QApplication::setApplicationDisplayName(QStringLiteral("Space Zelvoria"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZELVORIA_APP_ID));
  const TCommandLine line = ReadArguments(folders, name);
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
  TProgram program(g, {.Timers = timers,
                       .Random = random,
                       .Window = &window,
                       .DataDir = folders.Data,
                       .PreferencesFile = folders.PreferencesFile,
                       .NetLog = ToStderr});
  try {
    program.Start(line.Skin);
    if (!load.empty()) {
      try {
        LoadGameFromPath(g, load);
      } catch (const TFileError& e) {
        return BadArguments(QStringLiteral("--load: ") + plat::TranslatedMessage(e.what()));
      }
    }
  } catch (const TFileError& e) {
    plat::ReportError(Program::tr("Space Zelvoria cannot start.").toStdString() + "\n" + e.what());
    std::fprintf(stderr, "zelvoria: %s\n", e.what());
    return 1;
  }
  if (line.Host) {
    if (const QString problem = program.Host(HostPort(line), HostConfig(line)); !problem.isEmpty()) {
      plat::ReportError(problem.toStdString());
      return 1;
    }
  } else if (!line.Join.empty()) {
    program.Join(QString::fromStdString(line.Join), line.Name, line.Password);
  }
  std::optional<bool> fullScreen;
  if (line.Window != TCommandLine::TWindow::Remembered)
    fullScreen = line.Window == TCommandLine::TWindow::FullScreen;
  program.Show(fullScreen);
  return QApplication::exec();
}
