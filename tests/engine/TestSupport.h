// Helpers shared by the engine tests: exact bits of extended values, RAII
// guards for the process-wide decimal separator, and grids in the tests'
// notation (GridNotation.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DecimalSeparator.h"
#include "engine/FormatNumber.h"
#include "engine/Matrix.h"
#include "engine/ParseNumber.h"
#include "tests/shared/GridNotation.h"

namespace tablor::test {

struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
  bool operator==(const Bits&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Bits& b) {
  return os << "0x" << std::hex << std::setw(4) << std::setfill('0') << b.signExponent << ':'
            << std::setw(16) << b.significand << std::dec;
}

inline Bits BitsOf(Extended v) { return {v.signExponent, v.significand}; }

inline Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return {significand, signExponent};
}

// A double, widened exactly.
inline Extended X(double d) { return FromDouble(d); }

class SeparatorGuard {
 public:
  explicit SeparatorGuard(char32_t separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorGuard() { SetDecimalSeparator(saved_); }
  SeparatorGuard(const SeparatorGuard&) = delete;
  SeparatorGuard& operator=(const SeparatorGuard&) = delete;

 private:
  char32_t saved_;
};

inline std::string Shown(Extended v) { return std::string(FormatNumber(v).View()); }
inline std::string Shown(double v) { return std::string(FormatNumber(v).View()); }

// The extended value nearest to a decimal text with at most 19 digits and a
// scale of at most 27 either way: ParseNumber rounds those exactly once.
inline Extended Dec(const char* pointText) {
  SeparatorGuard point(U'.');
  return ParseNumber(pointText);
}


// The working matrix of a grid by the loading convention.
inline TMatrix Loaded(const Grid& grid) {
  TMatrix m;
  ClearMatrix(m);
  LoadMatrix(m, grid.Order(), [&](int c, int r) { return grid.Cell(c, r); });
  return m;
}

}  // namespace tablor::test
