// The click sound: one short WAV file played from its start on demand.
#pragma once

#include <memory>
#include <string>

class QSoundEffect;
class QTimer;

namespace plat {

// Silent, and harmless, when the file is missing or unreadable, when there
// is no audio device, or when no Qt application runs.
class TClickSound {
 public:
  TClickSound();
  ~TClickSound();
  TClickSound(const TClickSound&) = delete;
  TClickSound& operator=(const TClickSound&) = delete;

  // Opens a file by its absolute path; false (and silent) when it is missing.
  // Without an audio output the file is taken and the click stays silent.
  bool Open(const std::string& path);
  // Opens a file named relative to AppDir ("Sound\button.wav").
  bool OpenInAppDir(const std::string& relPath);
  // The same once the event loop next turns (opening the audio output is
  // slow): start-up does not wait for it. Play or Audible before then open
  // it at once.
  void OpenInAppDirSoon(const std::string& relPath);
  // Starts the sound from its beginning, cutting off a sound still playing.
  void Play();
  bool Audible() const;

 private:
  void OpenPending() const;
  mutable std::unique_ptr<QSoundEffect> effect_;
  mutable std::unique_ptr<QTimer> soon_;
  mutable std::string pending_;
  mutable bool hasPending_ = false;
};

}  // namespace plat
