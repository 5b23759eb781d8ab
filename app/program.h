// The program around one game: the game window's callbacks, the dialogs, the
// preferences, speech, the autosave's owner and network play's whole life
// cycle (hosting, joining, a lost connection, a seat given to a computer).
// The game, its headless host and the script driver each make one, handing
// in only what differs between them (TProgramParts); everything else is
// wired here, once.
#pragma once

#include <QHostAddress>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "loop/keys.h"
#include "loop/pace.h"
#include "net/session.h"
#include "net/tap.h"

class QDialog;
class QTimer;
class TDNetwork;
class TDOptions;
class TGameLoop;
class TLanguageFiles;
class TUserSettings;
class TWindowMode;
class Tfmain;
namespace net {
class TNetClient;
}
namespace netplay {
class THosting;
}
namespace plat {
class IDisplay;
class IPointer;
class TGameWindow;
}

struct TProgramParts {
  ITimerHost& Timers;  // Qt's timers, or a virtual clock
  IRandom& Random;
  // The notices' clock (ms); none: the steady clock.
  std::function<int64_t()> Now{};
  // The game window; none: a headless host, the rules on the loop alone.
  plat::TGameWindow* Window = nullptr;
  // Where the frames go and where the pointer is; none: the window.
  plat::IDisplay* Display = nullptr;
  plat::IPointer* Pointer = nullptr;
  std::string DataDir{};        // AppDir; the working directory when empty
  std::string PreferencesFile{};  // "": the preferences last for the run
  // Dialogs open over the middle of the window at the board's scale, or as
  // they are.
  bool ScaledDialogs = true;
  // Full screen or the remembered window, F11, and the place kept on close;
  // otherwise the window is shown as it is.
  bool RemembersWindow = true;
  // The game runs only while its window is the active one (but for network
  // play); otherwise always.
  bool PausesInBackground = true;
  bool Speaks = true;  // the system's speech engine; otherwise the texts are only kept
  QHostAddress HostAddress = QHostAddress::Any;
  // A host's log lines (joins, drops, refusals); none: not told.
  std::function<void(const std::string& text)> NetLog{};
  // Told once a host listens, with its port.
  std::function<void(quint16 port)> Listening{};
};

class TProgram {
 public:
  TProgram(TGame& game, TProgramParts parts);
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Settings, board, skin (unless headless), the dialogs and the window's
  // callbacks. Throws TFileError as Tfmain::FormCreate does.
  void Start(const std::string& skinForThisRun = {});
  // Shows the window (full screen or not as asked, else as last time) and
  // tells the preferences' problems over it.
  void Show(std::optional<bool> fullScreen = std::nullopt);

  // A click at the pointer and a key, as the window hands them over; a host
  // publishes what they changed.
  void Click();
  void Key(TKey key);
  void SetSpeed(TComputerSpeed speed);

  // Network play, from the command line, the title's Network dialog or the
  // driver; a text in the player's language says why it could not start.
  // Not while hosting or joined, but a join again, which leaves the last
  // host first and takes the seat back with the token it was given.
  // A headless host gives a seat whose grace ran out to a computer always;
  // one with a window when `computerTakesOver`, else it asks its people.
  QString Host(quint16 port, net::THostConfig config, bool computerTakesOver = false);
  QString Join(const QString& address, const std::string& name, const std::string& password);
  // What the next join claims to be (the driver tests a mismatch); empty: the game's version.
  int32_t JoinProtocol = net::kProtocolVersion;
  std::string JoinGameVersion;
  std::string JoinSchema = net::SchemaFingerprint();  // empty: none sent

  netplay::THosting* Hosting() { return hosting_.get(); }
  net::TNetClient* Client() { return client_.get(); }
  // The window's game; only with a window.
  Tfmain& Fmain() { return *fmain_; }
  TGameLoop& Loop();
  // The window was closed (Exit, the title's Close, the window's own).
  bool Closed() const { return closed_; }

 private:
  void Open(QDialog& dialog);
  double BoardScale() const;
  void WireWindow();
  void AskComputer(int seat);
  void LeaveHost();
  void Publish();

  TGame& g;
  TProgramParts parts_;
  plat::TGameWindow* window_;
  net::TTimerTap tap_;  // a host publishes after every tick
  std::unique_ptr<TUserSettings> store_;
  // With a window: the game window's logic; headless: the loop alone.
  std::unique_ptr<Tfmain> fmain_;
  std::unique_ptr<TLanguageFiles> files_;
  std::unique_ptr<TGameLoop> loop_;
  std::unique_ptr<TWindowMode> mode_;
  TDOptions* options_ = nullptr;
  TDNetwork* network_ = nullptr;
  std::unique_ptr<netplay::THosting> hosting_;
  std::unique_ptr<net::TNetClient> client_;
  std::unique_ptr<QTimer> retry_;  // joining again after a lost connection
  int retries_ = 0;
  std::string token_;  // of the last welcome
  bool closed_ = false;
};
