// The driver's session: the game window, dialogs, virtual clock and scripted
// dice of one script, and the commands that act on them (HACKING.md's table).
#pragma once

#include <QJsonObject>
#include <cstdint>
#include <memory>
#include <string>

#include "game/services.h"
#include "loop/clock.h"
#include "platform/pointer.h"

class TDOptions;
class Tfmain;

namespace plat {
class TGameWindow;
}

namespace script {

class TLine;
class TRecordingDisplay;

class TScript {
 public:
  // What the dice, die and cards fall back on once their queues are empty,
  // until a `seed N`: the same script always plays the same game.
  static constexpr uint64_t kDefaultSeed = 1;

  TScript();
  ~TScript();

  // Runs one line; returns false once the script is over.
  bool Run(const std::string& line);

  bool Closed() const { return closed_; }

 private:
  void NeedStarted() const;
  void Start();
  void Pointer(TLine& line);
  void Click(TLine& line);
  void Key(TLine& line);
  void Speed(TLine& line);
  QJsonObject Snapshot() const;
  void Wait(int ms);
  void Advance(int ms);
  void Dialog(TLine& line);
  void Screenshot(const std::string& file);
  void WindowShot(TLine& line);
  void Dump(const std::string& file);
  void Expect(TLine& line);
  void Set(TLine& line);
  void Record(TLine& line);

  TVirtualClock clock_;
  TScriptedRandom random_;
  plat::TFixedPointer pointer_;
  std::unique_ptr<plat::TGameWindow> window_;
  std::unique_ptr<TRecordingDisplay> display_;
  std::unique_ptr<Tfmain> game_;
  TDOptions* options_ = nullptr;
  bool closed_ = false;
};

}  // namespace script
