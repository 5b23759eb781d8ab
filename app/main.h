// The game window fmain: the Qt shell around the game loop. It owns the
// presentation, the files, the click sound and the loop, and does for the
// loop what only the program can (dialogs, closing, the sound). The platform
// pieces (timers, random source, window) are handed in, so the game, the
// script driver and the bench run the same code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sidefile.h"
#include "game/services.h"
#include "loop/loop.h"

class TPresentView;
namespace plat { class TClickSound; }

class Tfmain : private IShell {
 public:
  // Sets up the loop on `timers` (start states, handlers) with the
  // presentation as its view, `random` and the skin-aware files.
  Tfmain(ITimerHost& timers, IRandom& random);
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

  // The game loop, with the game's events, log and statistics (and for
  // network play, hosting or mirroring a host).
  TGameLoop& Loop() { return *loop_; }
  // Asked before a click at this screen reaches the loop (a host holds back
  // clicks during a remote seat's turn); none: every click goes.
  std::function<bool(std::span<const TCommand> hits)> MayClick;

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

 private:
  void OpenStartDialog() override;
  void OpenOptions() override;
  void CloseWindow() override;
  void PlayClick() override;

  std::unique_ptr<TPresentView> view_;
  std::unique_ptr<IFiles> files_;
  std::unique_ptr<plat::TClickSound> sound_;
  std::unique_ptr<TGameLoop> loop_;
  std::vector<TSideSectionHandle> sections_;  // the log and statistics in the side file
};
