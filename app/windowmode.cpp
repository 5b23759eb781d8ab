/*
 * Switches the game window between full screen and a window, and carries the mode and the windowed
 * rectangle over to the next start. The constructor loads both from the store, Show applies the
 * mode, Toggle flips it and calls Show, and Remember writes both back. The live geometry is copied
 * to windowed_ only while windowed, since in full screen it would be the screen's.
 */
#include "app/windowmode.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "app/usersettings.h"
#include "platform/window.h"

TWindowMode::TWindowMode(plat::TGameWindow& window, TUserSettings& store)
    : window_(window), store_(store) {
  window_.setMinimumSize(400, 300);
  QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
  const QKeySequence platform(QKeySequence::FullScreen);
  // Where the platform's key is F11 itself, a second equal shortcut would make the key ambiguous
  // and neither would fire.
  if (!platform.isEmpty() && platform != keys.front()) keys << platform;
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, &window_);
    QObject::connect(shortcut, &QShortcut::activated, &window_, [this] { Toggle(); });
  }
  fullScreen_ = store_.FullScreen();
  windowed_ = store_.WindowRect();
}

void TWindowMode::Show(std::optional<bool> fullScreen) {
  fullScreen_ = fullScreen.value_or(fullScreen_);
  if (fullScreen_)
    window_.ShowOnScreen();
  else
    ShowWindowed();
}

void TWindowMode::Toggle() {
  if (!fullScreen_) windowed_ = window_.geometry();
  fullScreen_ = !fullScreen_;
  Show();
}

void TWindowMode::Remember() {
  if (!fullScreen_) windowed_ = window_.geometry();
  store_.SetFullScreen(fullScreen_);
  if (!windowed_.isEmpty()) store_.SetWindowRect(windowed_);
  store_.Flush();
}

void TWindowMode::ShowWindowed() {
  window_.showNormal();
  window_.setGeometry(WindowedGeometry());
  window_.raise();
  window_.activateWindow();
  if (window_.windowHandle()) window_.windowHandle()->requestActivate();
}

QRect TWindowMode::WindowedGeometry() const {
  // Any overlap with a screen is enough; a place on a screen since unplugged falls through to the
  // centred window.
  if (!windowed_.isEmpty())
    for (QScreen* s : QGuiApplication::screens())
      if (s->availableGeometry().intersects(windowed_)) return windowed_;
  QScreen* s = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
  const QRect area = s ? s->availableGeometry() : QRect(0, 0, 800, 600);
  // The largest half step of 800 x 600 that leaves room around the window.
  const double fit = std::min(area.width() * 0.85 / 800, area.height() * 0.85 / 600);
  // An area of 2560 x 1400 gives a fit of 1.98, rounded down to 1.5, so 1200 x 900. The scale
  // stays at 1 or more even on a smaller screen.
  const double scale = std::max(1.0, std::floor(fit * 2) / 2);
  const QSize size(int(800 * scale), int(600 * scale));
  return QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
}
