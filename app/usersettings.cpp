/*
 * Keeps preferences as key and value pairs behind Value and SetValue, which use an INI file when a
 * name was given and otherwise a map that lasts as long as the object. The typed getters and
 * setters only fix the key, the fallback and the conversion, so a key not yet stored reads as its
 * default.
 */
#include "app/usersettings.h"

#include <QSettings>

namespace {
const QString kWindowRect = QStringLiteral("window/rect");
const QString kFullScreen = QStringLiteral("window/fullscreen");
const QString kLanguage = QStringLiteral("general/language");
const QString kSpeed = QStringLiteral("computer/speed");
const QString kSpeechOn = QStringLiteral("speech/on");
const QString kSpeechDetail = QStringLiteral("speech/detail");
const QString kSmooth = QStringLiteral("window/smooth");
}  // namespace

TUserSettings::TUserSettings(const std::string& file) {
  if (!file.empty())
    file_ = std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
TUserSettings::~TUserSettings() = default;

QVariant TUserSettings::Value(const QString& key, const QVariant& fallback) const {
  if (file_) return file_->value(key, fallback);
  return memory_.value(key, fallback);
}

void TUserSettings::SetValue(const QString& key, const QVariant& value) {
  if (file_)
    file_->setValue(key, value);
  else
    memory_[key] = value;
}

void TUserSettings::Flush() {
  if (file_) file_->sync();
}

// A missing key converts to an empty rectangle, which TWindowMode takes as no place remembered.
QRect TUserSettings::WindowRect() const { return Value(kWindowRect).toRect(); }
void TUserSettings::SetWindowRect(const QRect& rect) { SetValue(kWindowRect, rect); }
bool TUserSettings::FullScreen() const { return Value(kFullScreen, true).toBool(); }
void TUserSettings::SetFullScreen(bool on) { SetValue(kFullScreen, on); }
QString TUserSettings::Language() const { return Value(kLanguage).toString().trimmed(); }
TComputerSpeed TUserSettings::Speed() const {
  // Blanks and letter case in a hand-edited file do not matter; a missing key reaches
  // SpeedFromName as an empty string.
  return SpeedFromName(Value(kSpeed).toString().trimmed().toLower().toStdString());
}
void TUserSettings::SetSpeed(TComputerSpeed speed) {
  SetValue(kSpeed, QString::fromStdString(SpeedName(speed)));
}
bool TUserSettings::SpeechOn() const { return Value(kSpeechOn, false).toBool(); }
bool TUserSettings::SpeechFull() const {
  // Only "brief" turns full detail off, so a missing or misspelt value counts as full.
  return Value(kSpeechDetail).toString().trimmed().toLower() != QStringLiteral("brief");
}
void TUserSettings::SetSpeech(bool on, bool full) {
  SetValue(kSpeechOn, on);
  // Stored even when speech is switched off, so the chosen detail is still there when it is
  // switched on again.
  SetValue(kSpeechDetail, full ? QStringLiteral("full") : QStringLiteral("brief"));
}
bool TUserSettings::SmoothScaling() const { return Value(kSmooth, false).toBool(); }

namespace {
QString LevelKey(int seat) { return QStringLiteral("computer/level%1").arg(seat); }
}  // namespace

std::string TUserSettings::ComputerLevel(int seat) const {
  return Value(LevelKey(seat), QStringLiteral("standard")).toString().toStdString();
}

void TUserSettings::SetComputerLevel(int seat, const std::string& level) {
  SetValue(LevelKey(seat), QString::fromStdString(level));
}
