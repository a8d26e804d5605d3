// The inline operations of Extended.h and their short paths (internal):
// normal operands whose result the rounding takes at once; everything else
// goes to the general paths in Extended.cpp.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/Extended.h"
#include "engine/detail/Division.h"
#include "engine/detail/Rounding.h"

namespace tablor {
namespace detail {

Extended AddGeneral(Extended a, Extended b, bool subtract, unsigned& status);
Extended MulGeneral(Extended a, Extended b, unsigned& status);
Extended DivGeneral(Extended a, Extended b, unsigned& status);
Extended FromDoubleGeneral(double d, unsigned& status);

constexpr bool IsNormal(Extended x) {
  return x.ExponentField() - 1u < 0x7FFEu && (x.significand >> 63) != 0;
}

// Tells the optimiser that a value known to lie within 2^±2048 of one does:
// the product or quotient of two such values is normal, so that the tests of
// its rounding for results outside the normal range fold away.
[[gnu::always_inline]] inline Extended WellInsideRange(Extended x) {
  if (x.ExponentField() - (16383u - 2048u) > 4096u) __builtin_unreachable();
  return x;
}

// The sum or difference of two normal operands less than 64 binades apart,
// exact in 128 bits and then rounded; any other pair takes the general path.
inline Extended AddNormal(const Extended x, const Extended y, bool subtract, unsigned& status) {
  if (!IsNormal(x) || !IsNormal(y)) return AddGeneral(x, y, subtract, status);
  // The larger magnitude first.
  unsigned ea = x.ExponentField();
  unsigned eb = y.ExponentField();
  std::uint64_t ma = x.significand;
  std::uint64_t mb = y.significand;
  bool sa = x.Negative();
  bool sb = y.Negative() != subtract;
  if (eb > ea || (eb == ea && mb > ma)) {
    std::swap(ea, eb);
    std::swap(ma, mb);
    std::swap(sa, sb);
  }
  const unsigned distance = ea - eb;
  if (distance >= 64) return AddGeneral(x, y, subtract, status);
  // The smaller operand aligned as high:low, no bit lost.
  const std::uint64_t high = distance != 0 ? mb >> distance : mb;
  const std::uint64_t low = distance != 0 ? mb << (64 - distance) : 0;
  int field = static_cast<int>(ea);
  if (sa == sb) {
    std::uint64_t q = ma + high;
    std::uint64_t rest = low;
    if (q < ma) {  // carry: one bit to the right, the lost bit kept as sticky
      rest = (rest >> 1) | (q << 63) | (rest & 1);
      q = (q >> 1) | kIntegerBit;
      ++field;
    }
    return RoundToExtended(sa, field, q, rest, status);
  }
  std::uint64_t rest = 0 - low;
  std::uint64_t q = ma - high - (low != 0 ? 1 : 0);
  if (q == 0) {
    if (rest == 0) return kPositiveZero;  // x − x is +0 under rounding to nearest
    q = rest;
    rest = 0;
    field -= 64;
  }
  const int zeros = __builtin_clzll(q);
  if (zeros != 0) {
    q = q << zeros | rest >> (64 - zeros);
    rest <<= zeros;
    field -= zeros;
  }
  return RoundToExtended(sa, field, q, rest, status);
}

// The product ma × mb × 2^(field − 16383 − 126) of two significands with
// their top bits set, rounded.
[[gnu::always_inline]] inline Extended RoundProduct(bool negative, int field, std::uint64_t ma, std::uint64_t mb,
                                                    unsigned& status) {
  UInt128 product = static_cast<UInt128>(ma) * mb;
  if ((product >> 127) != 0) {
    ++field;
  } else {
    product <<= 1;
  }
  return RoundToExtended(negative, field, product, false, status);
}

// Mul for operands known to be normal.
inline Extended MulNormal(Extended a, Extended b, unsigned& status) {
  return RoundProduct(a.Negative() != b.Negative(), static_cast<int>(a.ExponentField() + b.ExponentField()) - 16383,
                      a.significand, b.significand, status);
}

// The quotient (ma / mb) × 2^(field − 16383) of two significands with their
// top bits set, rounded: 64 quotient bits with the top one set, and the
// remainder against the divisor for the rest.
[[gnu::always_inline]] inline Extended RoundQuotient(bool negative, int field, std::uint64_t ma, std::uint64_t mb,
                                                     unsigned& status) {
  UInt128 n = static_cast<UInt128>(ma) << 64;
  if (ma < mb) {
    --field;
  } else {
    n >>= 1;
  }
  const auto q = static_cast<std::uint64_t>(n / mb);
  const std::uint64_t r = static_cast<std::uint64_t>(n) - q * mb;
  return RoundToExtended(negative, field, q, FractionOfRemainder(r, mb), status);
}

// Div for normal operands where the reciprocal of b's significand is known:
// the same quotient and remainder as RoundQuotient, so the same bits,
// without a division.
inline Extended DivNormal(Extended a, Extended b, const NormalizedDivisor& by, unsigned& status) {
  int field = static_cast<int>(a.ExponentField()) - static_cast<int>(b.ExponentField()) + 16383;
  std::uint64_t high = a.significand;
  std::uint64_t low = 0;
  if (a.significand < by.d) {
    --field;
  } else {
    low = high << 63;
    high >>= 1;
  }
  std::uint64_t r;
  const std::uint64_t q = DivideByNormalized(high, low, by, r);
  return RoundToExtended(a.Negative() != b.Negative(), field, q, FractionOfRemainder(r, by.d), status);
}

inline Extended DivByNormalized(Extended a, Extended b, const NormalizedDivisor& by, unsigned& status) {
  if (IsNormal(a) && IsNormal(b)) return DivNormal(a, b, by, status);
  return DivGeneral(a, b, status);
}

// A double's parts as the extended format holds them.
struct DoubleParts {
  std::uint64_t significand = 0;  // with its integer bit
  int field = 0;                  // the biased exponent
  bool negative = false;
};

// FromDouble's short path: the parts of a normal double, whose extended
// value is normal. False, with nothing touched, for any other double.
inline bool SplitNormalDouble(double d, DoubleParts& out) {
  const auto bits = __builtin_bit_cast(std::uint64_t, d);
  const unsigned field = static_cast<unsigned>(bits >> 52) & 0x7FF;
  if (field - 1u >= 0x7FEu) return false;
  out = {kIntegerBit | (bits << 11), static_cast<int>(field) - 1023 + 16383, (bits >> 63) != 0};
  return true;
}

template <Extended (*Operation)(Extended, Extended, unsigned&)>
inline Extended Checked(Extended a, Extended b) {
  unsigned status = 0;
  const Extended r = Operation(a, b, status);
  CheckFlags(status);
  return r;
}

}  // namespace detail

inline Extended Add(Extended a, Extended b, unsigned& status) { return detail::AddNormal(a, b, false, status); }

inline Extended Sub(Extended a, Extended b, unsigned& status) { return detail::AddNormal(a, b, true, status); }

inline Extended Mul(Extended a, Extended b, unsigned& status) {
  if (detail::IsNormal(a) && detail::IsNormal(b)) return detail::MulNormal(a, b, status);
  return detail::MulGeneral(a, b, status);
}

inline Extended Div(Extended a, Extended b, unsigned& status) {
  if (detail::IsNormal(a) && detail::IsNormal(b)) {
    return detail::RoundQuotient(a.Negative() != b.Negative(),
                                 static_cast<int>(a.ExponentField()) - static_cast<int>(b.ExponentField()) + 16383,
                                 a.significand, b.significand, status);
  }
  return detail::DivGeneral(a, b, status);
}

inline Extended FromDouble(double d, unsigned& status) {
  detail::DoubleParts parts;
  if (detail::SplitNormalDouble(d, parts)) {
    return {parts.significand, static_cast<std::uint16_t>((parts.negative ? 0x8000u : 0u) | parts.field)};
  }
  return detail::FromDoubleGeneral(d, status);
}

inline Extended FromDouble(double d) {
  unsigned ignored = 0;
  return FromDouble(d, ignored);
}

inline Extended FromUInt64(std::uint64_t v) {
  if (v == 0) return kPositiveZero;
  const int zeros = __builtin_clzll(v);
  return {v << zeros, static_cast<std::uint16_t>(16383 + 63 - zeros)};
}

constexpr Extended Negate(Extended x) {
  return {x.significand, static_cast<std::uint16_t>(x.signExponent ^ 0x8000u)};
}

inline void CheckFlags(unsigned status) {
  if ((status & flags::kErrors) != 0) RaiseFromFlags(status);
}

inline Extended CheckedAdd(Extended a, Extended b) { return detail::Checked<Add>(a, b); }
inline Extended CheckedSub(Extended a, Extended b) { return detail::Checked<Sub>(a, b); }
inline Extended CheckedMul(Extended a, Extended b) { return detail::Checked<Mul>(a, b); }
inline Extended CheckedDiv(Extended a, Extended b) { return detail::Checked<Div>(a, b); }

inline double ToDoubleChecked(Extended x) {
  unsigned status = 0;
  const double d = ToDouble(x, status);
  CheckFlags(status);
  return d;
}

}  // namespace tablor
