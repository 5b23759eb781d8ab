// The driver's session: the game window, dialogs, virtual clock and scripted
// dice of one script, and the commands that act on them (HACKING.md's table).
#pragma once

#include <QJsonObject>
#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/services.h"
#include "loop/clock.h"
#include "net/schema.h"
#include "net/tap.h"
#include "net/wire.h"
#include "platform/pointer.h"

class QJsonObject;

class TDNetwork;
class TDOptions;
class Tfmain;

namespace net {
class TNetClient;
struct THostConfig;
}
namespace netplay {
class THosting;
}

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

  explicit TScript(TGame& game);
  ~TScript();

  // Runs one line; returns false once the script is over.
  bool Run(const std::string& line);

  bool Closed() const { return closed_; }

 private:
  TGame& g;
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

  // Network play (app/script/netcommands.cpp).
  bool NetCommand(const std::string& command, TLine& line);
  void Host(TLine& line);
  void Join(TLine& line);
  // What `host` and `join` (and the title's Network dialog) start; a text
  // says why it could not. StartJoin does not wait for the host.
  std::string StartHost(int port, const net::THostConfig& config, bool computer);
  std::string StartJoin(const std::string& address, const std::string& name, const std::string& password);
  void NetWait(TLine& line);
  void HostRun(TLine& line);
  void ClientPlay(TLine& line);
  QJsonObject NetJson() const;

  TVirtualClock clock_;
  // Every timer tick of the game passes here, so a host can publish after it.
  net::TTimerTap tap_{clock_};
  TScriptedRandom random_;
  plat::TFixedPointer pointer_;
  std::unique_ptr<plat::TGameWindow> window_;
  std::unique_ptr<TRecordingDisplay> display_;
  std::unique_ptr<Tfmain> game_;
  TDOptions* options_ = nullptr;
  TDNetwork* network_ = nullptr;
  bool closed_ = false;
  std::unique_ptr<netplay::THosting> hosting_;
  std::unique_ptr<net::TNetClient> client_;
  std::string token_;  // from the last welcome: takes the seat back after a drop
  int32_t protocol_ = net::kProtocolVersion;
  std::string gameVersion_;  // empty: the game's own
  std::string schema_ = net::SchemaFingerprint();  // empty: none sent
};

}  // namespace script
