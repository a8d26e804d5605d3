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

// ScaleByPowerOfTen's steps for a normal v and |s| < 512, inline for the
// formatting of every result: the same bits, or false, with `out` untouched,
// when a step leaves the normal range.
inline bool ScaleNormal(Extended v, int s, unsigned& status, Extended& out) {
  if (s >= 0) {
    if (s >= 512 || !MulNormal(v, kLowPowers[s % 32], status, v)) return false;
    if (s >= 32 && !MulNormal(v, kMiddlePowers[s / 32 - 1], status, v)) return false;
  } else {
    const int a = -s;
    if (a >= 512 || !DivNormal(v, kLowPowers[a % 32], kLowReciprocals[a % 32], status, v)) return false;
    if (a >= 32 && !DivNormal(v, kMiddlePowers[a / 32 - 1], kMiddleReciprocals[a / 32 - 1], status, v)) return false;
  }
  out = v;
  return true;
}

}  // namespace detail
}  // namespace tablor
