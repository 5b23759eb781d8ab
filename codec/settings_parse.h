// The five-line settings file as plain values: parsing and formatting only,
// no files, so the parser can be tested and fuzzed on its own.
#pragma once

#include "game/game.h"
#include <cstdint>
#include <string>
#include <vector>

struct TSettings {
  std::string SkinName = "space";
  bool SoundOn = true;
  bool PlanetNames = false;
  bool FadePlayers = true;
  int32_t StartMoney = 1500;
};

struct TSettingsParse {
  bool Ok = true;
  TSettings Values;    // the defaults when !Ok
  int ErrorLine = 0;   // 1-based line at fault when !Ok
  std::string Error;   // what is wrong with that line
};

// Reads the five lines (skin, three switches, starting money). Keywords
// compare exactly; line 5 must start with a decimal number after optional
// blanks, within -kStartMoneyLimit..kStartMoneyLimit. A missing line 5, or one without such a
// number, fails with the defaults.
TSettingsParse ParseSettings(const std::vector<std::string>& lines);

// The five lines for the given values, without line ends.
std::vector<std::string> FormatSettings(const TSettings& s);

// Values from / to the globals in G.
TSettings CurrentSettings(TGame& g);
void ApplySettings(TGame& g, const TSettings& s);
