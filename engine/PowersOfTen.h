// Scaling by powers of ten through three tables of extended values, each entry
// the one nearest to its power of ten (exact up to 10^27).
#pragma once

#include <array>

#include "engine/Extended.h"

namespace tablor {

// v × 10^s (or v / 10^-s) by at most three table steps, each rounded to
// extended; their flags are ORed into `status`. For s <= -5120 the result is
// zero.
Extended ScaleByPowerOfTen(Extended v, int s, unsigned& status);

namespace detail {

extern const std::array<Extended, 32> kLowPowers;     // 10^0 .. 10^31
extern const std::array<Extended, 15> kMiddlePowers;  // 10^32 .. 10^480, step 32
extern const std::array<Extended, 9> kHighPowers;     // 10^512 .. 10^4608, step 512
// The reciprocals of their significands: dividing by an entry then costs two
// multiplications instead of a division, with the same quotient.
extern const std::array<NormalizedDivisor, 32> kLowReciprocals;
extern const std::array<NormalizedDivisor, 15> kMiddleReciprocals;

}  // namespace detail
}  // namespace tablor
