// Where the game finds its read-only data (skins, board file, sound) and
// where it keeps what it writes (settings file, saved games, the player's
// own skins, the preferences store).
#pragma once

#include "game/game.h"

#include <string>
#include <vector>

struct TFolderInputs {
  std::string DataDirOption;  // --data-dir, "" when not given
  std::string WorkingDir;
  std::string ProgramDir;  // the folder holding the executable
  // Where an installation keeps the data: beside the program's prefix first
  // (a relocated install), then the prefix the build was configured for.
  std::vector<std::string> InstalledDataDirs;
  std::string UserConfigDir;  // the platform's config folder for the game
  std::string UserDataDir;    // the platform's data folder for the game
};

struct TFolders {
  bool Found = false;  // false: Data is the working directory, holding nothing
  std::string Data;    // becomes AppDir
  // Settings file and Save beside the data, as a build folder or a portable
  // copy has them; otherwise in the user's folders.
  bool BesideData = true;
  std::string SettingsFile, SaveDir, PreferencesFile;
  std::vector<std::string> SkinDirs;  // the user's first
  std::vector<std::string> Searched;  // every folder looked at for data, in order
};

// Data: the --data-dir folder; the working directory when it holds a Skins
// folder or a board file; a "data" folder beside the program or one level up
// (a portable copy, the build tree); the installed data folder. The writable
// things stay beside the data when that folder is writable, is no installed
// one, and either is the working directory, already holds a settings file or
// a Save folder, or no user folders exist yet.
TFolders ChooseFolders(const TFolderInputs& in);

// The inputs of this process: working directory, program folder, the
// installed data folders and the platform's standard user folders.
TFolderInputs SystemFolderInputs(const std::string& dataDirOption);

// Makes the folders the game's: AppDir and, in the user's folders, the
// places of the settings file, Save and Skins (creating those folders).
void UseFolders(TGame& g, const TFolders& folders);
// The game's AppDir and the folder the platform names files below, set
// together: `dir`, or the working directory when it is empty.
void UseDataFolder(TGame& g, const std::string& dir);

// "Space Zelvoria found no game data..." with the folders looked in.
std::string NoDataMessage(const TFolders& folders);

// Loads the saved game at `path`, anywhere on disk, exactly as the Options
// dialog loads one from Save. Throws TFileError naming `path`.
void LoadGameFromPath(TGame& g, const std::string& path);
