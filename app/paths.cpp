/*
 * Picks the folder the game reads its data from and the places it writes to, then puts that choice
 * into effect. SystemFolderInputs collects the folders of this process, ChooseFolders turns them
 * into a TFolders without creating anything, and UseFolders makes the user's folders and registers
 * them with the platform layer. UseDataFolder is the short way, setting the data folder alone.
 * LoadGameFromPath borrows the same table of places to read a save from another folder.
 */
#include "game/game.h"
#include "app/paths.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

#include "app/settings.h"
#include "app/savegame.h"
#include "game/state.h"
#include "platform/files.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The entry of `dir` called `name` in any letter case, "" when there is none.
QString Entry(const QString& dir, const QString& name, QDir::Filters kind) {
  // QDir name filters ignore letter case unless told otherwise, which gives the match in any case.
  const QStringList found = QDir(dir).entryList({name}, kind | QDir::Hidden);
  return found.isEmpty() ? QString() : QDir(dir).filePath(found.front());
}

bool HoldsData(const QString& dir) {
  return !Entry(dir, QStringLiteral("Skins"), QDir::Dirs).isEmpty() ||
         !Entry(dir, QStringLiteral("coordinates.txt"), QDir::Files).isEmpty();
}

bool HoldsUserFiles(const QString& dir) {
  return !Entry(dir, QString::fromUtf8(kSaveDir), QDir::Dirs).isEmpty() ||
         !Entry(dir, QString::fromUtf8(kSettingsFile), QDir::Files).isEmpty();
}

QString Canonical(const QString& dir) {
  // canonicalFilePath() is empty for a path that does not exist, so such a folder is compared by
  // its cleaned absolute path.
  const QString c = QFileInfo(dir).canonicalFilePath();
  return c.isEmpty() ? QDir::cleanPath(QDir(dir).absolutePath()) : c;
}

}  // namespace

TFolders ChooseFolders(const TFolderInputs& in) {
  TFolders f;
  const QString work = Q(in.WorkingDir);
  QString data;
  bool fromWork = false;
  // The first folder accepted wins: once `data` is set, later calls return before adding to
  // Searched.
  auto consider = [&](const QString& dir, bool needsData) {
    if (!data.isEmpty() || dir.isEmpty()) return;
    f.Searched.push_back(QDir::cleanPath(dir).toStdString());
    if (!needsData || HoldsData(dir)) data = dir;
  };
  // A folder given by option is taken without looking inside, so Found becomes true even when it
  // holds no data.
  consider(Q(in.DataDirOption), false);
  consider(work, true);
  fromWork = !data.isEmpty() && in.DataDirOption.empty();
  const QString program = Q(in.ProgramDir);
  if (!program.isEmpty()) {
    consider(program + QStringLiteral("/data"), true);
    consider(program + QStringLiteral("/../data"), true);
  }
  for (const std::string& dir : in.InstalledDataDirs) consider(Q(dir), true);

  f.Found = !data.isEmpty();
  if (!f.Found) data = work;
  data = Canonical(data);
  f.Data = data.toStdString();

  bool installed = false;
  // Both sides are in canonical form, so an installed folder reached through a link still counts
  // as installed.
  for (const std::string& dir : in.InstalledDataDirs) installed |= Canonical(Q(dir)) == data;
  const bool noUserFolders =
      !QFileInfo::exists(Q(in.UserConfigDir)) && !QFileInfo::exists(Q(in.UserDataDir));
  // With no data found the answer is true without a test for writing. Otherwise a writable,
  // uninstalled folder beside the program, holding neither Save nor settings, loses to the user's
  // folders as soon as one of those two exists.
  f.BesideData = !f.Found || (!installed && ::access(f.Data.c_str(), W_OK) == 0 &&
                              (fromWork || HoldsUserFiles(data) || noUserFolders));
  // SettingsFile, SaveDir and SkinDirs stay empty here; UseFolders returns before it would read
  // them.
  if (f.BesideData) {
    f.PreferencesFile = (data + QStringLiteral("/preferences.ini")).toStdString();
    return f;
  }
  const QString config = Q(in.UserConfigDir), user = Q(in.UserDataDir);
  f.SettingsFile = (config + QLatin1Char('/') + QString::fromUtf8(kSettingsFile)).toStdString();
  f.PreferencesFile = (config + QStringLiteral("/preferences.ini")).toStdString();
  f.SaveDir = (user + QLatin1Char('/') + QString::fromUtf8(kSaveDir)).toStdString();
  f.SkinDirs.push_back((user + QStringLiteral("/Skins")).toStdString());
  if (const QString skins = Entry(data, QStringLiteral("Skins"), QDir::Dirs); !skins.isEmpty())
    f.SkinDirs.push_back(skins.toStdString());
  return f;
}

