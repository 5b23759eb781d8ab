/*
 * Turns the five settings lines into a TSettings and back, and copies such values out of and into
 * the game. ParseSettings fills a local TSettings and stores it in the result only after the last
 * check, so a failed parse never hands out half-read values. ApplySettings does no checking of its
 * own: range errors are caught only on the parsing path.
 */
#include "game/game.h"
#include "codec/settings_parse.h"

#include <limits>

#include "game/money.h"
#include "game/state.h"

namespace {

// A reader that strips only LF leaves the CR of a CR LF file behind.
std::string WithoutCR(const std::string& line) {
  if (!line.empty() && line.back() == '\r') return line.substr(0, line.size() - 1);
  return line;
}

// Leading blanks, an optional sign, then at least one digit; the rest is ignored.
bool ParseLeadingInt(const std::string& line, int32_t& out) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  // The sign is consumed here, so a lone "-" leaves no digit and fails the next check.
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  if (i >= line.size() || line[i] < '0' || line[i] > '9') return false;
  int64_t value = 0;
  // The digits are gathered as a positive number, so the negative limit is 2147483648, one above
  // the positive one, and "-2147483648" still parses.
  const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                 : int64_t(std::numeric_limits<int32_t>::max());
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    value = value * 10 + (line[i] - '0');
    // Checking after each digit keeps value small enough that the next multiplication by ten
    // cannot overflow int64_t, however long the number is.
    if (value > limit) return false;
  }
  out = static_cast<int32_t>(negative ? -value : value);
  return true;
}

}  // namespace

TSettingsParse ParseSettings(const std::vector<std::string>& lines) {
  TSettingsParse r;
  if (lines.size() < 5) {
    r.Ok = false;
    // Names the first absent line: three lines give 4.
    r.ErrorLine = int(lines.size()) + 1;
    r.Error = "line missing (the file needs five lines)";
    return r;
  }
  TSettings s;
  s.SkinName = WithoutCR(lines[0]);
  // Any text but the exact keyword switches the setting off without an error, so "Sound" counts as
  // off just like "no sound".
  s.SoundOn = WithoutCR(lines[1]) == "sound";
  s.PlanetNames = WithoutCR(lines[2]) == "planet names";
  s.FadePlayers = WithoutCR(lines[3]) == "fade players";
  if (!ParseLeadingInt(WithoutCR(lines[4]), s.StartMoney)) {
    r.Ok = false;
    r.ErrorLine = 5;
    r.Error = "the starting money is not a whole number";
    return r;
  }
  if (s.StartMoney < -kStartMoneyLimit || s.StartMoney > kStartMoneyLimit) {
    r.Ok = false;
    r.ErrorLine = 5;
    r.Error = "the starting money " + std::to_string(s.StartMoney) + " lies outside " +
              std::to_string(-kStartMoneyLimit) + ".." + std::to_string(kStartMoneyLimit);
    return r;
  }
  r.Values = s;
  return r;
}

std::vector<std::string> FormatSettings(const TSettings& s) {
  return {
      s.SkinName,
      s.SoundOn ? "sound" : "no sound",
      s.PlanetNames ? "planet names" : "no planet names",
      s.FadePlayers ? "fade players" : "no fade players",
      std::to_string(s.StartMoney),
  };
}

TSettings CurrentSettings(TGame& g) {
  TSettings s;
  s.SkinName = g.SkinName;
  s.SoundOn = g.SoundOn;
  s.PlanetNames = g.PlanetNames;
  s.FadePlayers = g.FadePlayers;
  s.StartMoney = g.StartMoney;
  return s;
}

void ApplySettings(TGame& g, const TSettings& s) {
  g.SkinName = s.SkinName;
  g.SoundOn = s.SoundOn;
  g.PlanetNames = s.PlanetNames;
  g.FadePlayers = s.FadePlayers;
  g.StartMoney = s.StartMoney;
}
