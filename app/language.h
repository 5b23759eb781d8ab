// The player's language: Qt translators for the program's texts and the
// skin's square names in that language.
#pragma once

#include <string>
#include <vector>

#include "game/services.h"

// Installs the translations for `requested` (a code such as "de" or "de_AT";
// empty follows the system locale) and returns the language now in use,
// "en" when the texts stay as written. Replaces any earlier choice.
std::string UseLanguage(const std::string& requested);
// The language codes the program can show: "en" and each shipped translation.
std::vector<std::string> Languages();
// Whether `requested` names one of them ("de_AT" counts as "de").
bool IsKnownLanguage(const std::string& requested);
const std::string& CurrentLanguage();

// The platform's files, except that a skin's names.txt is read from
// names.<language>.txt beside it when the skin has one.
class TLanguageFiles : public IFiles {
 public:
  std::vector<std::string> ReadTextLines(const std::string& relPath) override;
};
