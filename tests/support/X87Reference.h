// The x87 unit as the reference of the software extended type: each
// operation in one asm block (clear the flags, load, compute, store, read
// the status word), so the compiler can neither fold nor move it. x86 only;
// the control word is the caller's (0x037F in every test).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Extended.h"

namespace tablor::x87 {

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

inline void LoadControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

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
    return {FromLongDouble(r), status & 0x3Fu};                                          \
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
  return {FromLongDouble(r), status & 0x3Fu};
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
  return {bits, status & 0x3Fu};
}

inline Result FromDouble(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  long double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldl %2\n\tfstpt %0\n\tfnstsw %%ax"
               : "=m"(r), "=a"(status) : "m"(d) : "st", "memory");
  return {FromLongDouble(r), status & 0x3Fu};
}

}  // namespace tablor::x87
