// Space Zelvoria: the game window on Qt timers.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/cmdline.h"
#include "app/dialogscale.h"
#include "app/dstart.h"
#include "app/keymap.h"
#include "app/language.h"
#include "app/main.h"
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
TCommandLine ReadArguments(TFolders& folders, std::unique_ptr<TUserSettings>& store) {
  const QStringList arguments = QCoreApplication::arguments();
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

}  // namespace

int main(int argc, char** argv) {
  plat::InstallMessageFilter();  // Qt's chatter stays out unless --verbose asks for it
  TFolders folders;
  std::unique_ptr<TUserSettings> store;
  {
    // Help, version and bad arguments need no display.
    int count = argc;
    QCoreApplication core(count, argv);
    NameTheApplication();
    const TCommandLine line = ReadArguments(folders, store);
    if (line.Action == TCommandLine::TAction::Help ||
        line.Action == TCommandLine::TAction::Version) {
      Say(stdout, QString::fromStdString(line.Text));
      return 0;
    }
    if (line.Action == TCommandLine::TAction::Fail && !MayHoldQtOptions(QCoreApplication::arguments()))
      return BadArguments(QString::fromStdString(line.Text));
    if (const QString problem = LanguageProblem(line); !problem.isEmpty())
      return BadArguments(problem);
    store.reset();
  }

  QApplication app(argc, argv);
  NameTheApplication();
  QApplication::setApplicationDisplayName(QStringLiteral("Space Zelvoria"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZELVORIA_APP_ID));
  const TCommandLine line = ReadArguments(folders, store);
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
  UseFolders(folders);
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

  Tfmain game(timers, random);
  game.DataDir = folders.Data;
  game.SkinForThisRun = line.Skin;
  int failed = 0;
  try {
    game.FormCreate();
    if (!load.empty()) {
      try {
        LoadGameFromPath(load);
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
  D1 = new TD1(&window);
  D1->SetStore(store.get());
  auto* options = new TDOptions(&window);
  TWindowMode mode(window, *store);
  window.SetSmoothScaling(store->SmoothScaling());

  game.ShowStartDialog = [&window] {
    D1->SetPictureScale(std::max(1.0, window.SurfaceScale()));
    OpenOverBoard(*D1, window);
  };
  game.ShowOptions = [options, &window] { OpenOverBoard(*options, window); };
  game.Close = [&window] { window.close(); };
  window.OnClick = [&game] { game.DXDrawClick(); };
  window.OnKey = [&game](int key, bool repeat) {
    const TKey k = KeyFromQt(key);
    // Held down, only the focus keeps moving: a held Space throws once.
    const bool arrow = k == TKey::Left || k == TKey::Right || k == TKey::Up || k == TKey::Down;
    if (k != TKey::None && (!repeat || arrow)) game.KeyPress(k);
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
  window.OnActiveChanged = [&game](bool active) { game.SetActive(active); };
  window.OnClose = [&mode, &game] {
    game.KeepForContinue();
    mode.Remember();
    QApplication::quit();
  };

  std::optional<bool> fullScreen;
  if (line.Window != TCommandLine::TWindow::Remembered)
    fullScreen = line.Window == TCommandLine::TWindow::FullScreen;
  mode.Show(fullScreen);
  const int status = QApplication::exec();
  plat::InstallDisplay(nullptr);
  plat::InstallPointer(nullptr);
  D1 = nullptr;
  return status;
}
