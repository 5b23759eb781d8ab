/*
 * Speaks through an engine made on first use, or compiles to a silent Say.
 */
#include "platform/speech.h"

#if ZELVORIA_SPEECH
#include <QTextToSpeech>
#else
// Gives unique_ptr's deleter a complete type to destroy.
class QTextToSpeech {};
#endif

namespace plat {

TSpeech::TSpeech() = default;
TSpeech::~TSpeech() = default;

#if !ZELVORIA_SPEECH
void TSpeech::Say(const std::string&) {}
#else
void TSpeech::Say(const std::string& text) {
  if (!tried_) {
    // Set even when no engine is found, so the search runs once.
    tried_ = true;
    if (!QTextToSpeech::availableEngines().isEmpty()) engine_ = std::make_unique<QTextToSpeech>();
  }
  if (!engine_ || engine_->state() == QTextToSpeech::Error) return;
  engine_->stop();
  engine_->say(QString::fromStdString(text));
}

#endif

}  // namespace plat
