// Speaking a text aloud through Qt's text-to-speech. Where no speech engine
// is installed (or it fails) nothing is said and nothing else changes.
#pragma once

#include <memory>
#include <string>

class QTextToSpeech;

namespace plat {

class TSpeech {
 public:
  TSpeech();
  ~TSpeech();
  TSpeech(const TSpeech&) = delete;
  TSpeech& operator=(const TSpeech&) = delete;

  // Says `text` (UTF-8), cutting off what is still being said: the newest
  // event matters most. The engine starts on first use.
  void Say(const std::string& text);

 private:
  std::unique_ptr<QTextToSpeech> engine_;
  bool tried_ = false;
};

}  // namespace plat
