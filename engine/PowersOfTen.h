// Scaling by powers of ten through three tables of extended values, each entry
// the one nearest to its power of ten (exact up to 10^27).
#pragma once

#include <array>

namespace tablor {

// v × 10^s (or v / 10^-s) by at most three table steps, each rounded to
// extended under the control word in force. For s ≤ -5120 the result is zero.
long double ScaleByPowerOfTen(long double v, int s);

namespace detail {

extern const std::array<long double, 32> kLowPowers;     // 10^0 .. 10^31
extern const std::array<long double, 15> kMiddlePowers;  // 10^32 .. 10^480, step 32
extern const std::array<long double, 9> kHighPowers;     // 10^512 .. 10^4608, step 512

}  // namespace detail
}  // namespace tablor
