// The game's random source: a good generator reseeded from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "game/services.h"

namespace plat {

class TClockRandom : public IRandom {
 public:
  TClockRandom();
  void Reseed() override;
  // Uniform over lo..hi inclusive; lo when hi < lo.
  int Uniform(Purpose purpose, int lo, int hi) override;

 private:
  std::mt19937_64 engine_;
  uint64_t reseeds_ = 0;
};

}  // namespace plat
