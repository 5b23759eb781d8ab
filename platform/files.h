// Files below AppDir, named with backslashes and matched without regard to
// letter case, component by component. Every error carries the path as named.
// A top-level name may be placed elsewhere (the user's settings file, saved
// games and skins of an installed game): see SetPlace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/services.h"

namespace plat {

// From now on the top-level name `name` (any letter case: "Save", "Skins",
// "zelvoria.ini") stands for `targets`, absolute paths of folders or files,
// instead of AppDir\name. With several targets (user skins before installed
// ones) a path below the name uses the first target that holds its next
// component, and listing the name lists them all. No targets: below AppDir again.
// The folder the program's files are named below (the game's AppDir); empty:
// the working directory.
void SetProgramFolder(const std::string& dir);
void SetPlace(const std::string& name, std::vector<std::string> targets);
void ClearPlaces();
// The targets of a placed name, empty when it lives below AppDir.
std::vector<std::string> PlaceOf(const std::string& name);

// The absolute path of an existing file or directory named relative to
// AppDir ("Skins\space\Misc\net.bmp"); throws TFileError when it is missing.
std::string ResolvePath(const std::string& relPath);
// As ResolvePath, but the last component may not exist yet (for writing):
// the directories must exist, the file keeps the given spelling unless a
// file of another case already exists.
std::string ResolveForWriting(const std::string& relPath);

// Text files larger than this are refused: the game's own hold a few hundred bytes.
inline constexpr size_t kTextFileLimit = size_t(1) << 20;

// What stands at an absolute path, found without opening it: opening a pipe
// can wait for good, and opening a device may do anything.
struct TFileAt {
  // Why it is no file the game may read or replace ("is not a regular file",
  // "is a folder, not a file"); "" for a regular file or nothing at all.
  std::string Problem;
  bool Exists = false;  // false: nothing is there, a write creates it
  // A regular file itself, every symbolic link on the way resolved; the path
  // as given when nothing is there.
  std::string Real;
};
TFileAt LookAtFile(const std::string& path);

// The bytes of the regular file at an absolute path, at most `limit` of them.
// Throws TFileError naming `shown` for anything else (a folder, a pipe, a
// device, a larger file), which it never opens.
std::vector<char> ReadRegularFile(const std::string& path, size_t limit, const std::string& shown);

// Lines without their LF or CR LF ends; a last line without an end counts.
std::vector<std::string> SplitTextLines(std::string_view bytes);
// A text file of at most kTextFileLimit bytes, as lines.
std::vector<std::string> ReadTextLines(const std::string& relPath);
// Writes lines each ended by CR LF, as WriteRecord writes.
void WriteTextLines(const std::string& relPath, const std::vector<std::string>& lines);
// Reads the first `size` bytes; throws when the file is shorter.
std::vector<uint8_t> ReadRecord(const std::string& relPath, size_t size);
// Writes beside the target and renames over it once complete. Only a
// regular file is replaced, or one made where nothing is; through a symbolic
// link the file it points to is replaced beside itself and the link stays.
// Anything else (a folder, a pipe, a device, a link to nothing) throws
// TFileError and is left as it is.
void WriteRecord(const std::string& relPath, const std::vector<uint8_t>& bytes);
std::vector<std::string> ListSubdirectories(const std::string& relPath);
// Files matching a mask such as "*.sav" (case-insensitive), sorted.
std::vector<std::string> ListFiles(const std::string& relPath, const std::string& mask);
void DeleteFile(const std::string& relPath);
// Removes the temporaries that a write killed half way left beside files
// matching `targetMask` in the folder (WriteRecord's and WriteTextLines'
// TARGET.XXXXXX), never a file of the mask itself nor one still being
// written. A missing folder or a file that cannot be removed is skipped.
void SweepTemporaries(const std::string& relDir, const std::string& targetMask);

// IFiles for the rules, over the functions above.
class TPlatformFiles : public IFiles {
 public:
  std::vector<std::string> ReadTextLines(const std::string& relPath) override {
    return plat::ReadTextLines(relPath);
  }
};

}  // namespace plat
