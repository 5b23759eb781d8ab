// Error messages in the player's language. The game's messages are composed
// in English where the fault is found ("Save\a.sav: the file is shorter than
// 3104 bytes"); the error box (platform/report.h) translates the whole text
// here, template by template, so the places that make them stay free of Qt
// and unchanged. A new message needs its template in errortext.cpp.
#pragma once

#include <QString>
#include <string>

namespace plat {

// The message in the installed language; a part no template knows stays as it is.
QString TranslatedMessage(const std::string& message);

}  // namespace plat
