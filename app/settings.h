// The settings file AppDir\zelvoria.ini: read once at start-up, rewritten
// by the option boxes of the Options dialog.
#pragma once

#include <string>

#include "game/game.h"
#include "codec/settings_parse.h"

inline constexpr const char* kSettingsFile = "zelvoria.ini";

// Loads the settings into G, after removing what a rewrite killed half way
// left beside the file. A missing file keeps the current values. A file
// that cannot be read, or whose line 5 holds no number within the bounds,
// leaves the defaults in G and returns the message to show (file, line, and
// that the defaults are used); "" when all went well.
// Never throws: start-up goes on either way.
std::string ReadSettings(TGame& g);

// Creates or truncates the file and writes the five lines from G, each ended
// by CR LF; throws TFileError when the file cannot be written.
void WriteSettings(TGame& g);
