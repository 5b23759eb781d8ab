// Saved games in AppDir\Save: save, load and delete by plain file name. The
// Options dialog owns the name box and the file list and calls these.
#pragma once

#include "game/game.h"

#include <string>

inline constexpr const char* kSaveDir = "Save";

// The reason a name may not be used inside the save directory, "" when it
// may: empty, a path separator of either kind, "..", a drive colon, a
// control character.
std::string SaveNameProblem(const std::string& name);

// The name with ".sav" appended unless it already ends with exactly ".sav".
std::string SaveFileName(const std::string& name);

// Writes the game in G to Save\<name>[.sav], replacing a file of that name,
// then beside it its side file (app/sidefile.h: one that cannot be written
// is reported, the save stands); returns the file name used. Throws TFileError for a refused name (nothing
// written) or a file error; the game is never changed.
std::string SaveGame(TGame& g, const std::string& name);

// Reads Save\<file>, checks it whole and only then replaces the game, shows
// Trade as the loaded turn has it, places the tokens, shows the board and
// marks a game as started; then reads the side file (a problem with it is
// reported, never fails the load). Throws
// TFileError (game unchanged) for a refused name, a file error, a short or
// invalid record.
void LoadGame(TGame& g, const std::string& file);

// Removes what saves killed half way left in Save (NAME.sav.XXXXXX and
// NAME.sav.json.XXXXXX, the autosave's NAME.autosave.XXXXXX and
// NAME.autosave.json.XXXXXX), never a save; a missing folder is no error.
void SweepInterruptedSaves();

// Deletes Save\<name> as given, and its side file; throws TFileError for a refused name
// (nothing deleted) or a failed deletion.
void DeleteSavedGame(const std::string& name);
