// Where finished frames go: the game window, or a test's capture.
#pragma once

#include <span>

#include "platform/surface.h"

namespace plat {

class IDisplay {
 public:
  virtual ~IDisplay() = default;
  virtual void Present(const TSurface& frame) = 0;
  // The frame, of which only `parts` (disjoint, possibly none) differ from
  // the one presented before; a display that does not use them shows it whole.
  virtual void PresentParts(const TSurface& frame, std::span<const TRect> parts) {
    (void)parts;
    Present(frame);
  }
};

// The back buffer every painter draws into.
TSurface& BackBuffer();
void InstallDisplay(IDisplay* display);  // nullptr: frames are dropped
// Shows the finished back buffer on the installed display: the frame's
// recorded drawing is carried out where it changes anything, and only those
// parts are presented (all of it to a newly installed display).
void PresentFrame();
// Whether the last presented frame differed anywhere from the one before it
// (or went whole to a newly installed display).
bool LastFrameChanged();

// Every frame carried out and shown whole, never only where it changed: for
// anyone who suspects a stale pixel. On with ZELVORIA_WHOLE_FRAMES=1 in the
// environment or by the preference.
bool WholeFrames();
void SetWholeFrames(bool on);

}  // namespace plat
