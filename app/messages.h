// Error messages in the player's language. The game's messages are composed
// in English where the fault is found ("Save\a.sav: the file is shorter than
// 3104 bytes"); the message box translates the whole text here, template by
// template, so the places that make them stay free of Qt and unchanged.
#pragma once

#include <QString>
#include <string>

// The message in the installed language; a part no template knows stays as it is.
QString TranslatedMessage(const std::string& message);
