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

// Operations that OR their flags into `status` and never throw: a short
// path for normal operands and results, inline, and the general one in
// Extended.cpp.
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
constexpr Extended Negate(Extended x);

// The 10 bytes of the x87 memory layout (significand little-endian, then
// sign and exponent little-endian), on every byte order.
Extended FromX87Bytes(const unsigned char* bytes);
void ToX87Bytes(Extended x, unsigned char* bytes);

// Operations that raise the error of their first flag: EInvalidOp, then
// EZeroDivide, then EOverflow. Denormal, underflow and inexact stay silent,
// as they do on the unit under control word 0x1332.
[[noreturn]] void RaiseFromFlags(unsigned status);
inline void CheckFlags(unsigned status);
inline Extended CheckedAdd(Extended a, Extended b);
inline Extended CheckedSub(Extended a, Extended b);
inline Extended CheckedMul(Extended a, Extended b);
inline Extended CheckedDiv(Extended a, Extended b);
// Rounds to double; beyond the double range raises EOverflow, below it gives a
// denormal or zero silently.
inline double ToDoubleChecked(Extended x);

}  // namespace tablor

// The inline operations' definitions and their short paths.
#include "engine/detail/ExtendedInline.h"
