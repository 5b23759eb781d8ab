/*
 * Describes a single screen in a JSON file and points Qt's platform variable at it, leaving a
 * platform chosen beforehand alone.
 */
#include "platform/offscreen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace plat {

std::string UseOffscreenScreen(int width, int height) {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return {};
  namespace fs = std::filesystem;
  // The process id keeps programs running at the same time from sharing a file.
  const fs::path config =
      fs::temp_directory_path() / ("zelvoria-screen-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the file is written out before Qt
  // is told of it.
  std::ofstream(config) << R"({"windowFrameMargins": false, "screens": [{"name": "Screen",)"
                        << R"( "x": 0, "y": 0, "width": )" << width << R"(, "height": )" << height
                        << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
  return config.string();
}

}  // namespace plat
