/*
 * Serves preferences from a map filled once from the INI file, so the typed getters and setters
 * never touch the disk. Setters also note their key as changed, and Flush later writes the noted
 * keys back. The constructor and Flush both get their path from UsablePath, and one refusal there
 * leaves the store in memory only.
 */
#include "app/usersettings.h"

#include <QSettings>

#include "game/services.h"
#include "platform/files.h"

namespace {
const QString kWindowRect = QStringLiteral("window/rect");
const QString kFullScreen = QStringLiteral("window/fullscreen");
const QString kLanguage = QStringLiteral("general/language");
const QString kSpeed = QStringLiteral("computer/speed");
const QString kSpeechOn = QStringLiteral("speech/on");
const QString kSpeechDetail = QStringLiteral("speech/detail");
const QString kSmooth = QStringLiteral("window/smooth");
}  // namespace

// Loaded values go straight into memory_, not through SetValue, so reading the file marks nothing
// as changed. A problem met here is only stored, as tell_ is still unset; TellProblems passes it
// on.
TUserSettings::TUserSettings(const std::string& file) : file_(file) {
  const std::string path = UsablePath();
  if (path.empty()) return;
  const QSettings read(QString::fromStdString(path), QSettings::IniFormat);
  for (const QString& key : read.allKeys()) memory_[key] = read.value(key);
}

TUserSettings::~TUserSettings() {
  tell_ = nullptr;  // whoever would show it may be gone
  Flush();
}

// Looks at the file anew on each call, so one replaced since start-up is noticed before Flush
// writes.
std::string TUserSettings::UsablePath() {
  if (file_.empty()) return {};
  const plat::TFileAt at = plat::LookAtFile(file_);
  if (at.Problem.empty()) return at.Real;
  // The message needs file_, so it is built before the clearing, which makes later calls return
  // early.
  problem_ = TFileError(file_, at.Problem + "; the preferences are kept for this run only").what();
  file_.clear();
  if (tell_) tell_(problem_);
  return {};
}

void TUserSettings::TellProblems(std::function<void(const std::string&)> tell) {
  tell_ = std::move(tell);
  if (tell_ && !problem_.empty()) tell_(problem_);
}

QVariant TUserSettings::Value(const QString& key, const QVariant& fallback) const {
  return memory_.value(key, fallback);
}

void TUserSettings::SetValue(const QString& key, const QVariant& value) {
  memory_[key] = value;
  // A key set twice is listed once; Flush takes its latest value from memory_.
  if (!changed_.contains(key)) changed_ << key;
}

// A QSettings lives only here and in the constructor: one kept for the run
// would read and replace the file from the event loop whenever it likes,
// with no look at what is there then. Only the changed keys are written, so
// what another game wrote meanwhile stays.
void TUserSettings::Flush() {
  if (changed_.isEmpty()) return;
  const std::string path = UsablePath();
  if (path.empty()) return;
  QSettings write(QString::fromStdString(path), QSettings::IniFormat);
  for (const QString& key : changed_) write.setValue(key, memory_.value(key));
  // Writes now, so that status() below reports the outcome; left to the destructor, a failure
  // would come after the check.
  write.sync();
  if (write.status() == QSettings::NoError) changed_.clear();  // else tried again next time
}

QRect TUserSettings::WindowRect() const { return Value(kWindowRect).toRect(); }
void TUserSettings::SetWindowRect(const QRect& rect) { SetValue(kWindowRect, rect); }
bool TUserSettings::FullScreen() const { return Value(kFullScreen, true).toBool(); }
void TUserSettings::SetFullScreen(bool on) { SetValue(kFullScreen, on); }
QString TUserSettings::Language() const { return Value(kLanguage).toString().trimmed(); }
// " Fast " in the file reaches SpeedFromName as "fast", an unset key as an empty string.
TComputerSpeed TUserSettings::Speed() const {
  return SpeedFromName(Value(kSpeed).toString().trimmed().toLower().toStdString());
}
void TUserSettings::SetSpeed(TComputerSpeed speed) {
  SetValue(kSpeed, QString::fromStdString(SpeedName(speed)));
}
bool TUserSettings::SpeechOn() const { return Value(kSpeechOn, false).toBool(); }
bool TUserSettings::SpeechFull() const {
  // Anything but "brief" counts as full, an unset key included.
  return Value(kSpeechDetail).toString().trimmed().toLower() != QStringLiteral("brief");
}
void TUserSettings::SetSpeech(bool on, bool full) {
  SetValue(kSpeechOn, on);
  SetValue(kSpeechDetail, full ? QStringLiteral("full") : QStringLiteral("brief"));
}
bool TUserSettings::SmoothScaling() const { return Value(kSmooth, false).toBool(); }

namespace {
// Seat 2 gives "computer/level2".
QString LevelKey(int seat) { return QStringLiteral("computer/level%1").arg(seat); }
}  // namespace

std::string TUserSettings::ComputerLevel(int seat) const {
  return Value(LevelKey(seat), QStringLiteral("standard")).toString().toStdString();
}

void TUserSettings::SetComputerLevel(int seat, const std::string& level) {
  SetValue(LevelKey(seat), QString::fromStdString(level));
}
