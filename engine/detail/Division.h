// Division of 128 bits by a 64-bit divisor whose reciprocal is known
// (internal): two multiplications instead of a division, the same quotient
// and remainder.
#pragma once

// Reached through engine/Extended.h.
#include <cstdint>

#include "engine/detail/Rounding.h"

namespace tablor::detail {

// A divisor with its top bit set and its reciprocal floor((2^128 - 1) / d)
// - 2^64.
struct NormalizedDivisor {
  std::uint64_t d;
  std::uint64_t reciprocal;
};

constexpr NormalizedDivisor Normalize(std::uint64_t divisor) {
  const int shift = __builtin_clzll(divisor);
  const std::uint64_t d = divisor << shift;
  return {d, static_cast<std::uint64_t>(~static_cast<UInt128>(0) / d)};
}

// floor((high × 2^64 + low) / d) and the remainder, for a normalised d and
// high < d (Möller and Granlund's division by an invariant integer).
inline std::uint64_t DivideByNormalized(std::uint64_t high, std::uint64_t low, const NormalizedDivisor& by,
                                        std::uint64_t& remainder) {
  UInt128 q = static_cast<UInt128>(by.reciprocal) * high;
  q += (static_cast<UInt128>(high + 1) << 64) | low;
  auto q1 = static_cast<std::uint64_t>(q >> 64);
  std::uint64_t r = low - q1 * by.d;
  if (r > static_cast<std::uint64_t>(q)) {
    --q1;
    r += by.d;
  }
  if (r >= by.d) {
    ++q1;
    r -= by.d;
  }
  remainder = r;
  return q1;
}

}  // namespace tablor::detail
