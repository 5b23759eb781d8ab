// The game loop: the seven timers and what each runs, the frame step, the
// rules' part of start-up, and the one way in for every player's action
// (commands). It runs with a view (the game, the driver, the bench) or
// headless (the soak, and one day a host for network play): the same rules,
// with nothing painted.
#pragma once

#include "game/game.h"
#include <functional>
#include <memory>
#include <span>

#include "game/events.h"
#include "game/record.h"
#include "game/services.h"
#include "loop/commands.h"

// What the loop cannot do itself; the program around it (Tfmain) does it.
class IShell {
 public:
  virtual ~IShell() = default;
  virtual void OpenStartDialog() = 0;
  virtual void OpenOptions() = 0;
  virtual void CloseWindow() = 0;
  virtual void PlayClick() = 0;
  // The title's Continue: the last game, as the autosave holds it.
  virtual void ContinueGame() {}
  // The title's network play: host a game or join one.
  virtual void OpenNetworkDialog() {}
};

class TGameLoop {
 public:
  // Plays `game`: sets the seven timers of `host` to their start states (the
  // frame timer waiting for the application to become active, the flight
  // parked) with their handlers, and gives the game its services for as long
  // as the loop lives: `host` as the timers, `random`, `files`, the view
  // through the loop (none: headless) and the loop's events.
  TGameLoop(TGame& game, ITimerHost& host, IRandom& random, IFiles& files, IView* view = nullptr);
  ~TGameLoop();  // stops every timer and gives the game its previous services back
  TGameLoop(const TGameLoop&) = delete;
  TGameLoop& operator=(const TGameLoop&) = delete;

  // nullptr: what only the shell can do (dialogs, closing, the click sound) is left undone.
  void SetShell(IShell* shell) { shell_ = shell; }
  void SetActive(bool active) { host_.SetApplicationActive(active); }

  // The rules' part of start-up: fresh decks, a new game (the skin's names
  // through the files), the offer between players 1 and 2, player 1, the
  // title screen. Throws TFileError as NewGame does.
  void StartUp();

  // One tick of the frame timer: title painted; board: its rules
  // (BoardFrameRules), then painted unless a token walks; trade and build
  // screens painted; then a token step while one walks. Each step tests the
  // screen as it stands then, so a plan made on the board shows its build
  // screen in the same tick.
  void Frame();

  // The game's events: every listener joins the hub (speech, a network
  // host); the log and the statistics have joined first.
  TEventHub& Events() { return events_; }
  TGameLog& Log() { return g.Log; }
  TGameStats& Stats() { return g.Stats; }
  // The game the loop plays.
  TGame& Game() { return g; }
  // A fresh record for the game that begins now: an empty log, statistics
  // from this moment, and the turn of the current player told.
  void BeginRecord();

  // One control pressed on its own.
  void Apply(const TCommand& command) { Click({&command, 1}); }
  // What one click hit, in the hit test's order, all of one screen: ignored
  // unless that screen shows. The screen's own gate is read once (the trade
  // screen takes no click while a computer's answer or own list is pending;
  // Exit ends the click; the title takes its first control only), each
  // control's condition when its turn comes, so that a control can act on
  // what an earlier one did.
  void Click(std::span<const TCommand> hits);

  // A window onto a game whose rules run elsewhere (a network host): from
  // now on a frame only paints the screen shown, the rules' timers do
  // nothing but the dice blink, and each click's commands go to `forward`
  // in place of the rules, except Exit and the title's Close, which close
  // this window.
  void Mirror(std::function<void(std::span<const TCommand>)> forward);
  bool Mirrored() const { return bool(forward_); }

 private:
  class TRulesView;
  void ApplyTitle(const TCommand& c);
  bool ApplyBoard(const TCommand& c);  // false: the click ends here
  void ApplyTrade(const TCommand& c);
  void ApplyBuild(const TCommand& c);
  void PlayClick();
  // Whether the next frame would change nothing at all (as long as nothing
  // else happens first): unpainted, its rules write nothing; painted, it
  // also shows what the last one showed.
  bool FrameSettled(bool rulesQuiet);
  // Whether a board frame's rules, run now, would change nothing at all:
  // tried on a copy of the game (kept for the next frame), then compared.
  bool BoardFrameChangesNothing();
  std::unique_ptr<TGame> trial_;

  TGame& g;
  ITimerHost& host_;
  IShell* shell_ = nullptr;
  TEventHub events_;
  std::unique_ptr<TRulesView> rulesView_;
  TServices previous_;
  std::function<void(std::span<const TCommand>)> forward_;
  uint64_t framesPassed_ = 0;  // the frame timer's ticks passed over, as last seen
  bool stillMarked_ = false;   // the last frame was marked idle as painted and still
};
