// A line of the game's log in the player's language. The log is kept in
// English (game/eventtext.cpp words it, the side file stores it); a line is
// translated when it is shown, template by template as the error box does.
#pragma once

#include <QString>
#include <string>

QString TranslatedLogLine(const std::string& line);
