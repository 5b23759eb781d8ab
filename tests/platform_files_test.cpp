// Files below AppDir: case-insensitive names, records, atomic replacement,
// listings.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/shared_game.h"
#include "game/state.h"
#include "odd_files.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using namespace plat;

namespace {

// Gives each test an empty folder of its own as AppDir and puts the global settings back
// afterwards. Put, Get and Entries go straight to the disk with exact spellings, so they check the
// functions under test independently.
class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side out of each
    // other's folders.
    root_ = fs::path(testing::TempDir()) /
            ("zelvoria_files_" + std::to_string(getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died may have left a folder of this name, and stale files would spoil the
    // listings.
    fs::remove_all(root_);
    fs::create_directories(root_);
    savedAppDir_ = G.AppDir;
    G.AppDir = root_.string();
    plat::SetProgramFolder(G.AppDir);
  }
  void TearDown() override {
    // Places are global and outlive a test; one left set would redirect names in the next.
    ClearPlaces();
    G.AppDir = savedAppDir_;
    plat::SetProgramFolder(G.AppDir);
    std::error_code ec;
    // Removing entries needs write and search rights on the root. The error_code forms keep a
    // failed cleanup from throwing.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }

  void Put(const std::string& rel, const std::string& bytes) {
    fs::create_directories((root_ / rel).parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes can be read as soon as
    // Put returns.
    std::ofstream(root_ / rel, std::ios::binary) << bytes;
  }
  // Bytes come back untranslated, so line ends can be compared. A file that cannot be opened gives
  // an empty string.
  std::string Get(const std::string& rel) {
    std::ifstream in(root_ / rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Everything in a folder, to see that no temporary file stays behind.
  std::vector<std::string> Entries(const std::string& rel) {
    std::vector<std::string> names;
    // The order of directory_iterator is unspecified, hence the sort below. It goes by bytes,
    // which puts capitals before small letters.
    for (const auto& e : fs::directory_iterator(root_ / rel)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  std::string savedAppDir_;
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST_F(FilesTest, ResolvesEachComponentIgnoringCase) {
  // Folder and file are each spelt differently from the request below, so every component has to
  // be matched on its own.
  Put("Skins/space/house/House_0.bmp", "x");
  Put("Skins/space/Misc/net.bmp", "y");
  EXPECT_EQ(ResolvePath("Skins\\space\\House\\house_0.bmp"),
            (root_ / "Skins/space/house/House_0.bmp").string());
  EXPECT_EQ(ResolvePath("SKINS\\Space\\misc\\NET.BMP"), (root_ / "Skins/space/Misc/net.bmp").string());
  EXPECT_EQ(ResolvePath("Skins/space/Misc/net.bmp"), (root_ / "Skins/space/Misc/net.bmp").string());

  // An exact spelling wins over another case.
  fs::create_directories(root_ / "Save");
  // Both folders can exist together only on a case-sensitive file system.
  fs::create_directories(root_ / "save");
  EXPECT_EQ(ResolvePath("save"), (root_ / "save").string());
  EXPECT_EQ(ResolvePath("Save"), (root_ / "Save").string());

  // A new file keeps its spelling; an existing one of another case is reused.
  EXPECT_EQ(ResolveForWriting("Skins\\SPACE\\New.txt"), (root_ / "Skins/space/New.txt").string());
  EXPECT_EQ(ResolveForWriting("skins\\space\\misc\\Net.bmp"),
            (root_ / "Skins/space/Misc/net.bmp").string());
}

TEST_F(FilesTest, MissingPathsThrowNamingThePath) {
  Put("Skins/space/names.txt", "a\n");
  // In turn: a missing folder in the middle, a missing skin, a missing file in AppDir itself, and
  // a file used as if it were a folder.
  const std::string missing[] = {"Skins\\space\\Misc\\net.bmp", "Skins\\retro\\names.txt",
                                 "coordinates.txt", "Skins\\space\\names.txt\\x"};
  for (const std::string& rel : missing) {
    try {
      ReadTextLines(rel);
      ADD_FAILURE() << "no error for " << rel;
    } catch (const TFileError& e) {
      // The error keeps the caller's own spelling, backslashes included, and not the resolved disk
      // path.
      EXPECT_EQ(e.Path, rel);
      EXPECT_NE(std::string(e.what()).find(rel), std::string::npos) << e.what();
    }
  }
  // A control character in a name is spelt out: a NUL cut the message short.
  try {
    // The array has 24 bytes with its terminator, so 23 go into the string. Without the explicit
    // length the string would end at the inner NUL, after "Skins\spa".
    static const char kName[] = "Skins\\spa\0ce\x01\\names.txt";
    ReadTextLines(std::string(kName, sizeof kName - 1));
    ADD_FAILURE() << "no error for a name with a NUL";
  } catch (const TFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Skins\\spa\\x00ce\\x01\\names.txt: folder not found: spa\\x00ce\\x01");
  }
  // Resolving for writing creates no folders: only the last component may be new.
  EXPECT_THROW(ResolveForWriting("Nowhere\\zelvoria.ini"), TFileError);
  EXPECT_THROW(ReadTextLines("Skins"), TFileError);  // a folder, not a file
  EXPECT_THROW(ReadTextLines("..\\secret.txt"), TFileError);
}

TEST_F(FilesTest, TextLinesReadAnyLineEndAndWriteCrLf) {
  // Mixes CR LF, a bare LF, an empty line and a last line without an end; the empty line must
  // survive as an entry.
  Put("names.txt", "Start\r\nMercury\n\nVenus");
  EXPECT_EQ(ReadTextLines("NAMES.TXT"), (std::vector<std::string>{"Start", "Mercury", "", "Venus"}));
  // No bytes mean no lines, not one empty line.
  Put("empty.txt", "");
  EXPECT_TRUE(ReadTextLines("empty.txt").empty());

  WriteTextLines("zelvoria.ini", {"space", "sound", "", "1500"});
  // The last line gets its CR LF too, and reading back must not turn that into a fifth, empty
  // line.
  EXPECT_EQ(Get("zelvoria.ini"), "space\r\nsound\r\n\r\n1500\r\n");
  EXPECT_EQ(ReadTextLines("zelvoria.ini"), (std::vector<std::string>{"space", "sound", "", "1500"}));
}

TEST_F(FilesTest, ReadRecordNeedsTheWholeSize) {
  Put("Save/game.sav", "0123456789");
  EXPECT_EQ(ReadRecord("save\\GAME.SAV", 10), Bytes("0123456789"));
  // A longer file is no error: the first 4 of its 10 bytes are returned.
  EXPECT_EQ(ReadRecord("save\\GAME.SAV", 4), Bytes("0123"));
  try {
    // One byte more than the file holds must throw rather than return a short record.
    ReadRecord("Save\\game.sav", 11);
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_EQ(e.Path, "Save\\game.sav");
  }
  Put("Save/empty.sav", "");
  // An empty file and an absent one, next, fail with the same error type.
  EXPECT_THROW(ReadRecord("Save\\empty.sav", 1), TFileError);
  EXPECT_THROW(ReadRecord("Save\\none.sav", 1), TFileError);
}

TEST_F(FilesTest, WriteRecordReplacesTheFileWhole) {
  // The old text is longer on purpose: writing over it in place without truncating would leave
  // "new contents that are longer".
  Put("Save/game.sav", "old contents that are longer");
  WriteRecord("save\\Game.sav", Bytes("new"));
  EXPECT_EQ(Get("Save/game.sav"), "new");
  // Shows both that no temporary stayed and that the request for "Game.sav" made no second file
  // beside "game.sav".
  EXPECT_EQ(Entries("Save"), std::vector<std::string>{"game.sav"});
  WriteRecord("Save\\second.sav", Bytes("2"));
  EXPECT_EQ(Get("Save/second.sav"), "2");
  EXPECT_EQ(Entries("Save"), (std::vector<std::string>{"game.sav", "second.sav"}));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
  Put("Save/game.sav", "old");
  // This makes busy.sav a folder with a file in it, so its contents can show whether the failed
  // write touched it.
  Put("Save/busy.sav/inner.txt", "i");

  // A folder where the file should go.
  EXPECT_THROW(WriteRecord("Save\\busy.sav", Bytes("new")), TFileError);
  EXPECT_EQ(Get("Save/busy.sav/inner.txt"), "i");
  // A missing folder.
  EXPECT_THROW(WriteRecord("Nowhere\\game.sav", Bytes("new")), TFileError);

  // The disk fills up in the middle of the write (a file size limit).
  struct rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write call fails with an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = saved;
  // Only the soft limit drops, so it can be raised again without privileges. 64 bytes are far too
  // few for the 4096-byte record.
  tight.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &tight);
  // The result is kept in a flag and checked later, because the limit holds for the whole process
  // and could also hit the test's own output.
  bool threw = false;
  try {
    WriteRecord("Save\\game.sav", std::vector<uint8_t>(4096, 7));
  } catch (const TFileError&) {
    threw = true;
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(threw);
  EXPECT_EQ(Get("Save/game.sav"), "old");
  EXPECT_EQ(Entries("Save"), (std::vector<std::string>{"busy.sav", "game.sav"}));

  // A read-only folder (root may write anyway, so only checked for others).
  if (geteuid() != 0) {
    // Without write permission on the folder no temporary can be created in it and no name
    // replaced, whatever the rights of game.sav itself.
    fs::permissions(root_ / "Save", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(WriteRecord("Save\\game.sav", Bytes("new")), TFileError);
    // Given back at once, since TearDown has to delete what is inside this folder.
    fs::permissions(root_ / "Save", fs::perms::owner_all);
    EXPECT_EQ(Get("Save/game.sav"), "old");
  }
}

// Whatever stands at the name that is no regular file is never opened nor
// replaced: a rename over a pipe, a device or a link to one put a file in its
// place, and opening a pipe waited for good.
TEST_F(FilesTest, NothingButARegularFileIsReadOrReplaced) {
  const oddfiles::TNoHang bounded;
  const fs::path at = root_ / "Save/game.sav", aside = root_ / "aside";
  for (const oddfiles::TOddFile& odd : oddfiles::OddFiles()) {
    SCOPED_TRACE(odd.what);
    // Both folders start empty for each kind of object, so nothing from the previous one can
    // affect the listings.
    fs::remove_all(root_ / "Save");
    fs::remove_all(aside);
    fs::create_directories(root_ / "Save");
    fs::create_directories(aside);
    if (!odd.make(at, aside)) continue;  // no device node without root
    // Taken before any use, as the state that each of the five calls must leave behind.
    const std::string before = oddfiles::Shape(at);
    const std::vector<std::string> besideTarget = Entries("aside");
    const std::string reason = odd.folder ? "is a folder, not a file" : "is not a regular file";
    // Two writers and two readers go by the game's name; the last takes the real path and a
    // separate name to show.
    const std::function<void()> uses[] = {
        [] { WriteRecord("Save\\game.sav", Bytes("new")); },
        [] { WriteTextLines("Save\\game.sav", {"new"}); },
        [] { ReadRecord("Save\\game.sav", 1); },
        [] { ReadTextLines("Save\\game.sav"); },
        [&] { ReadRegularFile(at.string(), 10, "shown"); },
    };
    for (const auto& use : uses) {
      try {
        use();
        ADD_FAILURE() << "no error";
      } catch (const TFileError& e) {
        // Matching starts at the colon, so the check does not depend on which name the message
        // puts before it.
        EXPECT_NE(std::string(e.what()).find(": " + reason), std::string::npos) << e.what();
      }
      // Checked after each use, so that a change is pinned to the call that made it.
      EXPECT_EQ(oddfiles::Shape(at), before);
    }
    EXPECT_EQ(Entries("Save"), std::vector<std::string>{"game.sav"});  // no temporary left
    EXPECT_EQ(Entries("aside"), besideTarget);
  }
}

// A link the player made stays a link: the file it points to is replaced,
// in its own folder, and read through it.
TEST_F(FilesTest, AWriteThroughALinkReplacesTheFileItPointsTo) {
  Put("elsewhere/real.sav", "old contents");
  fs::create_directories(root_ / "Save");
  // A relative target is resolved from the link's own folder, Save, hence the leading "..".
  fs::create_symlink("../elsewhere/real.sav", root_ / "Save/game.sav");
  WriteRecord("Save\\game.sav", Bytes("new"));
  // read_symlink returns the stored text without following it, so this fails if the link itself
  // was replaced by a file.
  EXPECT_EQ(fs::read_symlink(root_ / "Save/game.sav"), "../elsewhere/real.sav");
  EXPECT_EQ(Get("elsewhere/real.sav"), "new");
  EXPECT_EQ(ReadRecord("Save\\game.sav", 3), Bytes("new"));
  // No temporary may stay beside the link, nor beside the real file, checked next.
  EXPECT_EQ(Entries("Save"), std::vector<std::string>{"game.sav"});
  EXPECT_EQ(Entries("elsewhere"), std::vector<std::string>{"real.sav"});
}

// A write killed half way left TARGET.XXXXXX behind for good; the sweep takes
// those and nothing else: not a file of the mask, not one being written.
TEST_F(FilesTest, SweepRemovesOnlyTemporariesOfKilledWrites) {
  // Besides the two plain saves, each name misses the pattern in one way: notes.txt is outside the
  // mask, "bak" and "ab12" are too short, "ab-123" has a hyphen, and one has more text after the
  // six characters. The last fits but is locked below.
  const std::vector<std::string> kept = {
      "game.sav", "GAME.SAV", "notes.txt.AbC123", "game.sav.bak", "game.sav.ab12",
      "game.sav.ab-123", "game.sav.AbC123.sav", "live.sav.Zz9Zz9"};
  for (const std::string& name : kept) Put("Save/" + name, "x");
  // This and the next are the only two to go: a name of the mask, a dot and six letters or digits.
  // The second shows that the mask ignores case.
  Put("Save/game.sav.AbC123", "half");
  Put("Save/GAME.SAV.q1W2e3", "half");
  // Folder and link have fitting names but are not regular files, so they stay. The link is judged
  // as itself, although it points to a regular file.
  fs::create_directories(root_ / "Save/folder.sav.aaaaaa");
  fs::create_symlink(root_ / "Save/game.sav", root_ / "Save/link.sav.bbbbbb");
  // A write in progress holds its temporary's lock.
  const int live = open((root_ / "Save/live.sav.Zz9Zz9").c_str(), O_RDONLY);
  ASSERT_EQ(flock(live, LOCK_EX | LOCK_NB), 0);
  SweepTemporaries("Save", "*.sav");
  // Closing drops the lock, so this has to come after the sweep.
  close(live);
  std::vector<std::string> want = kept;
  want.insert(want.end(), {"folder.sav.aaaaaa", "link.sav.bbbbbb"});
  std::sort(want.begin(), want.end());
  EXPECT_EQ(Entries("Save"), want);
  SweepTemporaries("Nowhere", "*.sav");  // no folder: nothing to do, no error
}

// kill -9 at any moment of a save: afterwards the sweep leaves exactly the
// save, whole, whatever the kills left.
TEST_F(FilesTest, SavesKilledAtAnyMomentLeaveOnlyTheSaveAfterTheSweep) {
  // A complete save exists before the first kill, so there is a whole file to find however early a
  // kill lands.
  Put("Save/game.sav", std::string(3104, 'o'));
  // Leftovers may pile up over the 20 rounds, since the sweep runs only once, at the end.
  for (int round = 0; round < 20; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      // The loop has no exit, so the child does not run on into the rest of the test. k wraps from
      // 255 to 0, which merely varies the contents.
      for (uint8_t k = 0;; ++k) {
        WriteRecord("Save\\game.sav", std::vector<uint8_t>(3104, k));
        if (k == 0) (void)!write(ready[1], "r", 1);
      }
    }
    // With the parent's write end closed, the read below returns 0 instead of waiting for good if
    // the child dies before its first save.
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);  // saves are running
    close(ready[0]);
    // The delay grows from 0 to 19000 steps, so the kills land at different points of a save. The
    // empty asm keeps the compiler from dropping the loop.
    for (int spin = 0; spin < round * 1000; ++spin) asm volatile("");
    kill(child, SIGKILL);
    // Waiting makes sure the child is gone, and its file locks with it, before the next round or
    // the sweep.
    waitpid(child, nullptr, 0);
  }
  SweepTemporaries("Save", "*.sav");
  EXPECT_EQ(Entries("Save"), std::vector<std::string>{"game.sav"});
  // Only the size is compared, because a kill decides which save came last; old and new ones alike
  // have 3104 bytes.
  EXPECT_EQ(fs::file_size(root_ / "Save/game.sav"), 3104u);
}

TEST_F(FilesTest, ListsFilesByMaskAndSubdirectories) {
  Put("Save/a.sav", "");
  Put("Save/B.SAV", "");
  Put("Save/c.txt", "");
  // The mask must cover the whole name, so ".sav" in the middle is not enough. The folder.sav
  // below fits by name but is no file.
  Put("Save/game.sav.bak", "");
  Put("Save/folder.sav/x", "");
  // The order ignores case: by plain bytes "B.SAV" would come before "a.sav".
  EXPECT_EQ(ListFiles("save", "*.sav"), (std::vector<std::string>{"a.sav", "B.SAV"}));
  // The question mark stands for exactly one character, so "game.sav.bak" stays out.
  EXPECT_EQ(ListFiles("SAVE", "?.*"), (std::vector<std::string>{"a.sav", "B.SAV", "c.txt"}));
  // No match gives an empty list, while a missing folder, next, is an error.
  EXPECT_TRUE(ListFiles("Save", "*.ini").empty());
  EXPECT_THROW(ListFiles("Nowhere", "*.sav"), TFileError);

  Put("Skins/space/names.txt", "");
  Put("Skins/Retro/names.txt", "");
  Put("Skins/readme.txt", "");
  EXPECT_EQ(ListSubdirectories("skins"), (std::vector<std::string>{"Retro", "space"}));
  EXPECT_THROW(ListSubdirectories("Skins\\readme.txt"), TFileError);
}

TEST_F(FilesTest, DeleteFileRemovesOnlyFiles) {
  Put("Save/game.sav", "x");
  // Deleting finds the file in any case, as reading does; a second attempt below throws because
  // nothing is left.
  DeleteFile("SAVE\\Game.sav");
  EXPECT_FALSE(fs::exists(root_ / "Save/game.sav"));
  EXPECT_THROW(DeleteFile("Save\\game.sav"), TFileError);
  EXPECT_THROW(DeleteFile("Save"), TFileError);
  EXPECT_TRUE(fs::exists(root_ / "Save"));
}

TEST_F(FilesTest, PlacedNamesLiveInTheirTargets) {
  Put("coordinates.txt", "1 2\n");
  Put("Skins/space/names.txt", "installed");
  Put("Skins/daylight/names.txt", "day");
  // "Space" here and the installed "space" differ only in case, and must count as the same skin.
  Put("user/Skins/Space/names.txt", "mine");
  Put("user/Skins/retro/names.txt", "retro");
  fs::create_directories(root_ / "user/Save");
  fs::create_directories(root_ / "config");
  const fs::path user = root_ / "user", ini = root_ / "config/zelvoria.ini";
  SetPlace("Save", {(user / "Save").string()});
  // The order of the folders is their precedence: the user's is searched before the installed one.
  SetPlace("skins", {(user / "Skins").string(), (root_ / "Skins").string()});
  // A place can stand for a single file as well as for a folder.
  SetPlace("zelvoria.ini", {ini.string()});

  WriteTextLines("zelvoria.ini", {"space"});
  EXPECT_EQ(Get("config/zelvoria.ini"), "space\r\n");
  EXPECT_EQ(ResolvePath("ZELVORIA.INI"), ini.string());
  WriteRecord("save\\g.sav", Bytes("rec"));
  EXPECT_EQ(Get("user/Save/g.sav"), "rec");
  EXPECT_EQ(ListFiles("SAVE", "*.sav"), std::vector<std::string>{"g.sav"});
  // Deleting follows the place too, so the record under user/Save is the one that goes.
  DeleteFile("Save\\g.sav");
  EXPECT_TRUE(ListFiles("Save", "*.sav").empty());

  // The user's skins come first and hide an installed one of the same name.
  EXPECT_EQ(ReadTextLines("Skins\\space\\names.txt"), std::vector<std::string>{"mine"});
  // The user has no daylight skin, so the search goes on to the second folder.
  EXPECT_EQ(ReadTextLines("Skins\\DAYLIGHT\\names.txt"), std::vector<std::string>{"day"});
  // The skin found in both folders is listed once, in the user's spelling, and the merged list is
  // sorted ignoring case.
  EXPECT_EQ(ListSubdirectories("Skins"), (std::vector<std::string>{"daylight", "retro", "Space"}));
  // No place is set for this name, so it is still looked up in AppDir.
  EXPECT_EQ(ReadTextLines("coordinates.txt"), std::vector<std::string>{"1 2"});

  // Errors name the path as the game spelt it.
  const std::pair<std::string, std::string> errors[] = {
      {"Save\\none.sav", "Save\\none.sav: not found"},
      {"Skins\\gone\\names.txt", "Skins\\gone\\names.txt: folder not found: gone"},
  };
  for (const auto& [rel, what] : errors) {
    try {
      ReadRecord(rel, 1);
      ADD_FAILURE() << rel;
    } catch (const TFileError& e) {
      EXPECT_EQ(e.Path, rel);
      EXPECT_EQ(std::string(e.what()), what);
    }
  }
  // Setting a place again replaces the earlier one: user/Save still exists but is no longer tried.
  // The message names "Save", not the real folder.
  SetPlace("Save", {(root_ / "no such folder").string()});
  try {
    WriteRecord("Save\\x.sav", Bytes("x"));
    ADD_FAILURE() << "wrote into a missing folder";
  } catch (const TFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Save\\x.sav: folder not found: Save");
  }

  // An empty list removes this place alone; "Skins" keeps its two folders, and PlaceOf finds them
  // in any case.
  SetPlace("Save", {});
  EXPECT_TRUE(PlaceOf("Save").empty());
  EXPECT_EQ(PlaceOf("SKINS").size(), 2u);
  ClearPlaces();
  // With no places left only AppDir counts: retro is gone and the installed spelling "space" shows
  // again.
  EXPECT_EQ(ListSubdirectories("Skins"), (std::vector<std::string>{"daylight", "space"}));
}
