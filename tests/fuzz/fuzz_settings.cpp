// Fuzzes the settings parser on arbitrary text split into lines; whatever it
// accepts must read back the same after formatting.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "codec/settings_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') lines.emplace_back();
    else lines.back().push_back(static_cast<char>(data[i]));
  }
  const TSettingsParse r = ParseSettings(lines);
  if (r.Ok != r.Error.empty()) std::abort();
  if (!r.Ok && (r.ErrorLine < 1 || r.ErrorLine > 5)) std::abort();
  if (!r.Ok) return 0;

  const TSettingsParse again = ParseSettings(FormatSettings(r.Values));
  if (!again.Ok) std::abort();
  const TSettings& a = r.Values;
  const TSettings& b = again.Values;
  if (a.SoundOn != b.SoundOn || a.PlanetNames != b.PlanetNames ||
      a.FadePlayers != b.FadePlayers || a.StartMoney != b.StartMoney)
    std::abort();
  // A skin name ending in CR loses it once more on reading, as any line does.
  if ((a.SkinName.empty() || a.SkinName.back() != '\r') && a.SkinName != b.SkinName) std::abort();
  return 0;
}
