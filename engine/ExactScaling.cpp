#include "engine/ExactScaling.h"

#include <array>
#include <bit>

namespace tablor::detail {
namespace {

__extension__ typedef unsigned __int128 UInt128;

// 5^k for k = 0 to 27: with 10^k = 5^k × 2^k, the table entries up to 10^27.
constexpr std::uint64_t kPowersOfFive[28] = {
    1u, 5u, 25u, 125u, 625u, 3125u, 15625u, 78125u, 390625u, 1953125u,  // 5^0
    9765625u, 48828125u, 244140625u, 1220703125u, 6103515625u, 30517578125u,  // 5^10
    152587890625u, 762939453125u, 3814697265625u, 19073486328125u,
    95367431640625u, 476837158203125u, 2384185791015625u, 11920928955078125u,  // 5^20
    59604644775390625u, 298023223876953125u, 1490116119384765625u, 7450580596923828125u};

// 5^k shifted until its top bit is set, and its reciprocal
// floor((2^128 - 1) / d) - 2^64, for dividing by it with multiplications.
struct NormalizedDivisor {
  std::uint64_t d;
  std::uint64_t reciprocal;
};

constexpr NormalizedDivisor Normalize(std::uint64_t divisor) {
  const int shift = std::countl_zero(divisor);
  const std::uint64_t d = divisor << shift;
  return {d, static_cast<std::uint64_t>(~static_cast<UInt128>(0) / d)};
}

constexpr auto kFiveDivisors = [] {
  std::array<NormalizedDivisor, 28> table{};
  for (int k = 0; k < 28; ++k) table[k] = Normalize(kPowersOfFive[k]);
  return table;
}();

// floor((high × 2^64 + low) / d) and the remainder, for a normalised d and
// high < d (Möller and Granlund's division by an invariant integer).
std::uint64_t DivideByNormalized(std::uint64_t high, std::uint64_t low, const NormalizedDivisor& by,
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

}  // namespace

// v / 5^k × 2^-k. With both operands normalised the quotient has 63 or 64
// bits, and the remainder decides the rounding. No result can leave the
// normal range: it lies between 10^-27 and 2^64.
Extended ExactQuotient(std::uint64_t v, int k, bool negative) {
  const NormalizedDivisor& by = kFiveDivisors[k];
  const int zeros = std::countl_zero(v);
  const std::uint64_t n = v << zeros;  // top bit set
  const int shift = std::countl_zero(kPowersOfFive[k]);
  // (n × 2^63) / (5^k × 2^shift)
  std::uint64_t rem;
  std::uint64_t q = DivideByNormalized(n >> 1, n << 63, by, rem);
  int exponent = shift - zeros - k;
  if ((q >> 63) == 0) {  // one more bit of the quotient
    const bool bit = rem >= by.d - rem;
    q = q << 1 | (bit ? 1 : 0);
    rem = bit ? rem - (by.d - rem) : rem << 1;
    --exponent;
  }
  // The fraction rem / d against one half.
  if (rem > by.d - rem || (rem == by.d - rem && (q & 1))) {
    if (++q == 0) {
      q = 1ull << 63;
      ++exponent;
    }
  }
  return {q, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (16383 + exponent))};
}

}  // namespace tablor::detail
