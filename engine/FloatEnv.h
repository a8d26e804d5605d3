// The floating-point environment all computation runs in: the x87 unit with a
// 64-bit significand and rounding to nearest, ties to even.
//
// Invalid operation, division by zero and overflow are errors. They are not
// trapped by the hardware (a trap arrives at a later x87 instruction, possibly
// inside a library); instead every step whose failure the user can see runs
// through one of the checked helpers below, which clear any pending error
// flag, perform the step and raise EInvalidOp, EZeroDivide or EOverflow before the
// result reaches the caller. Underflow, denormal operands and inexact results
// stay silent.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/Errors.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

namespace tablor {

// All exceptions masked, 64-bit significand, round to nearest.
inline constexpr std::uint16_t kControlWord = 0x037F;

// Full reset of the unit (flags cleared, register stack emptied), the control
// word reloaded, and the SSE flags cleared too. Called at start-up and before
// an error is shown, so the next handler computes normally.
void ResetFloatingPoint();

namespace detail {

inline constexpr std::uint16_t kInvalidFlag = 0x01;
inline constexpr std::uint16_t kZeroDivideFlag = 0x04;
inline constexpr std::uint16_t kOverflowFlag = 0x08;
inline constexpr std::uint16_t kErrorFlags =
    kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

// The asm statements are volatile, so the compiler keeps them in program
// order; the empty ones pin a value into a register at that point. Together
// they stop g++ and clang from moving an operation past its flag test, which
// they otherwise do at -O2 even with -frounding-math.
inline void ClearStatus() { asm volatile("fnclex"); }

inline std::uint16_t ReadStatus() {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status));
  return status;
}

inline std::uint16_t ReadControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void LoadControlWord(std::uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word));
}

template <typename T>
inline void Pin(T& value) {
  if constexpr (sizeof(T) > sizeof(double)) {
    asm volatile("" : "+t"(value));
  } else {
    asm volatile("" : "+x"(value));
  }
}

// Before a checked step: clears the flags only when an error flag is
// pending. The inexact flag stays set, because raising it anew after a clear
// costs some processors tens of nanoseconds per step.
inline void ClearErrorFlags() {
  if (ReadStatus() & kErrorFlags) ClearStatus();
}

[[noreturn]] void RaiseFromStatus(std::uint16_t status);

inline void CheckStatus() {
  const std::uint16_t status = ReadStatus();
  if (status & kErrorFlags) RaiseFromStatus(status);
}

}  // namespace detail

namespace detail {

// One extended step, pinned between its flag clear and its flag test.
template <typename Step>
inline long double Checked(long double a, long double b, Step step) {
  ClearErrorFlags();
  Pin(a);
  Pin(b);
  long double r = step(a, b);
  Pin(r);
  CheckStatus();
  return r;
}

}  // namespace detail

inline long double CheckedAdd(long double a, long double b) {
  return detail::Checked(a, b, [](long double x, long double y) { return x + y; });
}

inline long double CheckedSub(long double a, long double b) {
  return detail::Checked(a, b, [](long double x, long double y) { return x - y; });
}

inline long double CheckedMul(long double a, long double b) {
  return detail::Checked(a, b, [](long double x, long double y) { return x * y; });
}

inline long double CheckedDiv(long double a, long double b) {
  return detail::Checked(a, b, [](long double x, long double y) { return x / y; });
}

// Rounds to double; beyond the double range raises EOverflow, below it gives a
// denormal or zero silently.
inline double ToDoubleChecked(long double x) {
  detail::ClearErrorFlags();
  detail::Pin(x);
  double d = static_cast<double>(x);
  detail::Pin(d);
  detail::CheckStatus();
  return d;
}

}  // namespace tablor
