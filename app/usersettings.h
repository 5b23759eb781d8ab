// The preferences store: every setting beyond the five-line settings file
// (window size and mode, language, and what later features add), in an INI
// file of its own. Nothing here ever goes into the settings file or a save.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <string>

#include "game/game.h"
#include "loop/pace.h"

// The values live in memory; the file is read once and written by Flush,
// each time only after a look that it is a regular file (or a link to one,
// then the file it points to is read and replaced in its own folder) or that
// nothing is there yet. Anything else (a pipe, whose opening would wait for
// good, a folder, a device, a link to nothing) is never opened nor replaced:
// the values stay in memory for the rest of the run, and Problem says why.
class TUserSettings {
 public:
  // "" keeps the values in memory only.
  explicit TUserSettings(const std::string& file);
  ~TUserSettings();  // flushes, telling no one
  TUserSettings(const TUserSettings&) = delete;
  TUserSettings& operator=(const TUserSettings&) = delete;

  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  void SetValue(const QString& key, const QVariant& value);
  // Writes the changed values to the file now (also done on destruction).
  void Flush();

  // Why the file is not used ("PATH: is not a regular file; the preferences
  // are kept for this run only"), "" while it is.
  const std::string& Problem() const { return problem_; }
  // `tell` hears the problem now when there is one, and one found by a later
  // Flush when it is found.
  void TellProblems(std::function<void(const std::string&)> tell);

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
  // The file to open, every link resolved; "" when it may not be used, and
  // then never again this run.
  std::string UsablePath();

  std::string file_;
  std::string problem_;
  std::function<void(const std::string&)> tell_;
  QVariantMap memory_;
  QStringList changed_;
};
