// Full screen or a window for the game window: F11 (and the platform's
// full-screen shortcut) switch between them, and the window's place, size
// and mode are kept in the preferences store for the next start.
#pragma once

#include <QRect>
#include <optional>

class QShortcut;
class TUserSettings;
namespace plat { class TGameWindow; }

class TWindowMode {
 public:
  TWindowMode(plat::TGameWindow& window, TUserSettings& store);
  TWindowMode(const TWindowMode&) = delete;
  TWindowMode& operator=(const TWindowMode&) = delete;

  // Shows the window full screen or not as asked, else as last time (full
  // screen the first time).
  void Show(std::optional<bool> fullScreen = std::nullopt);
  void Toggle();
  bool FullScreen() const { return fullScreen_; }
  // Writes the mode and the windowed place and size to the store.
  void Remember();

 private:
  void ShowWindowed();
  // The remembered windowed place when it still lies on a screen, else a
  // centred 4:3 window.
  QRect WindowedGeometry() const;

  plat::TGameWindow& window_;
  TUserSettings& store_;
  bool fullScreen_ = true;
  QRect windowed_;  // the last windowed place, empty before there was one
};
