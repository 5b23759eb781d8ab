// Headless runs (the script driver, the benchmark): Qt's offscreen platform
// with one screen of a chosen size.
#pragma once

#include <string>

namespace plat {

// Unless QT_QPA_PLATFORM is already set, writes a screen description of
// width x height to a temporary file and selects the offscreen platform with
// it. Returns the file's path (to delete at exit), or "" when nothing was set.
// Call before the QApplication is made.
std::string UseOffscreenScreen(int width, int height);

}  // namespace plat
