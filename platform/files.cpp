#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/state.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

// Empty components vanish, so "\Save\\a.sav" and "Save/a.sav" both give Save and a.sav, and a
// leading separator does not make a path absolute. Only a component that is exactly ".." is
// refused; "a..b" is an ordinary name. The result is empty for "" and for ".".
std::vector<std::string> SplitComponents(const std::string& relPath) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : relPath) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  for (const std::string& p : parts)
    if (p == "..") throw TFileError(relPath, "the path leaves the program folder");
  parts.erase(std::remove(parts.begin(), parts.end(), std::string(".")), parts.end());
  return parts;
}

std::string gProgramFolder;

fs::path Base() {
  std::error_code ec;
  fs::path base = gProgramFolder.empty() ? fs::current_path(ec) : fs::path(gProgramFolder);
  return fs::absolute(base, ec);
}

// QString folds letters beyond ASCII too, so "Ä" equals "ä" here, which the mask matching with
// Lower does not do.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return QString::compare(QString::fromStdString(a), QString::fromStdString(b),
                          Qt::CaseInsensitive) == 0;
}

struct TPlace {
  std::string name;
  std::vector<fs::path> targets;
};
// Holds at most one entry for a name in any letter case: SetPlace removes the old one before it
// adds.
std::vector<TPlace> gPlaces;

// The pointer leads into gPlaces and is good only until the next SetPlace or ClearPlaces.
const std::vector<fs::path>* PlaceFor(const std::string& component) {
  for (const TPlace& p : gPlaces)
    if (SameNameIgnoringCase(p.name, component)) return &p.targets;
  return nullptr;
}

// The entry of `dir` named `name`, the exact spelling first, else the first
// (in name order) that differs only in letter case; empty when there is none.
fs::path FindEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  fs::path exact = dir / name;
  if (fs::exists(exact, ec)) return exact;
  std::string best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    // The smallest name in byte order is kept, so the choice does not depend on the order the
    // directory gives: with "SAVE" and "Save" on disk, "save" finds "SAVE".
    if (SameNameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  return best.empty() ? fs::path() : dir / best;
}

// Where the walk down `parts` starts, and how many components that start
// stands for: AppDir (none), or the target of a placed first component (one).
fs::path Start(const std::vector<std::string>& parts, size_t& used) {
  used = 0;
  const std::vector<fs::path>* targets = parts.empty() ? nullptr : PlaceFor(parts[0]);
  if (!targets || targets->empty()) return Base();
  used = 1;
  std::error_code ec;
  // With "Skins\space" the first target that holds "space" wins, even when an earlier target
  // exists without it.
  if (parts.size() > 1)
    for (const fs::path& t : *targets)
      if (!FindEntry(t, parts[1]).empty()) return t;
  for (const fs::path& t : *targets)
    if (fs::exists(t, ec)) return t;
  // No target exists yet: the first is returned all the same, so that a placed file can be created
  // there.
  return targets->front();
}

// The directory reached through the first `count` components.
fs::path ResolveDirs(const std::string& relPath, const std::vector<std::string>& parts,
                     size_t count) {
  size_t used = 0;
  fs::path cur = Start(parts, used);
  std::error_code ec;
  if (used > 0 && count > 0 && !fs::is_directory(cur, ec))
    throw TFileError(relPath, "folder not found: " + parts[0]);
  // A placed first component is already covered by the start, so the walk begins behind it.
  for (size_t i = used; i < count; ++i) {
    fs::path next = FindEntry(cur, parts[i]);
    if (next.empty() || !fs::is_directory(next, ec))
      throw TFileError(relPath, "folder not found: " + PrintableName(parts[i]));
    cur = std::move(next);
  }
  return cur;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

TFileAt LookAtFile(const std::string& path) {
  TFileAt at;
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT)
      at.Real = path;
    else
      at.Problem = "cannot open the file: " + ErrnoText();
    return at;
  }
  at.Exists = true;
  const bool link = S_ISLNK(st.st_mode);
  if (link && stat(path.c_str(), &st) != 0) {
    // A link to nothing, or a loop of links: nothing a write may replace.
    at.Problem = errno == ENOENT || errno == ELOOP ? "is not a regular file"
                                                   : "cannot open the file: " + ErrnoText();
    return at;
  }
  if (S_ISDIR(st.st_mode)) {
    at.Problem = "is a folder, not a file";
  } else if (!S_ISREG(st.st_mode)) {
    at.Problem = "is not a regular file";
  } else if (!link) {
    at.Real = path;
  } else if (char* real = realpath(path.c_str(), nullptr)) {
    at.Real = real;
    std::free(real);
  } else {
    at.Problem = "cannot open the file: " + ErrnoText();
  }
  return at;
}

