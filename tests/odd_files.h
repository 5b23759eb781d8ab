// What may stand where the game expects one of its files but is no regular
// file, each made by the test in its own folder: a pipe (whose blocking open
// would hang the game for good), a folder, a link to nothing, links to a
// pipe and to a folder, and a device node where the test may make one
// (root). None is opened here: Shape tells what stands at a path from
// lstat and stat alone, so a test compares it before and after.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace oddfiles {

namespace fs = std::filesystem;

struct TOddFile {
  const char* what;
  bool folder;  // refused as a folder rather than as "not a regular file"
  // Makes it at `at`, with whatever a link points to in `aside` (a folder of
  // its own); false when this machine does not let the test make it.
  bool (*make)(const fs::path& at, const fs::path& aside);
};

inline bool MakeFifo(const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; }
// The machine's null device, but a node of the test's own: a regression that
// replaces it replaces the test's node, and one that writes to it writes nothing.
inline bool MakeDevice(const fs::path& p) {
  return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

inline const std::vector<TOddFile>& OddFiles() {
  static const std::vector<TOddFile> all = {
      {"a pipe", false, [](const fs::path& at, const fs::path&) { return MakeFifo(at); }},
      {"a folder", true,
       [](const fs::path& at, const fs::path&) { return fs::create_directory(at); }},
      {"a link to a pipe", false,
       [](const fs::path& at, const fs::path& aside) {
         fs::create_symlink(aside / "pipe", at);
         return MakeFifo(aside / "pipe");
       }},
      {"a link to a folder", true,
       [](const fs::path& at, const fs::path& aside) {
         fs::create_symlink(aside / "folder", at);
         return fs::create_directory(aside / "folder");
       }},
      {"a link to nothing", false,
       [](const fs::path& at, const fs::path& aside) {
         fs::create_symlink(aside / "gone", at);
         return true;
       }},
      {"a link to a device", false,
       [](const fs::path& at, const fs::path& aside) {
         fs::create_symlink(aside / "device", at);
         return MakeDevice(aside / "device");
       }},
  };
  return all;
}

inline std::string KindOf(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return "file";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISCHR(st.st_mode)) return "character device";
  if (S_ISLNK(st.st_mode)) return "link";
  return "other";
}

// "pipe #INODE", or for a link "link #INODE to TARGET: pipe #INODE": a
// replaced entry has another inode, a replaced link another target.
inline std::string Shape(const fs::path& p) {
  struct stat st {};
  if (lstat(p.c_str(), &st) != 0) return "nothing";
  std::string shape = KindOf(st) + " #" + std::to_string(st.st_ino);
  if (!S_ISLNK(st.st_mode)) return shape;
  std::error_code ec;
  shape += " to " + fs::read_symlink(p, ec).string() + ": ";
  return shape + (stat(p.c_str(), &st) != 0 ? "nothing"
                                           : KindOf(st) + " #" + std::to_string(st.st_ino));
}

// Should the code under test wait on a pipe after all, the test process ends
// (failed) after this long instead of hanging.
class TNoHang {
 public:
  explicit TNoHang(unsigned seconds = 30) { alarm(seconds); }
  ~TNoHang() { alarm(0); }
  TNoHang(const TNoHang&) = delete;
  TNoHang& operator=(const TNoHang&) = delete;
};

}  // namespace oddfiles