TFolderInputs SystemFolderInputs(const std::string& dataDirOption) {
  TFolderInputs in;
  // An empty option must stay empty, since QDir takes an empty path as the current folder and the
  // search would end there.
  in.DataDirOption = dataDirOption.empty() ? std::string()
                                           : QDir(Q(dataDirOption)).absolutePath().toStdString();
  in.WorkingDir = QDir::currentPath().toStdString();
  in.ProgramDir = QCoreApplication::applicationDirPath().toStdString();
  if (!in.ProgramDir.empty())
    in.InstalledDataDirs.push_back(
        QDir::cleanPath(Q(in.ProgramDir) + QStringLiteral("/" ZELVORIA_DATA_FROM_BINDIR))
            .toStdString());
  in.InstalledDataDirs.push_back(ZELVORIA_INSTALLED_DATA_DIR);
  in.UserConfigDir =
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
  in.UserDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  return in;
}

void UseDataFolder(TGame& g, const std::string& dir) {
  g.AppDir = dir.empty() ? std::filesystem::current_path().string() : dir;
  plat::SetProgramFolder(g.AppDir);
}

void UseFolders(TGame& g, const TFolders& folders) {
  g.AppDir = folders.Data;
  plat::SetProgramFolder(g.AppDir);
  plat::ClearPlaces();
  if (folders.BesideData) return;
  // mkpath() also makes missing parents. SkinDirs.front() is the user's own folder, because
  // ChooseFolders adds it first whenever BesideData is false.
  QDir().mkpath(QFileInfo(Q(folders.SettingsFile)).path());
  QDir().mkpath(Q(folders.SaveDir));
  QDir().mkpath(Q(folders.SkinDirs.front()));
  plat::SetPlace(kSettingsFile, {folders.SettingsFile});
  plat::SetPlace(kSaveDir, {folders.SaveDir});
  plat::SetPlace("Skins", folders.SkinDirs);
}

std::string NoDataMessage(const TFolders& folders) {
  QString text = QCoreApplication::translate(
      "Paths", "Space Zelvoria found no game data (a Skins folder or coordinates.txt). It looked in:");
  for (const std::string& dir : folders.Searched) text += QStringLiteral("\n  ") + Q(dir);
  return text.toStdString();
}

void LoadGameFromPath(TGame& g, const std::string& path) {
  const QFileInfo file(Q(path));
  const std::vector<std::string> save = plat::PlaceOf(kSaveDir);
  // For this one load, Save is the file's folder.
  plat::SetPlace(kSaveDir, {file.absolutePath().toStdString()});
  try {
    LoadGame(g, file.fileName().toStdString());
  } catch (const TFileError& e) {
    plat::SetPlace(kSaveDir, save);
    const std::string what = e.what();
    // The file's own name is cut so the new error names only the full path: "a.sav: reason" with
    // Path "a.sav" loses 5 + 2 characters and leaves "reason".
    const std::string reason =
        what.rfind(e.Path + ": ", 0) == 0 ? what.substr(e.Path.size() + 2) : what;
    throw TFileError(path, reason);
  }
  plat::SetPlace(kSaveDir, save);
}