namespace {

// Whole-file replacement: a temporary file beside the target, flushed to
// disk, then renamed over it, so a failed write leaves the old file intact.
// The temporary is locked until it is renamed or removed, so that
// SweepTemporaries tells a write in progress from one that was killed.
// Only a regular file is replaced: a rename over a pipe, a device or a link
// to one would put a file in its place. Through a link the file it points to
// is replaced in its own folder, so the link the player made stays.
void ReplaceFile(const std::string& relPath, const void* data, size_t size) {
  const TFileAt at = LookAtFile(ResolveForWriting(relPath));
  if (!at.Problem.empty()) throw TFileError(relPath, at.Problem);
  const std::string& target = at.Real;
  std::string tmp = target + ".XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) throw TFileError(relPath, "cannot create the file: " + ErrnoText());
  auto fail = [&](const std::string& what) {
    const std::string text = what + ": " + ErrnoText();
    if (fd >= 0) close(fd);
    unlink(tmp.c_str());
    throw TFileError(relPath, text);
  };
  flock(fd, LOCK_EX | LOCK_NB);  // a fresh file: nobody else holds it
  fchmod(fd, 0644);
  const auto* p = static_cast<const char*>(data);
  size_t left = size;
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("cannot write the file");
    p += n;
    left -= size_t(n);
  }
  if (fsync(fd) != 0) fail("cannot flush the file");
  if (rename(tmp.c_str(), target.c_str()) != 0) fail("cannot replace the file");
  close(fd);  // the data is on the disk already: fsync succeeded
}

