// The bounds of every amount of money, stated once: amounts that come in (a
// saved game, the settings file) are refused beyond them, and every payment
// goes through AddMoney, which holds Money and the pot within them, so that
// even an endless game saturates instead of wrapping. The bounds lie far
// beyond anything play reaches, where every payment is exact.
#pragma once

#include <cstdint>

// A player's Money lies in -kMoneyLimit..kMoneyLimit, ParkingPot in 0..kMoneyLimit.
inline constexpr int32_t kMoneyLimit = 1'000'000'000;
// A square's Price, each Rent and HouseCost lie in 0..kSquareAmountLimit.
inline constexpr int32_t kSquareAmountLimit = 1'000'000;
// The starting money of the settings file lies in -kStartMoneyLimit..kStartMoneyLimit.
inline constexpr int32_t kStartMoneyLimit = 1'000'000;

// Moves `money` by `amount` (either sign), held within -kMoneyLimit..kMoneyLimit.
inline void AddMoney(int32_t& money, int64_t amount) {
  const int64_t sum = int64_t(money) + amount;
  money = int32_t(sum < -kMoneyLimit ? -kMoneyLimit : sum > kMoneyLimit ? kMoneyLimit : sum);
}
