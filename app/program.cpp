// Space Zelvoria: the game window on Qt timers, started from the data folder.
#include <QApplication>
#include <cstdio>

#include "app/dstart.h"
#include "app/main.h"
#include "app/options.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/pointer.h"
#include "platform/random.h"
#include "platform/timers.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  plat::InstallMessageFilter();  // Qt's chatter stays out unless plat::SetVerbose(true)
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Space Zelvoria"));
  QApplication::setApplicationDisplayName(QStringLiteral("Space Zelvoria"));

  plat::TQtTimers timers;
  plat::TClockRandom random;
  plat::TGameWindow window;
  window.setWindowTitle(QStringLiteral("Space Zelvoria"));
  plat::InstallDisplay(&window);
  plat::InstallPointer(&window);

  Tfmain game(TTimerHost::Of(timers), random);
  try {
    game.FormCreate();
  } catch (const TFileError& e) {
    ReportError(std::string("Space Zelvoria cannot start.\n") + e.what());
    std::fprintf(stderr, "zelvoria: %s\n", e.what());
    plat::InstallDisplay(nullptr);
    plat::InstallPointer(nullptr);
    return 1;
  }
  SetErrorParent(&window);
  D1 = new TD1(&window);
  auto* options = new TDOptions(&window);

  game.ShowStartDialog = [] { D1->open(); };
  game.ShowOptions = [options] { options->open(); };
  game.Close = [&window] { window.close(); };
  window.OnClick = [&game] { game.DXDrawClick(); };
  window.OnActiveChanged = [&game](bool active) { game.SetActive(active); };
  window.OnClose = [] { QApplication::quit(); };

  window.ShowOnScreen();
  const int status = QApplication::exec();
  plat::InstallDisplay(nullptr);
  plat::InstallPointer(nullptr);
  D1 = nullptr;
  return status;
}
