// The 80-bit extended format in integer arithmetic: a sign, a 15-bit biased
// exponent and a 64-bit significand with its explicit integer bit, holding
// exactly the values of the x87 format (normals, denormals down to
// 2^-16445, zeros of both signs, infinities, NaNs).
//
// Every operation rounds once, to nearest with ties to even, as the x87 unit
// does under control word 0x037F (all exceptions masked, 64-bit precision),
// so the bits are the same on every processor and there is no floating-point
// environment to set, reset or leave dirty. Each operation ORs into `status`
// exactly the exception bits that unit sets in its status word for the
// instruction it stands for (fadd, fsub, fmul, fdiv; fstpl for ToDouble, fldl
// for FromDouble) on the same operands:
//
//   kInvalid     a rejected operand (below), a signalling NaN, inf - inf,
//                0 × inf, 0 / 0 and inf / inf;
//   kDenormal    a denormal or pseudo-denormal operand of Add, Sub, Mul or
//                Div when neither operand is a NaN or rejected and no
//                divisor is zero, and a denormal double given to FromDouble
//                (ToDouble never sets it);
//   kZeroDivide  a finite nonzero value divided by zero;
//   kOverflow    a result beyond the target's largest finite value once
//                rounded, with kInexact;
//   kUnderflow   an inexact result that is tiny after rounding: below the
//                smallest normal even when rounded to the target's precision
//                (64 bits; 53 for ToDouble) with an unbounded exponent;
//   kInexact     a result that is not the exact value.
//
//   Add(1, 2^-64)            -> 1, kInexact                 tie, to even
//   Add(x, -x)               -> +0                          an exact zero is positive
//   Mul(2^-16382, 2^-1)      -> 2^-16383                    an exact denormal: no flag
//   Mul(2^-16382 - 2^-16445, 1 + 2^-63)
//                            -> 2^-16382, kDenormal | kInexact
//                                                           rounded up to the smallest
//                                                           normal: not tiny
//   Mul(2^-16382, 1 - 2^-64) -> 2^-16382, kUnderflow | kInexact
//                                                           tiny after rounding to 64 bits
//   Mul(LDBL_MAX, 2)         -> +inf, kOverflow | kInexact  overflow judged after rounding
//   Div(1, 0)                -> +inf, kZeroDivide
//   Div(0, 0)                -> the indefinite NaN, kInvalid
//
// Operands the x87 unit rejects (unnormals, pseudo-infinities, pseudo-NaNs)
// give the indefinite NaN and kInvalid; pseudo-denormals count as denormals
// with the smallest normal exponent, as on the hardware.
#pragma once

#include <cstdint>
#include <utility>

namespace tablor {

struct Extended {
  std::uint64_t significand = 0;   // bit 63 is the integer bit
  std::uint16_t signExponent = 0;  // bit 15 is the sign, then the biased exponent

  friend constexpr bool operator==(const Extended&, const Extended&) = default;

