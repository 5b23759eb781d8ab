// Where finished frames go: the game window, or a test's capture.
#pragma once

#include "platform/surface.h"

namespace plat {

class IDisplay {
 public:
  virtual ~IDisplay() = default;
  virtual void Present(const TSurface& frame) = 0;
};

// The back buffer every painter draws into.
TSurface& BackBuffer();
void InstallDisplay(IDisplay* display);  // nullptr: frames are dropped
// Shows the finished back buffer on the installed display.
void PresentFrame();

}  // namespace plat
