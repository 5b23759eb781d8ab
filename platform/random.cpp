#include "platform/random.h"

#include <chrono>

namespace plat {

TClockRandom::TClockRandom() { Reseed(); }

void TClockRandom::Reseed() {
  // The count keeps two reseeds within one clock tick from repeating a throw.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const uint64_t t = uint64_t(now);
  ++reseeds_;
  std::seed_seq seq{uint32_t(t), uint32_t(t >> 32), uint32_t(reseeds_), uint32_t(reseeds_ >> 32)};
  engine_.seed(seq);
}

int TClockRandom::Uniform(Purpose, int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

}  // namespace plat
