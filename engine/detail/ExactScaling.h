// Division of an integer by an exact power of ten in integers alone
// (internal), inline: it is ParseNumber's short path for most texts.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/Extended.h"

namespace tablor::detail {

// 5^k for k = 0 to 27: with 10^k = 5^k × 2^k, the table entries up to 10^27.
inline constexpr std::uint64_t kPowersOfFive[28] = {
    1u, 5u, 25u, 125u, 625u, 3125u, 15625u, 78125u, 390625u, 1953125u,  // 5^0
    9765625u, 48828125u, 244140625u, 1220703125u, 6103515625u, 30517578125u,  // 5^10
    152587890625u, 762939453125u, 3814697265625u, 19073486328125u,
    95367431640625u, 476837158203125u, 2384185791015625u, 11920928955078125u,  // 5^20
    59604644775390625u, 298023223876953125u, 1490116119384765625u, 7450580596923828125u};

// 5^k normalised, with the shift that normalised it.
struct FiveDivisor {
  NormalizedDivisor by;
  int shift;
};

inline constexpr auto kFiveDivisors = [] {
  std::array<FiveDivisor, 28> table{};
  for (int k = 0; k < 28; ++k) table[k] = {Normalize(kPowersOfFive[k]), std::countl_zero(kPowersOfFive[k])};
  return table;
}();

// v / 10^k for 1 <= k <= 27 and v != 0, rounded once to 64 bits, ties to
// even: the same bits as Div(FromUInt64(v), kLowPowers[k]), since 10^k is
// exact in that table, but with multiplications by a reciprocal instead of a
// division. It is computed as v / 5^k × 2^-k: with both operands normalised
// the quotient is taken with 64 bits, and the remainder decides the
// rounding. No result can leave the normal range: it lies between 10^-27
// and 2^64.
inline Extended ExactQuotient(std::uint64_t v, int k, bool negative) {
  const NormalizedDivisor& by = kFiveDivisors[k].by;
  const int zeros = __builtin_clzll(v);  // v != 0
  const std::uint64_t n = v << zeros;    // top bit set
  const int shift = kFiveDivisors[k].shift;
  // (n × 2^63) / (5^k × 2^shift) when n is at least the divisor, else
  // (n × 2^64) / (5^k × 2^shift): either way 64 quotient bits, the top one set.
  const bool atLeast = n >= by.d;
  // The exponent before the division, so that fewer values stay live across it.
  const int field = 16383 + shift - zeros - k - (atLeast ? 0 : 1);
  if (field < 16383 - 91 || field > 16383 + 63) __builtin_unreachable();  // the range check folds away
  std::uint64_t rem;
  const std::uint64_t q = DivideByNormalized(atLeast ? n >> 1 : n, atLeast ? n << 63 : 0, by, rem);
  unsigned inexact = 0;  // ParseNumber's rounding is silent
  return RoundToExtended(negative, field, q, FractionOfRemainder(rem, by.d), inexact);
}

}  // namespace tablor::detail
