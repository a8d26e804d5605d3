// The x87 unit as the reference of the software extended type: each
// operation in one asm block (clear the flags, load, compute, store, read
// the status word), so the compiler can neither fold nor move it; and the
// unit's control and status words. x86 only; the operations run under the
// caller's control word (kDefaultControlWord in every comparison).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Extended.h"

namespace tablor::x87 {

// 64-bit precision, rounding to nearest, every exception masked.
inline constexpr std::uint16_t kDefaultControlWord = 0x037F;
// The status word's six exception bits: invalid, denormal, zero divide,
// overflow, underflow, precision.
inline constexpr unsigned kExceptionFlags = 0x3F;
// The control word's bits that mean something (bit 6 is reserved and reads
// as 1).
inline constexpr std::uint16_t kControlBits = 0x1F3F;

inline void LoadControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

inline std::uint16_t ReadControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word & kControlBits;
}

inline std::uint16_t ReadStatusWord() {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status));
  return status;
}

struct Result {
  Extended value;
  unsigned status;  // the status word's exception bits
};

inline long double ToLongDouble(Extended x) {
  unsigned char bytes[16] = {};
  ToX87Bytes(x, bytes);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

inline Extended FromLongDouble(long double v) {
  unsigned char bytes[16];
  std::memcpy(bytes, &v, sizeof v);
  return FromX87Bytes(bytes);
}

// st(0) = a, st(1) = b; `OP %st(1), %st` computes st(0) = a OP b.
#define TABLOR_X87_BINARY(name, op)                                                      \
  inline Result name(Extended a, Extended b) {                                           \
    const long double x = ToLongDouble(a);                                               \
    const long double y = ToLongDouble(b);                                               \
    long double r;                                                                       \
    std::uint16_t status;                                                                \
    asm volatile("fnclex\n\tfldt %3\n\tfldt %2\n\t" op " %%st(1), %%st\n\t"              \
                 "fstpt %0\n\tfstp %%st(0)\n\tfnstsw %%ax"                               \
                 : "=m"(r), "=a"(status)                                                 \
                 : "m"(x), "m"(y)                                                        \
                 : "st", "st(1)", "memory");                                             \
    return {FromLongDouble(r), status & kExceptionFlags};                                          \
  }

TABLOR_X87_BINARY(Add, "fadd")
TABLOR_X87_BINARY(Sub, "fsub")
TABLOR_X87_BINARY(Mul, "fmul")
TABLOR_X87_BINARY(Div, "fdiv")
#undef TABLOR_X87_BINARY

// frndint: to an integer under the control word's rounding.
inline Result RoundToInteger(Extended a) {
  const long double x = ToLongDouble(a);
  long double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %2\n\tfrndint\n\tfstpt %0\n\tfnstsw %%ax"
               : "=m"(r), "=a"(status) : "m"(x) : "st", "memory");
  return {FromLongDouble(r), status & kExceptionFlags};
}

struct DoubleResult {
  std::uint64_t bits;
  unsigned status;
};

inline DoubleResult ToDouble(Extended a) {
  const long double x = ToLongDouble(a);
  double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %2\n\tfstpl %0\n\tfnstsw %%ax"
               : "=m"(r), "=a"(status) : "m"(x) : "st", "memory");
  std::uint64_t bits;
  std::memcpy(&bits, &r, sizeof bits);
  return {bits, status & kExceptionFlags};
}

inline Result FromDouble(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  long double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldl %2\n\tfstpt %0\n\tfnstsw %%ax"
               : "=m"(r), "=a"(status) : "m"(d) : "st", "memory");
  return {FromLongDouble(r), status & kExceptionFlags};
}

}  // namespace tablor::x87
