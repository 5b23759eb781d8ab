// Spoken events: a listener of the game's events that says the text of each
// (through a describing function handed in, the game's DescribeEvent), and what only the keyboard
// knows (the focused square, its owner and rent). Off by default; the texts
// said are kept, so tests read them without any audio.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/events.h"

namespace plat {
class TSpeech;
}

enum class TSpeechDetail : uint8_t {
  Brief,  // what happens to the money and the squares, whose turn it is
  Full,   // also every step, move and the computer's reasons
};

class TAnnouncer : public IEventSink {
 public:
  using TDescribe = std::function<std::string(const TGameEvent&)>;
  // `speech` may be null: the texts are kept and nothing is heard.
  TAnnouncer(TDescribe describe, plat::TSpeech* speech);

  void OnEvent(const TGameEvent& event) override;
  // Says a text of our own (nothing while off).
  void Say(const std::string& text);

  void SetSpeech(plat::TSpeech* speech) { speech_ = speech; }
  void SetOn(bool on) { on_ = on; }
  bool On() const { return on_; }
  void SetDetail(TSpeechDetail detail) { detail_ = detail; }
  TSpeechDetail Detail() const { return detail_; }

  // The texts said, oldest first, the last kKept of them.
  static constexpr size_t kKept = 200;
  const std::deque<std::string>& Spoken() const { return spoken_; }

  // Whether an event of this kind is said at this detail.
  static bool Told(TEventKind kind, TSpeechDetail detail);

 private:
  TDescribe describe_;
  plat::TSpeech* speech_;
  bool on_ = false;
  TSpeechDetail detail_ = TSpeechDetail::Full;
  std::deque<std::string> spoken_;
};

// A square as said when the focus lands on it: its name, then who owns it
// and the rent it takes now, or its price while for sale.
std::string SquareSpeech(TGame& g, int square);
