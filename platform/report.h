// The one way an error reaches the player: a message box in the player's
// language, or whatever sink a program installs in its place (the script
// driver and the bench write to stderr, tests record).
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace plat {

// Shows `message` over `over`, or over the game window when none is given.
void ReportError(const std::string& message, QWidget* over = nullptr);

using TErrorSink = std::function<void(const std::string& message, QWidget* over)>;
// Empty restores the message box.
void SetErrorSink(TErrorSink sink);
// The game window, once it exists.
void SetErrorWindow(QWidget* window);

}  // namespace plat
