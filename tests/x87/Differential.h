// One operation of the software extended type against the x87 unit, bit for
// bit and flag for flag; shared by the differential test and the fuzz target.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Extended.h"
#include "tests/x87/X87Reference.h"

namespace tablor::x87 {

// The flags compared: the three that are errors, and inexact. Underflow is
// left out: the x87 unit and the software type agree on the result of a tiny
// value, which is all the engine sees.
inline constexpr unsigned kComparedFlags = flags::kErrors | flags::kInexact;

enum class Operation { Add, Sub, Mul, Div, RoundToInteger, ToInt64, ToDouble, FromDouble };
inline constexpr int kOperationCount = 8;

inline const char* Name(Operation op) {
  static const char* const names[] = {"Add", "Sub", "Mul", "Div", "RoundToInteger", "ToInt64", "ToDouble", "FromDouble"};
  return names[static_cast<int>(op)];
}

inline std::string Hex(Extended x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04x:%016llx", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return buffer;
}

inline std::string Hex(std::uint64_t v) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
  return buffer;
}

inline std::string Flags(unsigned status) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02x", status & kComparedFlags);
  return buffer;
}

// Empty when both agree, else a line with the operands and both results. For
// FromDouble the double's bits are a.significand; the unary operations
// ignore b.
inline std::string Compare(Operation op, Extended a, Extended b) {
  std::string hardware;
  std::string software;
  unsigned status = 0;
  switch (op) {
    case Operation::Add:
    case Operation::Sub:
    case Operation::Mul:
    case Operation::Div:
    case Operation::RoundToInteger: {
      Result hw;
      Extended sw;
      if (op == Operation::Add) hw = x87::Add(a, b), sw = tablor::Add(a, b, status);
      else if (op == Operation::Sub) hw = x87::Sub(a, b), sw = tablor::Sub(a, b, status);
      else if (op == Operation::Mul) hw = x87::Mul(a, b), sw = tablor::Mul(a, b, status);
      else if (op == Operation::Div) hw = x87::Div(a, b), sw = tablor::Div(a, b, status);
      else hw = x87::RoundToInteger(a), sw = tablor::RoundToInteger(a, status);
      if (hw.value == sw && (hw.status & kComparedFlags) == (status & kComparedFlags)) return {};
      hardware = Hex(hw.value) + " flags " + Flags(hw.status);
      software = Hex(sw) + " flags " + Flags(status);
      break;
    }
    case Operation::ToInt64: {
      const IntegerResult hw = x87::ToInt64(a);
      const std::int64_t sw = tablor::ToInt64(a, status);
      if (hw.value == sw && (hw.status & kComparedFlags) == (status & kComparedFlags)) return {};
      hardware = Hex(static_cast<std::uint64_t>(hw.value)) + " flags " + Flags(hw.status);
      software = Hex(static_cast<std::uint64_t>(sw)) + " flags " + Flags(status);
      break;
    }
    case Operation::ToDouble: {
      const DoubleResult hw = x87::ToDouble(a);
      const double d = tablor::ToDouble(a, status);
      std::uint64_t sw;
      std::memcpy(&sw, &d, sizeof sw);
      if (hw.bits == sw && (hw.status & kComparedFlags) == (status & kComparedFlags)) return {};
      hardware = Hex(hw.bits) + " flags " + Flags(hw.status);
      software = Hex(sw) + " flags " + Flags(status);
      break;
    }
    case Operation::FromDouble: {
      const Result hw = x87::FromDouble(a.significand);
      double d;
      std::memcpy(&d, &a.significand, sizeof d);
      const Extended sw = tablor::FromDouble(d, status);
      if (hw.value == sw && (hw.status & kComparedFlags) == (status & kComparedFlags)) return {};
      hardware = Hex(hw.value) + " flags " + Flags(hw.status);
      software = Hex(sw) + " flags " + Flags(status);
      break;
    }
  }
  return std::string(Name(op)) + "(" + Hex(a) + ", " + Hex(b) + "): x87 " + hardware + ", software " + software;
}

}  // namespace tablor::x87