// A regular file opened for reading. Anything else is refused before it is
// opened (a pipe without a writer would block the open for good, a device
// may never end); the open never waits and the opened file is checked again,
// in case the path changed in between.
class TRegularFile {
 public:
  TRegularFile(const std::string& path, const std::string& shown) : shown_(shown) {
    const TFileAt at = LookAtFile(path);
    if (!at.Problem.empty()) Fail(at.Problem);
    if (!at.Exists) Fail(std::string("cannot open the file: ") + std::strerror(ENOENT));
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) Fail("cannot open the file: " + ErrnoText());
    struct stat st {};
    std::string problem;
    if (fstat(fd_, &st) != 0)
      problem = "cannot open the file: " + ErrnoText();
    else if (S_ISDIR(st.st_mode))
      problem = "is a folder, not a file";
    else if (!S_ISREG(st.st_mode))
      problem = "is not a regular file";
    if (!problem.empty()) {
      close(fd_);  // no destructor runs for a constructor that throws
      Fail(problem);
    }
    size_ = uint64_t(st.st_size);
  }
  ~TRegularFile() { close(fd_); }
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;

  uint64_t Size() const { return size_; }
  // Up to `count` bytes from the current place; fewer only at the end.
  size_t Read(void* into, size_t count) {
    auto* p = static_cast<char*>(into);
    size_t got = 0;
    // read may return less than asked before the end of the file; only 0 means the end.
    while (got < count) {
      const ssize_t n = read(fd_, p + got, count - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail("cannot read the file: " + ErrnoText());
      if (n == 0) break;
      got += size_t(n);
    }
    return got;
  }
  [[noreturn]] void Fail(const std::string& what) { throw TFileError(shown_, what); }

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  std::string shown_;
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// '*' any run, '?' one character; letters compared without case.
bool MatchMask(const char* m, const char* s) {
  // The last '*' seen and where its run ends so far. On a mismatch the run takes one more
  // character and matching resumes behind the star: "*.sav" on "a.b.sav" first tries the dot after
  // "a", fails at "b", and succeeds once the run is "a.b". Earlier stars need no second try.
  const char* starM = nullptr;
  const char* starS = nullptr;
  while (*s) {
    if (*m == '*') {
      starM = m++;
      starS = s;
    } else if (*m == '?' || (*m && Lower(*m) == Lower(*s))) {
      ++m;
      ++s;
    } else if (starM) {
      m = starM + 1;
      s = ++starS;
    } else {
      return false;
    }
  }
  while (*m == '*') ++m;
  return *m == 0;
}

// A name ReplaceFile gives its temporaries: the target's and six letters or
// digits from mkstemp.
bool IsTemporaryOf(const std::string& name, const std::string& targetMask) {
  const size_t n = name.size();
  // "a.sav.Ab12Cd" has 12 characters: the dot is at index 5, six letters or digits follow, and
  // "a.sav" is held against the mask. Below 8 no character would be left for the target's name.
  if (n < 8 || name[n - 7] != '.') return false;
  for (size_t i = n - 6; i < n; ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return MatchMask(targetMask.c_str(), name.substr(0, n - 7).c_str());
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const int c = QString::compare(QString::fromStdString(a), QString::fromStdString(b),
                                 Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

template <class Keep>
void ListInto(const std::string& relPath, const fs::path& dir, Keep keep,
              std::vector<std::string>& names) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw TFileError(relPath, "not a folder");
  fs::directory_iterator it(dir, ec), end;
  if (ec) throw TFileError(relPath, "cannot list the folder: " + ec.message());
  for (; it != end; it.increment(ec)) {
    if (ec) throw TFileError(relPath, "cannot list the folder: " + ec.message());
    if (!keep(*it)) continue;
    std::string name = it->path().filename().string();
    // A name in an earlier target hides the same name in a later one.
    const bool seen = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
      return SameNameIgnoringCase(n, name);
    });
    if (!seen) names.push_back(std::move(name));
  }
}

template <class Keep>
std::vector<std::string> ListEntries(const std::string& relPath, Keep keep) {
  std::vector<std::string> names;
  const std::vector<std::string> parts = SplitComponents(relPath);
  // Only the bare name of a place is a union of its targets; "Skins\space" is listed from the one
  // folder it resolves to.
  const std::vector<fs::path>* targets = parts.size() == 1 ? PlaceFor(parts[0]) : nullptr;
  if (targets && targets->size() > 1) {
    bool any = false;
    std::error_code ec;
    for (const fs::path& t : *targets) {
      if (!fs::exists(t, ec)) continue;
      ListInto(relPath, t, keep, names);
      any = true;
    }
    if (!any) throw TFileError(relPath, "not found");
  } else {
    ListInto(relPath, ResolvePath(relPath), keep, names);
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

}  // namespace

void SetProgramFolder(const std::string& dir) { gProgramFolder = dir; }

void SetPlace(const std::string& name, std::vector<std::string> targets) {
  // The old entry goes first, so placing a name twice replaces its targets, and an empty list
  // leaves the name below AppDir.
  gPlaces.erase(std::remove_if(gPlaces.begin(), gPlaces.end(),
                               [&](const TPlace& p) { return SameNameIgnoringCase(p.name, name); }),
                gPlaces.end());
  if (targets.empty()) return;
  gPlaces.push_back({name, {targets.begin(), targets.end()}});
}

void ClearPlaces() { gPlaces.clear(); }

std::vector<std::string> PlaceOf(const std::string& name) {
  std::vector<std::string> out;
  if (const std::vector<fs::path>* targets = PlaceFor(name))
    for (const fs::path& t : *targets) out.push_back(t.string());
  return out;
}

std::string ResolvePath(const std::string& relPath) {
  const std::vector<std::string> parts = SplitComponents(relPath);
  // An empty name or "." is the base folder itself, given without a check that it exists.
  if (parts.empty()) return Base().string();
  size_t used = 0;
  const fs::path start = Start(parts, used);
  std::error_code ec;
  // The name was a bare place. Start may have fallen back to a target that does not exist, so it
  // is tested here.
  if (used == parts.size()) {
    if (!fs::exists(start, ec)) throw TFileError(relPath, "not found");
    return start.string();
  }
  const fs::path dir = ResolveDirs(relPath, parts, parts.size() - 1);
  const fs::path last = FindEntry(dir, parts.back());
  if (last.empty()) throw TFileError(relPath, "not found");
  return last.string();
}

std::string ResolveForWriting(const std::string& relPath) {
  const std::vector<std::string> parts = SplitComponents(relPath);
  if (parts.empty()) throw TFileError(relPath, "no file name");
  size_t used = 0;
  const fs::path start = Start(parts, used);
  // A placed file such as "zelvoria.ini" is written to its target, whether or not that exists yet.
  if (used == parts.size()) return start.string();
  const fs::path dir = ResolveDirs(relPath, parts, parts.size() - 1);
  const fs::path last = FindEntry(dir, parts.back());
  // An existing "A.SAV" is reused for "a.sav", so that writing does not leave two files differing
  // only in case.
  return (last.empty() ? dir / parts.back() : last).string();
}

std::vector<char> ReadRegularFile(const std::string& path, size_t limit, const std::string& shown) {
  TRegularFile file(path, shown);
  auto tooLarge = [&] { file.Fail("is larger than " + std::to_string(limit) + " bytes"); };
  if (file.Size() > limit) tooLarge();
  // One byte more than allowed tells a file that grew since it was measured.
  std::vector<char> bytes(size_t(file.Size()) + 1);
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  // With a limit of 10 and a file measured at 10, 11 bytes are asked for; getting all 11 shows
  // that it has grown past the limit.
  if (bytes.size() > limit) tooLarge();
  return bytes;
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  // Only text without a closing LF is left here, so "a\r\n" gives one line and no empty second
  // one, while "a\n\n" gives "a" and an empty line.
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> ReadTextLines(const std::string& relPath) {
  const std::vector<char> bytes = ReadRegularFile(ResolvePath(relPath), kTextFileLimit, relPath);
  return SplitTextLines(std::string_view(bytes.data(), bytes.size()));
}

void WriteTextLines(const std::string& relPath, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  ReplaceFile(relPath, text.data(), text.size());
}

std::vector<uint8_t> ReadRecord(const std::string& relPath, size_t size) {
  TRegularFile file(ResolvePath(relPath), relPath);
  std::vector<uint8_t> bytes(size);
  // Bytes beyond size are not read, so a longer file is accepted.
  if (file.Read(bytes.data(), size) != size)
    file.Fail("the file is shorter than " + std::to_string(size) + " bytes");
  return bytes;
}

void WriteRecord(const std::string& relPath, const std::vector<uint8_t>& bytes) {
  ReplaceFile(relPath, bytes.data(), bytes.size());
}

std::vector<std::string> ListSubdirectories(const std::string& relPath) {
  return ListEntries(relPath, [](const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
  });
}

std::vector<std::string> ListFiles(const std::string& relPath, const std::string& mask) {
  return ListEntries(relPath, [&mask](const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_regular_file(ec) && MatchMask(mask.c_str(), e.path().filename().c_str());
  });
}

void SweepTemporaries(const std::string& relDir, const std::string& targetMask) {
  std::vector<std::string> names;
  try {
    names = ListEntries(relDir, [&targetMask](const fs::directory_entry& e) {
      std::error_code ec;
      // This tests the entry itself and not what a link points to, so links are not swept.
      return fs::is_regular_file(e.symlink_status(ec)) &&
             IsTemporaryOf(e.path().filename().string(), targetMask);
    });
  } catch (const TFileError&) {
    return;  // no folder, nothing to sweep
  }
  const fs::path dir = ResolvePath(relDir);
  for (const std::string& name : names) {
    const std::string path = (dir / name).string();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // The writer holds the lock while it lives; a killed one holds none.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    close(fd);
  }
}

void DeleteFile(const std::string& relPath) {
  const std::string path = ResolvePath(relPath);
  std::error_code ec;
  // fs::remove would also delete an empty folder, so folders are refused first.
  if (fs::is_directory(path, ec)) throw TFileError(relPath, "is a folder, not a file");
  if (!fs::remove(path, ec) || ec)
    throw TFileError(relPath, "cannot delete the file: " + ec.message());
}

}  // namespace plat
