// What the engine tests share: exact bits of extended values (Bits.h), the
// guard of the process-wide decimal separator (SeparatorGuard.h), values
// written as text, and grids in the tests' notation (GridNotation.h).
#pragma once

#include <string>

#include "engine/Matrix.h"
#include "engine/FormatNumber.h"
#include "engine/ParseNumber.h"
#include "support/Bits.h"
#include "support/SeparatorGuard.h"
#include "shared/GridNotation.h"

namespace tablor::test {

// A double, widened exactly.
inline Extended X(double d) { return FromDouble(d); }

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
