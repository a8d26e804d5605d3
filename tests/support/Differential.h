// One operation of the software extended type against the x87 unit, bit for
// bit and all six exception flags; shared by the differential test and the
// fuzz target.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Extended.h"
#include "support/Bits.h"
#include "support/X87Reference.h"

namespace tablor::x87 {

using test::Hex;


enum class Operation { Add, Sub, Mul, Div, NearestInteger, ToDouble, FromDouble };
inline constexpr int kOperationCount = 7;

inline const char* Name(Operation op) {
  static const char* const names[] = {"Add", "Sub", "Mul", "Div", "NearestInteger", "ToDouble", "FromDouble"};
  return names[static_cast<int>(op)];
}

// NearestInteger's operand brought into the range it is defined for (a
// normal value from 1 to below 2^64): the integer bit set, the sign cleared
// and, outside that range, the exponent taken modulo 64.
inline Extended NearestIntegerOperand(Extended x) {
  const unsigned field = x.ExponentField();
  const unsigned inRange = field - 16383u < 64 ? field : 16383 + field % 64;
  return {x.significand | 1ull << 63, static_cast<std::uint16_t>(inRange)};
}

inline std::string Flags(unsigned status) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02x", status & kExceptionFlags);
  return buffer;
}

// What the comparison of one operation found: empty `difference` when both
// agree, else a line with the operands and both results; `flags` are the
// hardware's.
struct Comparison {
  std::string difference;
  unsigned flags = 0;
};

// For FromDouble the double's bits are a.significand; the unary operations
// ignore b.
inline Comparison Compare(Operation op, Extended a, Extended b) {
  std::string hardware;
  std::string software;
  unsigned status = 0;
  unsigned hardwareStatus = 0;
  bool same = false;
  // Both results as bits (an Extended or a double's 64 bits).
  const auto take = [&](unsigned hwStatus, auto hwBits, auto swBits) {
    hardwareStatus = hwStatus;
    same = hwBits == swBits;
    hardware = Hex(hwBits);
    software = Hex(swBits);
  };
  switch (op) {
    case Operation::Add:
    case Operation::Sub:
    case Operation::Mul:
    case Operation::Div: {
      Result hw;
      Extended sw;
      if (op == Operation::Add) hw = x87::Add(a, b), sw = tablor::Add(a, b, status);
      else if (op == Operation::Sub) hw = x87::Sub(a, b), sw = tablor::Sub(a, b, status);
      else if (op == Operation::Mul) hw = x87::Mul(a, b), sw = tablor::Mul(a, b, status);
      else hw = x87::Div(a, b), sw = tablor::Div(a, b, status);
      take(hw.status, hw.value, sw);
      break;
    }
    case Operation::NearestInteger: {
      a = NearestIntegerOperand(a);
      const Result hw = x87::RoundToInteger(a);
      take(hw.status, hw.value, FromUInt64(detail::NearestInteger(a, status)));
      break;
    }
    case Operation::ToDouble: {
      const DoubleResult hw = x87::ToDouble(a);
      const double d = tablor::ToDouble(a, status);
      std::uint64_t sw;
      std::memcpy(&sw, &d, sizeof sw);
      take(hw.status, hw.bits, sw);
      break;
    }
    case Operation::FromDouble: {
      const Result hw = x87::FromDouble(a.significand);
      double d;
      std::memcpy(&d, &a.significand, sizeof d);
      take(hw.status, hw.value, tablor::FromDouble(d, status));
      break;
    }
  }
  if (same && (hardwareStatus & kExceptionFlags) == (status & kExceptionFlags)) return {{}, hardwareStatus};
  return {std::string(Name(op)) + "(" + Hex(a) + ", " + Hex(b) + "): x87 " + hardware + " flags " +
              Flags(hardwareStatus) + ", software " + software + " flags " + Flags(status),
          hardwareStatus};
}

}  // namespace tablor::x87
