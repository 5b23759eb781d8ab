/*
 * Moves settings between the game and the settings file: reading applies them to the game and
 * returns a message for the player, empty when there is nothing to report, and writing saves the
 * current ones.
 */
#include "app/settings.h"

#include "game/state.h"
#include "platform/files.h"

namespace {
const char* const kDefaultsUsed = "\nThe game starts with the default settings.";
}  // namespace

std::string ReadSettings(TGame& g) {
  plat::SweepTemporaries("", kSettingsFile);
  std::string path;
  try {
    path = plat::ResolvePath(kSettingsFile);
  } catch (const TFileError&) {
    return "";  // no settings file: the built-in values stay
  }
  std::vector<std::string> lines;
  try {
    lines = plat::ReadTextLines(kSettingsFile);
  } catch (const TFileError& e) {
    // Overwrites whatever settings the game held before, so that the message about defaults is
    // true.
    ApplySettings(g, TSettings{});
    return e.what() + std::string(kDefaultsUsed);
  } catch (const std::exception& e) {
    ApplySettings(g, TSettings{});
    return PrintableName(path) + ": " + e.what() + kDefaultsUsed;
  }
  const TSettingsParse parsed = ParseSettings(lines);
  ApplySettings(g, parsed.Values);
  if (parsed.Ok) return "";
  return PrintableName(path) + ", line " + std::to_string(parsed.ErrorLine) + ": " + parsed.Error +
         kDefaultsUsed;
}

// Catches nothing, unlike ReadSettings, so an exception while saving reaches the caller.
void WriteSettings(TGame& g) { plat::WriteTextLines(kSettingsFile, FormatSettings(CurrentSettings(g))); }
