// zelvoria-skingen: paints every picture, name and sound of the built-in skins
// and writes the board geometry.
//
//   zelvoria-skingen OUTDIR                      whole data folder
//   zelvoria-skingen --sheet SKINDIR OUT.png     every picture of a skin on one sheet
//   zelvoria-skingen --mockup DATADIR SKIN OUT.png   a rough board screen
//   zelvoria-skingen --icons DIR NAME            the program icon at every hicolor size

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "tools/skingen/skingen.h"

int main(int argc, char** argv) {
  // The generator paints text, which needs a GUI application but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 && args[1] == "--sheet") return skingen::Sheet(args[2], args[3]);
  if (args.size() == 5 && args[1] == "--mockup") return skingen::Mockup(args[2], args[3], args[4]);
  if (args.size() == 2 && !args[1].startsWith("--")) return skingen::WriteData(args[1]);
  if (args.size() == 4 && args[1] == "--icons") return skingen::WriteIcons(args[2], args[3]);
  std::fprintf(stderr,
               "usage: zelvoria-skingen OUTDIR\n"
               "       zelvoria-skingen --sheet SKINDIR OUT.png\n"
               "       zelvoria-skingen --mockup DATADIR SKIN OUT.png\n"
               "       zelvoria-skingen --icons DIR NAME\n");
  return 2;
}