  constexpr bool Negative() const { return (signExponent & 0x8000u) != 0; }
  constexpr unsigned ExponentField() const { return signExponent & 0x7FFFu; }
};

// The x87 status word's exception bits, used as the flags of an operation;
// kErrors are the three that control word 0x1332 leaves unmasked.
namespace flags {
inline constexpr unsigned kInvalid = 0x01;
inline constexpr unsigned kDenormal = 0x02;
inline constexpr unsigned kZeroDivide = 0x04;
inline constexpr unsigned kOverflow = 0x08;
inline constexpr unsigned kUnderflow = 0x10;
inline constexpr unsigned kInexact = 0x20;
inline constexpr unsigned kErrors = kInvalid | kZeroDivide | kOverflow;
}  // namespace flags

inline constexpr Extended kPositiveZero{0, 0x0000};
inline constexpr Extended kNegativeZero{0, 0x8000};
inline constexpr Extended kIndefinite{0xC000000000000000u, 0xFFFF};

// Operations that OR their flags into `status` and never throw (defined
// below: a short path for normal operands and results, inline, and the
// general one in Extended.cpp).
inline Extended Add(Extended a, Extended b, unsigned& status);
inline Extended Sub(Extended a, Extended b, unsigned& status);
inline Extended Mul(Extended a, Extended b, unsigned& status);
inline Extended Div(Extended a, Extended b, unsigned& status);
// The double's rounding: 53 bits, its denormals, beyond its range infinity
// and kOverflow. A NaN keeps its sign and its top 52 fraction bits, made
// quiet; a rejected operand gives the double's indefinite NaN.
double ToDouble(Extended x, unsigned& status);
// Exact; a signalling NaN is made quiet and flags kInvalid, a denormal
// flags kDenormal.
inline Extended FromDouble(double d, unsigned& status);

// Exact conversions.
inline Extended FromUInt64(std::uint64_t v);
inline Extended FromDouble(double d);  // its flags dropped
constexpr Extended Negate(Extended x) {
  return {x.significand, static_cast<std::uint16_t>(x.signExponent ^ 0x8000u)};
}

namespace detail {

__extension__ typedef unsigned __int128 UInt128;

Extended AddGeneral(Extended a, Extended b, bool subtract, unsigned& status);
Extended MulGeneral(Extended a, Extended b, unsigned& status);
Extended DivGeneral(Extended a, Extended b, unsigned& status);
Extended FromDoubleGeneral(double d, unsigned& status);

// A divisor with its top bit set and its reciprocal floor((2^128 - 1) / d)
// - 2^64, for dividing by it with multiplications.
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

constexpr bool IsNormal(Extended x) {
  return x.ExponentField() - 1u < 0x7FFEu && (x.significand >> 63) != 0;
}

// The 128 bits q:low (bit 63 of q set) × 2^(field − 16383 − 127) rounded to
// 64 bits, when the result is sure to stay normal: field from 1 to 0x7FFD,
// so that a carry out of the rounding cannot overflow. Otherwise false, and
// nothing is touched.
inline bool PackNormal(bool negative, int field, std::uint64_t q, std::uint64_t low, unsigned& status,
                       Extended& out) {
  if (field < 1 || field >= 0x7FFE) return false;
  constexpr std::uint64_t kHalf = 1ull << 63;
  if (low != 0) {
    status |= flags::kInexact;
    if (low > kHalf || (low == kHalf && (q & 1) != 0)) {
      if (++q == 0) {
        q = kHalf;
        ++field;
      }
    }
  }
  out = {q, static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(field))};
  return true;
}

// The same for m (bit 127 set) in one 128-bit integer.
inline bool PackNormal(bool negative, int field, UInt128 m, unsigned& status, Extended& out) {
  return PackNormal(negative, field, static_cast<std::uint64_t>(m >> 64), static_cast<std::uint64_t>(m), status,
                    out);
}

inline Extended AddNormal(const Extended x, const Extended y, bool subtract, unsigned& status) {
  if (IsNormal(x) && IsNormal(y)) {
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
    if (distance < 64) {
      // The smaller operand aligned as high:low, no bit lost.
      const std::uint64_t high = distance != 0 ? mb >> distance : mb;
      const std::uint64_t low = distance != 0 ? mb << (64 - distance) : 0;
      Extended out;
      if (sa == sb) {
        std::uint64_t q = ma + high;
        std::uint64_t rest = low;
        int field = static_cast<int>(ea);
        if (q < ma) {  // carry: one bit to the right, the lost bit kept as sticky
          rest = (rest >> 1) | (q << 63) | (rest & 1);
          q = (q >> 1) | (1ull << 63);
          ++field;
        }
        if (PackNormal(sa, field, q, rest, status, out)) return out;
      } else {
        std::uint64_t rest = 0 - low;
        std::uint64_t q = ma - high - (low != 0 ? 1 : 0);
        int field = static_cast<int>(ea);
        if (q == 0) {
          if (rest == 0) return {0, 0};  // x − x is +0 under rounding to nearest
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
        if (PackNormal(sa, field, q, rest, status, out)) return out;
      }
    }
  }
  return AddGeneral(x, y, subtract, status);
}

}  // namespace detail

inline Extended Add(Extended a, Extended b, unsigned& status) { return detail::AddNormal(a, b, false, status); }

inline Extended Sub(Extended a, Extended b, unsigned& status) { return detail::AddNormal(a, b, true, status); }

namespace detail {

// The product ma × mb × 2^(field − 16383 − 126) of two significands with
// their top bits set, rounded; false, with nothing touched, when it leaves
// the normal range.
[[gnu::always_inline]] inline bool PackProduct(bool negative, int field, std::uint64_t ma, std::uint64_t mb,
                                               unsigned& status, Extended& out) {
  UInt128 product = static_cast<UInt128>(ma) * mb;
  if ((product >> 127) != 0) {
    ++field;
  } else {
    product <<= 1;
  }
  return PackNormal(negative, field, product, status, out);
}

// Mul's short path, for operands known to be normal: false, with nothing
// touched, when the product leaves the normal range.
inline bool MulNormal(Extended a, Extended b, unsigned& status, Extended& out) {
  return PackProduct(a.Negative() != b.Negative(), static_cast<int>(a.ExponentField() + b.ExponentField()) - 16383,
                     a.significand, b.significand, status, out);
}

}  // namespace detail

inline Extended Mul(Extended a, Extended b, unsigned& status) {
  Extended out;
  if (detail::IsNormal(a) && detail::IsNormal(b) && detail::MulNormal(a, b, status, out)) return out;
  return detail::MulGeneral(a, b, status);
}

inline Extended Div(Extended a, Extended b, unsigned& status) {
  if (detail::IsNormal(a) && detail::IsNormal(b)) {
    // 64 quotient bits with the top one set; the remainder against half the
    // divisor gives the rounding.
    const std::uint64_t d = b.significand;
    int field = static_cast<int>(a.ExponentField()) - static_cast<int>(b.ExponentField()) + 16383;
    detail::UInt128 n = static_cast<detail::UInt128>(a.significand) << 64;
    if (a.significand < d) {
      --field;
    } else {
      n >>= 1;
    }
    const std::uint64_t q = static_cast<std::uint64_t>(n / d);
    const std::uint64_t r = static_cast<std::uint64_t>(n) - q * d;
    // The rounding as PackNormal sees it: the remainder as a 64-bit fraction
    // would be exact only for r == 0 or 2r == d, so compare instead.
    std::uint64_t low = 0;
    if (r != 0) low = r > d - r ? ~0ull : r == d - r ? 1ull << 63 : 1;
    Extended out;
    if (detail::PackNormal(a.Negative() != b.Negative(), field,
                           static_cast<detail::UInt128>(q) << 64 | low, status, out)) {
      return out;
    }
  }
  return detail::DivGeneral(a, b, status);
}

namespace detail {

// Div(a, b, status)'s short path for normal operands, where the reciprocal
// of b's significand is known: the same quotient and remainder, so the same
// bits, without a division; false, with nothing touched, when the quotient
// leaves the normal range.
inline bool DivNormal(Extended a, Extended b, const NormalizedDivisor& by, unsigned& status, Extended& out) {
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
  std::uint64_t rest = 0;
  if (r != 0) rest = r > by.d - r ? ~0ull : r == by.d - r ? 1ull << 63 : 1;
  return PackNormal(a.Negative() != b.Negative(), field, q, rest, status, out);
}

inline Extended DivByNormalized(Extended a, Extended b, const NormalizedDivisor& by, unsigned& status) {
  Extended out;
  if (IsNormal(a) && IsNormal(b) && DivNormal(a, b, by, status, out)) return out;
  return Div(a, b, status);
}

// A normal x from 1 to below 2^64 rounded to an integer, to nearest with ties
// to even, as frndint rounds it; kInexact when it was not one (FormatNumber's
// steps 3 and 5, for values it knows to lie in that range).
inline std::uint64_t NearestInteger(Extended x, unsigned& status) {
  const unsigned shift = 16383 + 63 - x.ExponentField();
  if (shift == 0) return x.significand;
  std::uint64_t q = x.significand >> shift;
  const std::uint64_t rest = x.significand << (64 - shift);
  constexpr std::uint64_t kHalf = 1ull << 63;
  if (rest != 0) {
    status |= flags::kInexact;
    if (rest > kHalf || (rest == kHalf && (q & 1) != 0)) ++q;
  }
  return q;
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
  out = {(1ull << 63) | (bits << 11), static_cast<int>(field) - 1023 + 16383, (bits >> 63) != 0};
  return true;
}

}  // namespace detail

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

// The 10 bytes of the x87 memory layout (significand little-endian, then
// sign and exponent little-endian), on every byte order.
Extended FromX87Bytes(const unsigned char* bytes);
void ToX87Bytes(Extended x, unsigned char* bytes);

// Operations that raise the error of their first flag: EInvalidOp, then
// EZeroDivide, then EOverflow. Denormal, underflow and inexact stay silent,
// as they do on the unit under control word 0x1332.
[[noreturn]] void RaiseFromFlags(unsigned status);
inline void CheckFlags(unsigned status) {
  if ((status & flags::kErrors) != 0) RaiseFromFlags(status);
}

namespace detail {
template <Extended (*Operation)(Extended, Extended, unsigned&)>
inline Extended Checked(Extended a, Extended b) {
  unsigned status = 0;
  const Extended r = Operation(a, b, status);
  CheckFlags(status);
  return r;
}
}  // namespace detail

inline Extended CheckedAdd(Extended a, Extended b) { return detail::Checked<Add>(a, b); }
inline Extended CheckedSub(Extended a, Extended b) { return detail::Checked<Sub>(a, b); }
inline Extended CheckedMul(Extended a, Extended b) { return detail::Checked<Mul>(a, b); }
inline Extended CheckedDiv(Extended a, Extended b) { return detail::Checked<Div>(a, b); }

// Rounds to double; beyond the double range raises EOverflow, below it gives a
// denormal or zero silently.
inline double ToDoubleChecked(Extended x) {
  unsigned status = 0;
  const double d = ToDouble(x, status);
  CheckFlags(status);
  return d;
}

}  // namespace tablor
