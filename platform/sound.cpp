/*
 * Loads one click effect and plays it from the start, opening the file either at once or from a
 * zero-delay timer. A null effect_ means silence, and hasPending_ marks a path still waiting to be
 * opened. Play and Audible settle that wait first, so neither judges a file not yet tried.
 */
#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <filesystem>

#include "platform/files.h"

namespace plat {

TClickSound::TClickSound() = default;
TClickSound::~TClickSound() = default;

bool TClickSound::Open(const std::string& path) {
  hasPending_ = false;
  effect_.reset();
  std::error_code ec;
  if (QCoreApplication::instance() == nullptr || !std::filesystem::is_regular_file(path, ec))
    return false;
  // Without an audio output the click is silent: no effect, so nothing tries to play.
  if (QMediaDevices::audioOutputs().isEmpty()) return true;
  effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  return true;
}

bool TClickSound::OpenInAppDir(const std::string& relPath) {
  hasPending_ = false;
  try {
    return Open(ResolvePath(relPath));
  } catch (const TFileError&) {
    effect_.reset();
    return false;
  }
}

void TClickSound::OpenInAppDirSoon(const std::string& relPath) {
  effect_.reset();
  pending_ = relPath;
  hasPending_ = true;
  // With no application there is no event loop to fire the timer; Open then fails and leaves
  // effect_ null.
  if (QCoreApplication::instance() == nullptr) return OpenPending();
  soon_ = std::make_unique<QTimer>();
  soon_->setSingleShot(true);
  // The timer is owned by this object, so its callback cannot outlive the captured pointer.
  QObject::connect(soon_.get(), &QTimer::timeout, [this] { OpenPending(); });
  soon_->start(0);
}

void TClickSound::OpenPending() const {
  // If Play opened the file early, the timer still fires but stops here, as OpenInAppDir cleared
  // the flag.
  if (!hasPending_) return;
  const_cast<TClickSound*>(this)->OpenInAppDir(pending_);
}

bool TClickSound::Audible() const {
  OpenPending();
  return effect_ != nullptr;
}

void TClickSound::Play() {
  OpenPending();
  if (!effect_ || effect_->status() == QSoundEffect::Error) return;
  // isPlaying() may stay true after the end, so always rewind by stopping.
  effect_->stop();
  effect_->play();
}

}  // namespace plat
