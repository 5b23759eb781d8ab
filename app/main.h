// The game window fmain: the Qt shell around the game loop. It owns the
// presentation, the files, the click sound, the pace, the loop, the keyboard
// and the announcer, and does for the loop what only the program can
// (dialogs, closing, the sound, the autosave and Continue). The platform
// pieces (timers, random source, window) are handed in, so the game, the
// script driver and the bench run the same code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "app/announcer.h"
#include "app/question.h"
#include "app/sidefile.h"
#include "game/services.h"
#include "loop/keys.h"
#include "loop/loop.h"
#include "loop/pace.h"

class TPresentView;
class QObject;
class TRecordView;
class TNoticeBoard;
namespace plat {
class TClickSound;
class TGameWindow;
class TSpeech;
}

class QTimer;
class QDialog;
class QWidget;

class Tfmain : private IShell {
 public:
  // Sets up the loop on `timers` (start states, handlers) with the
  // presentation as its view, `random` and the skin-aware files.
  Tfmain(TGame& game, ITimerHost& timers, IRandom& random);

  TGame& Game() { return g; }
  ~Tfmain() override;
  Tfmain(const Tfmain&) = delete;
  Tfmain& operator=(const Tfmain&) = delete;

  // Reads settings, coordinates and the skin and sets up the title screen.
  // Throws TFileError for a missing or malformed required file; the steps
  // after the failing one are not carried out. A bad settings file is only
  // reported.
  void FormCreate();

  // A click on the surface at the pointer's position.
  void DXDrawClick();
  // The frame timer runs only while the application is active.
  void SetActive(bool active);
  // A key, as the window or the driver names it (README's keys).
  void KeyPress(TKey key);

  const TKeyboard& Keyboard() const { return *keyboard_; }
  // The computer's speed (the store keeps it; the Options dialog changes it).
  TComputerSpeed Speed() const { return pace_->Speed(); }
  void SetSpeed(TComputerSpeed speed) { pace_->SetSpeed(speed); }
  const TPacedTimers& Pace() const { return *pace_; }

  // The autosave: the game written at every change of turn, for the title's
  // Continue. Off leaves the file alone (and Continue unoffered).
  void SetAutosave(bool on);
  static constexpr const char* kAutosaveFile = "last-game.autosave";
  // The game as it stands kept as the program closes: for Continue, or a
  // hosted game in the host's network save.
  void KeepForContinue();
  // Network play never touches the local game's autosave, which Continue
  // brings back: a hosted game writes no autosave and is kept in the host's
  // network save (kHostedFile, as at every drop) when the host leaves; a
  // joined one writes nothing (its host keeps it).
  static constexpr const char* kHostedFile = "network.sav";
  void HostGame();
  void JoinGame();
  // What a new game or a load would replace here: the game on the board, or
  // the one Continue brings back (only while this window's game is the one
  // its autosave holds).
  TAtStake AtStake() const;

  // The game loop, with the game's events, log and statistics (and for
  // network play, hosting or mirroring a host).
  TGameLoop& Loop() { return *loop_; }
  // Asked before a click at this screen reaches the loop (a host holds back
  // clicks during a remote seat's turn); none: every click goes.
  std::function<bool(std::span<const TCommand> hits)> MayClick;

  // Spoken events: what the announcer said (the driver dumps it), on or off
  // and how much (S and D, the Options dialog, the store).
  const TAnnouncer& Announcer() const { return *announcer_; }
  void SetSpeech(bool on, TSpeechDetail detail);
  // The program's speech engine; without it the texts are only kept.
  void UseSpeechEngine();
  std::function<void(bool on, TSpeechDetail detail)> OnSpeechChanged;

  // Shows the log, the standings, the chart and the winner on the window
  // (present/recordview.h), with its keys L and G; nullptr before.
  void ShowRecordOn(plat::TGameWindow& window);
  TRecordView* Record() { return record_.get(); }

  // The view, with its painting switch.
  TPresentView& Presentation() { return *view_; }

  // AppDir for FormCreate; the working directory when empty.
  std::string DataDir;
  // A skin for this run in place of the settings file's (--skin); the file
  // keeps its own unless the player picks another.
  std::string SkinForThisRun;

  // What the hot spots open or do; set by the program (or the driver).
  std::function<void()> ShowStartDialog;
  std::function<void()> ShowOptions;
  std::function<void()> Close;
  // Where the questions before leaving or replacing a game open: over
  // DialogParent, by OpenDialog (the program scales it with the board, the
  // driver opens it as it is). Without them nothing is asked.
  QWidget* DialogParent = nullptr;
  std::function<void(QDialog&)> OpenDialog;
  // The title's Network (none: not offered).
  std::function<void()> ShowNetworkDialog;

 private:
  TGame& g;
  void OpenStartDialog() override;
  void OpenOptions() override;
  void CloseWindow() override;
  void PlayClick() override;
  void ContinueGame() override;
  void OpenNetworkDialog() override;
  // After a tick, a click or a key: the record looks for what changed, and a
  // new turn is autosaved and ends fast-forward.
  void AfterInput();
  void Autosave(const char* file);
  void OfferContinue();
  void Ask(QDialog* question);
  void Repaint();

  std::unique_ptr<TPresentView> view_;
  std::unique_ptr<IFiles> files_;
  std::unique_ptr<plat::TClickSound> sound_;
  std::unique_ptr<QTimer> panelsSoon_;  // the square-card panels, once the title is up
  std::unique_ptr<TPacedTimers> pace_;
  std::unique_ptr<TGameLoop> loop_;
  std::unique_ptr<TKeyboard> keyboard_;
  std::unique_ptr<plat::TSpeech> speech_;
  std::unique_ptr<TAnnouncer> announcer_;
  std::unique_ptr<TNoticeBoard> notices_;
  bool autosave_ = true;
  enum class TPlayed { Here, Hosted, Joined } played_ = TPlayed::Here;
  bool autosaveFailed_ = false;  // reported once until a save succeeds again
  int turnOf_ = 0;               // whose turn the autosave last saw
  bool gameOn_ = false;
  std::vector<TSideSectionHandle> sections_;  // the log, statistics and levels in the side file
  std::unique_ptr<TRecordView> record_;
  plat::TGameWindow* recordWindow_ = nullptr;
  std::vector<QObject*> recordKeys_;
};
