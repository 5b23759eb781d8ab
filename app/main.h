// The game window fmain: start-up, the frame loop, the timers, the click
// sound and pointer input. The platform pieces (timers, random source,
// window) are handed in, so the game and the script driver run the same code.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services.h"
#include "trade/offer.h"

namespace plat { class TClickSound; }

class Tfmain {
 public:
  // Installs the timers (with their start states and handlers), the random
  // source, the view, the files and the computer player.
  Tfmain(ITimerHost& timers, IRandom& random);
  ~Tfmain();
  Tfmain(const Tfmain&) = delete;
  Tfmain& operator=(const Tfmain&) = delete;

  // Reads settings, coordinates and the skin and sets up the title screen.
  // Throws TFileError for a missing or malformed required file; the steps
  // after the failing one are not carried out. A bad settings file is only
  // reported.
  void FormCreate();

  // One frame of the current screen, then a token step when one walks.
  void DXTimerTimer();
  // A click on the surface at the pointer's position.
  void DXDrawClick();
  // The click sound MP, when the sound is on.
  void PlayClickSound();

  // The frame timer runs only while the application is active.
  void SetActive(bool active);

  // Off: frames run their rules but paint nothing (the script driver skips
  // the frames nobody can see).
  bool DrawFrames = true;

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
  ITimerHost& timers_;
  std::unique_ptr<IView> view_;
  std::unique_ptr<IFiles> files_;
  std::unique_ptr<ITradeView> tradeView_;
  std::unique_ptr<plat::TClickSound> sound_;
};

extern Tfmain* fmain;
