// zelvoria-script: plays the real game window and dialogs headless on a
// virtual clock, from a script of one command per line (see HACKING.md).
// Exit status: 0 done (or the game closed its window), 1 start-up failed,
// 2 a command could not be carried out, 3 an `expect` did not hold.
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/language.h"
#include "app/paths.h"
#include "app/script/commands.h"
#include "app/script/parser.h"
#include "platform/messages.h"
#include "platform/offscreen.h"
#include "platform/report.h"

int main(int argc, char** argv) {
  // The one game this driver plays.
  const auto played = std::make_unique<TGame>();
  TGame& g = *played;
  // --lang CODE shows the game in that language, as the game's own --lang
  // does; without it the texts stay English, whatever the machine's language.
  std::string language = "en";
  bool asked = false;
  if (argc == 4 && std::string(argv[1]) == "--lang") {
    language = argv[2];
    asked = true;
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
  }
  if (argc != 2) {
    std::cerr << "usage: zelvoria-script [--lang CODE] SCRIPT   (or - for standard input)\n";
    return 2;
  }
  plat::InstallMessageFilter();
  const std::string config = plat::UseOffscreenScreen(800, 600);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvoria"));
  const std::string used = UseLanguage(language);
  if (!config.empty()) std::filesystem::remove(config);
  if (asked && used == "en" && language.rfind("en", 0) != 0) {
    std::cerr << "zelvoria-script: no translation for '" << language << "'\n";
    return 2;
  }
  // The game's own folders: the working directory when it holds the data.
  UseFolders(g, ChooseFolders(SystemFolderInputs("")));

  const std::string file = argv[1];
  std::ifstream scriptFile;
  if (file != "-") {
    scriptFile.open(file);
    if (!scriptFile) {
      std::cerr << "zelvoria-script: cannot read " << file << "\n";
      return 2;
    }
  }
  std::istream& in = file == "-" ? std::cin : scriptFile;

  plat::SetErrorSink([](const std::string& message, QWidget*) {
    std::cerr << "error box: " << message << "\n";
  });
  int status = 0;
  {
    script::TScript run(g);
    std::string line;
    int number = 0;
    try {
      while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!run.Run(line)) break;
      }
      if (run.Closed()) std::cout << "line " << number << ": the game closed its window\n";
    } catch (const script::TScriptStop& stop) {
      std::cerr << (file == "-" ? "stdin" : file) << " line " << number << ": " << stop.message
                << "\n";
      status = stop.status;
    }
  }
  plat::SetErrorSink({});
  return status;
}
