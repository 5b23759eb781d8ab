// The click sound: a short damped tone pair with a raised-cosine attack, so the
// waveform starts and ends at rest (no hard edge).

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/skingen/skingen.h"

namespace skingen {

std::vector<uint8_t> ClickWav() {
  const int rate = 22050;
  const int n = rate * 30 / 1000;
  std::vector<int16_t> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    const double attack = i < 44 ? 0.5 - 0.5 * std::cos(kPi * i / 44.0) : 1.0;
    const double release = i > n - 88 ? 0.5 - 0.5 * std::cos(kPi * (n - 1 - i) / 88.0) : 1.0;
    const double env = attack * release * std::exp(-t * 140.0);
    const double v = 0.7 * std::sin(2 * kPi * 1750 * t) + 0.3 * std::sin(2 * kPi * 620 * t);
    s[size_t(i)] = int16_t(std::lround(env * v * 0.32 * 32767));
  }
  const uint32_t dataBytes = uint32_t(n * 2);
  std::vector<uint8_t> f;
  f.reserve(44 + dataBytes);
  auto put = [&](uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) f.push_back(uint8_t(v >> (8 * k)));
  };
  auto tag = [&](const char* t) { f.insert(f.end(), t, t + 4); };
  tag("RIFF");
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);          // PCM
  put(1, 2);          // mono
  put(uint32_t(rate), 4);
  put(uint32_t(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (int16_t v : s) put(uint16_t(v), 2);
  return f;
}

}  // namespace skingen
