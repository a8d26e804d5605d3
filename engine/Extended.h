// The 80-bit extended format in integer arithmetic: a sign, a 15-bit biased
// exponent and a 64-bit significand with its explicit integer bit, holding
// exactly the values of the x87 format (normals, denormals down to
// 2^-16445, zeros of both signs, infinities, NaNs).
//
// Every operation rounds once to 64 bits, to nearest with ties to even, as
// the x87 unit does under control word 0x037F (all exceptions masked), and
// reports what that unit would flag in `flags` (x87 status word bits). So the
// bits are the same on every processor and there is no floating-point
// environment to set, reset or leave dirty.
//
//   Add(1, 2^-64)            -> 1                 tie, to even
//   Add(x, -x)               -> +0                an exact zero is positive
//   Mul(2^-16382, 2^-1)      -> 2^-16383          a denormal, silently
//   Mul(LDBL_MAX, 2)         -> +inf, kOverflow   overflow judged after rounding
//   Div(1, 0)                -> +inf, kZeroDivide
//   Div(0, 0)                -> the indefinite NaN, kInvalid
//
// Operands the x87 unit rejects (unnormals, pseudo-infinities, pseudo-NaNs)
// give the indefinite NaN and kInvalid; pseudo-denormals count as denormals
// with the smallest normal exponent, as on the hardware.
#pragma once

#include <cstdint>

namespace tablor {

struct Extended {
  std::uint64_t significand = 0;   // bit 63 is the integer bit
  std::uint16_t signExponent = 0;  // bit 15 is the sign, then the biased exponent

  friend constexpr bool operator==(const Extended&, const Extended&) = default;

  constexpr bool Negative() const { return (signExponent & 0x8000u) != 0; }
  constexpr unsigned ExponentField() const { return signExponent & 0x7FFFu; }
};

// The x87 status word's exception bits, used as the flags of an operation.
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

// Operations that OR their flags into `status` and never throw.
Extended Add(Extended a, Extended b, unsigned& status);
Extended Sub(Extended a, Extended b, unsigned& status);
Extended Mul(Extended a, Extended b, unsigned& status);
Extended Div(Extended a, Extended b, unsigned& status);
// To the nearest integer, ties to even; the sign stays (-0.3 -> -0).
Extended RoundToInteger(Extended x, unsigned& status);
// Rounded to nearest, ties to even; beyond the int64 range, a NaN or an
// infinity give INT64_MIN and kInvalid.
std::int64_t ToInt64(Extended x, unsigned& status);
// The double's rounding: 53 bits, its denormals, beyond its range infinity
// and kOverflow.
double ToDouble(Extended x, unsigned& status);
// Exact; a signalling NaN is made quiet and flags kInvalid.
Extended FromDouble(double d, unsigned& status);

// Exact conversions.
Extended FromUInt64(std::uint64_t v);
Extended FromDouble(double d);  // for finite doubles and quiet NaNs
constexpr Extended Negate(Extended x) {
  return {x.significand, static_cast<std::uint16_t>(x.signExponent ^ 0x8000u)};
}

// The 10 bytes of the x87 memory layout (significand little-endian, then
// sign and exponent little-endian), on every byte order.
Extended FromX87Bytes(const unsigned char* bytes);
void ToX87Bytes(Extended x, unsigned char* bytes);

// Operations that raise the error of their first flag: EInvalidOp, then
// EZeroDivide, then EOverflow. Underflow and inexact stay silent.
[[noreturn]] void RaiseFromFlags(unsigned status);
inline void CheckFlags(unsigned status) {
  if ((status & flags::kErrors) != 0) RaiseFromFlags(status);
}

inline Extended CheckedAdd(Extended a, Extended b) {
  unsigned status = 0;
  const Extended r = Add(a, b, status);
  CheckFlags(status);
  return r;
}

inline Extended CheckedSub(Extended a, Extended b) {
  unsigned status = 0;
  const Extended r = Sub(a, b, status);
  CheckFlags(status);
  return r;
}

inline Extended CheckedMul(Extended a, Extended b) {
  unsigned status = 0;
  const Extended r = Mul(a, b, status);
  CheckFlags(status);
  return r;
}

inline Extended CheckedDiv(Extended a, Extended b) {
  unsigned status = 0;
  const Extended r = Div(a, b, status);
  CheckFlags(status);
  return r;
}

// Rounds to double; beyond the double range raises EOverflow, below it gives a
// denormal or zero silently.
inline double ToDoubleChecked(Extended x) {
  unsigned status = 0;
  const double d = ToDouble(x, status);
  CheckFlags(status);
  return d;
}

}  // namespace tablor
