// The rounding of the extended operations (internal): one rule, round to
// nearest with ties to even, and one routine per target width built on it,
// RoundToExtended (64-bit significand) and RoundToDouble (53 bits), each
// with its exact flags. Every operation and conversion rounds through them,
// its short path and its general path alike.
#pragma once

// Reached through engine/Extended.h, whose types it uses.
#include <cstdint>

namespace tablor::detail {

__extension__ typedef unsigned __int128 UInt128;

inline constexpr std::uint64_t kIntegerBit = 1ull << 63;

// The rule: q + fraction / 2^64 to an integer, to nearest with ties to even,
// kInexact when fraction is not zero. A carry out of q wraps to 0. The
// fraction may stand in for the exact one if it has the same top bit and its
// other bits are zero exactly when the exact one's are (FractionOfRemainder
// gives such a fraction): it then rounds the same here and wherever the value
// is cut further, below the normal range.
[[gnu::always_inline]] inline std::uint64_t RoundHalfEven(std::uint64_t q, std::uint64_t fraction,
                                                          unsigned& status) {
  constexpr std::uint64_t kHalf = 1ull << 63;
  if (fraction != 0) {
    status |= flags::kInexact;
    if (fraction > kHalf || (fraction == kHalf && (q & 1) != 0)) ++q;
  }
  return q;
}

// The remainder r of a division by d (0 <= r < d) as a fraction that rounds
// as r / d does: zero, below one half, one half, or above it.
[[gnu::always_inline]] inline std::uint64_t FractionOfRemainder(std::uint64_t r, std::uint64_t d) {
  return r > d - r ? ~0ull : r == d - r ? 1ull << 63 : r != 0 ? 1 : 0;
}

// An extended encoding and the flags its rounding raised, small enough to
// come back in two registers.
struct RoundedExtended {
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::uint16_t flags;
};

// RoundToExtended's results below the normal range (denormals, zero) and at
// its top end (a carry into the largest exponent, infinity); out of line.
// The flags come back with the value rather than through a reference, so
// that no caller's local has its address taken on the inline path.
RoundedExtended RoundToExtendedOutsideNormal(bool negative, int field, std::uint64_t q, std::uint64_t fraction);

// (q + fraction / 2^64) × 2^(field − 16383 − 63), q with its top bit set,
// rounded once to the extended format and encoded: denormals and zero
// below the normal range, infinity beyond it. Flags: kInexact; kUnderflow
// for an inexact result that is tiny after rounding (below the smallest
// normal even when rounded to 64 bits with an unbounded exponent);
// kOverflow with kInexact beyond the largest finite value once rounded.
// Inline for the normal results, where a carry out of the rounding cannot
// overflow.
[[gnu::always_inline]] inline Extended RoundToExtended(bool negative, int field, std::uint64_t q,
                                                       std::uint64_t fraction, unsigned& status) {
  if (field < 1 || field >= 0x7FFE) [[unlikely]] {
    const RoundedExtended r = RoundToExtendedOutsideNormal(negative, field, q, fraction);
    status |= r.flags;
    return {r.significand, r.signExponent};
  }
  if (q < kIntegerBit) __builtin_unreachable();  // so a carry is the only way to 0
  q = RoundHalfEven(q, fraction, status);
  if (q == 0) {  // carried out of 64 bits
    q = kIntegerBit;
    ++field;
  }
  return {q, static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(field))};
}

// The same for m (bit 127 set) × 2^(field − 16383 − 127), `sticky` standing
// for nonzero bits below m.
[[gnu::always_inline]] inline Extended RoundToExtended(bool negative, int field, UInt128 m, bool sticky,
                                                       unsigned& status) {
  return RoundToExtended(negative, field, static_cast<std::uint64_t>(m >> 64),
                         static_cast<std::uint64_t>(m) | (sticky ? 1 : 0), status);
}

// significand (top bit set) × 2^(exponent − 63) rounded once to a double:
// its denormals and zero below its normal range, infinity and kOverflow
// beyond it, the flags as for RoundToExtended at 53 bits.
double RoundToDouble(bool negative, int exponent, std::uint64_t significand, unsigned& status);

// A normal x from 1 to below 2^64 rounded to an integer by the rule, as
// frndint rounds it; kInexact when it was not one.
inline std::uint64_t NearestInteger(Extended x, unsigned& status) {
  const unsigned shift = 16383 + 63 - x.ExponentField();
  if (shift == 0) return x.significand;
  return RoundHalfEven(x.significand >> shift, x.significand << (64 - shift), status);
}

}  // namespace tablor::detail
