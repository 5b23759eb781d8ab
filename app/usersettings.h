// The preferences store: every setting beyond the five-line settings file
// (window size and mode, language, and what later features add), in an INI
// file of its own. Nothing here ever goes into the settings file or a save.
#pragma once

#include <QRect>
#include <QString>
#include <QVariant>
#include <memory>
#include <string>

#include "loop/pace.h"

class QSettings;

class TUserSettings {
 public:
  // "" keeps the values in memory only.
  explicit TUserSettings(const std::string& file);
  ~TUserSettings();
  TUserSettings(const TUserSettings&) = delete;
  TUserSettings& operator=(const TUserSettings&) = delete;

  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  void SetValue(const QString& key, const QVariant& value);
  // Writes pending changes to the file now (also done on destruction).
  void Flush();

  // The game window's place and size when not full screen; empty at first.
  QRect WindowRect() const;
  void SetWindowRect(const QRect& rect);
  bool FullScreen() const;  // true until the player leaves full screen
  void SetFullScreen(bool on);
  // A language such as "de"; empty follows the system.
  QString Language() const;
  // The computer's speed: `computer/speed`, normal unless set.
  TComputerSpeed Speed() const;
  void SetSpeed(TComputerSpeed speed);
  // Spoken events: `speech/on` (off unless set), `speech/detail` (brief or full).
  bool SpeechOn() const;
  bool SpeechFull() const;
  void SetSpeech(bool on, bool full);
  // Smooth (bilinear) scaling of the board at scales that are not whole
  // numbers; off (the default) keeps every surface pixel a sharp block.
  bool SmoothScaling() const;
  // The level last chosen for computer seat 2..4 ("standard", "strong",
  // "easy"); "standard" at first.
  std::string ComputerLevel(int seat) const;
  void SetComputerLevel(int seat, const std::string& level);

 private:
  std::unique_ptr<QSettings> file_;
  QVariantMap memory_;
};
