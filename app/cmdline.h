// The game's command line (zelvoria --help lists it).
#pragma once

#include "game/game.h"
#include <QStringList>
#include <string>

struct TCommandLine {
  enum class TAction { Play, Help, Version, Fail };
  enum class TWindow { Remembered, Windowed, FullScreen };
  TAction Action = TAction::Play;
  std::string Text;  // the help, the version line or what is wrong
  std::string DataDir, Skin, Load, Language;
  TWindow Window = TWindow::Remembered;
  bool Verbose = false;
  // Network play: host a game (on Port), or join the host at Join as Name.
  bool Host = false, Headless = false;
  int Port = -1;     // -1: the default port, 0: a free one
  int Players = 2;   // a headless host's new game: seats open to whoever joins
  std::string Join;  // HOST or HOST:PORT
  std::string Name, Password;
};

// Reads the arguments (the program first). Texts are in the language of the
// translators installed at the time; an existing --data-dir folder is checked
// here, the skin and the language once the folders and translations are known.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Exit status for arguments the game cannot use.
inline constexpr int kBadArguments = 2;
