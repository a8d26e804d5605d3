#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/Matrix.h"
#include "support/EngineTest.h"
#include "shared/MatrixCases.h"

namespace tablor {
namespace {

using test::Grid;
using test::Loaded;
using test::SeparatorGuard;

// The answer box's text: cell texts, loaded, the determinant rounded to
// double, then formatted.
std::string ShownDeterminant(const std::string& rows) {
  const Grid grid(rows);
  return test::Shown(ToDoubleChecked(Determinant(Loaded(grid), grid.Order())));
}


TEST(Determinant, ShowsTheResultOfTheFixedOrderOfOperations) {
  SeparatorGuard point(U'.');
  for (const test::DeterminantCase& row : test::kDeterminantCases) {
    SCOPED_TRACE(std::string(row.rows) + " (" + row.why + ")");
    EXPECT_EQ(ShownDeterminant(row.rows), row.shown);
  }
}

TEST(Determinant, OverflowsOnlyWhenRoundedToDouble) {
  SeparatorGuard point(U'.');
  const Grid grid("1e200 0 / 0 1e200");
  const TMatrix m = Loaded(grid);
  EXPECT_EQ(test::Shown(Det2(m)), "1E400");  // fine in extended
  EXPECT_THROW(ToDoubleChecked(Det2(m)), EOverflow);
}

TEST(Determinant, IgnoresEverythingOutsideTheLeadingBlock) {
  SeparatorGuard point(U'.');
  const Grid grid("1.3 5 1.2 0.5 / 0.9 0.07 0.9 3 / 2.1 1.1 7 7 / 0.01 0.01 1.2 0.2");
  for (int n = 2; n <= 4; ++n) {
    SCOPED_TRACE(n);
    TMatrix clean;
    ClearMatrix(clean);
    TMatrix dirty;
    const std::uint64_t garbage = 0x7FF4DEADBEEF0001;  // a signalling NaN
    for (auto& row : dirty) {
      for (double& e : row) std::memcpy(&e, &garbage, sizeof e);
    }
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) clean[c][r] = dirty[c][r] = std::stod(grid.Cell(c, r));
    }
    EXPECT_EQ(test::BitsOf(Determinant(dirty, n)), test::BitsOf(Determinant(clean, n)));
  }
}

TEST(ClearMatrix, WritesPositiveZeroEverywhere) {
  TMatrix m;
  for (auto& row : m) {
    for (double& e : row) e = -0.0;
  }
  m[4][4] = std::numeric_limits<double>::quiet_NaN();
  m[0][4] = 7;
  ClearMatrix(m);
  for (const auto& row : m) {
    for (double e : row) EXPECT_FALSE(e != 0.0 || std::signbit(e));
  }
}

TEST(LoadMatrix, TransposesTheGridColumnByColumn) {
  SeparatorGuard point(U'.');
  const TMatrix m = Loaded(Grid("1 2 3 / 4 5 6 / 7 8 9"));
  EXPECT_EQ(m[0][1], 4.0);  // first index: column; second: row
  EXPECT_EQ(m[1][0], 2.0);
  EXPECT_EQ(m[2][1], 6.0);
  EXPECT_EQ(m[3][3], 0.0);  // outside the block: untouched

  std::vector<std::string> visited;
  TMatrix partial;
  ClearMatrix(partial);
  const Grid bad("1 y / x 4");
  try {
    LoadMatrix(partial, 2, [&](int c, int r) {
      visited.push_back(bad.Cell(c, r));
      return bad.Cell(c, r);
    });
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' is not a valid floating point value");
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"1", "x"}));  // the load ended there
  EXPECT_EQ(partial[0][0], 1.0);
}

TEST(LoadMatrix, RoundsEachCellToDouble) {
  SeparatorGuard point(U'.');
  EXPECT_THROW(Loaded(Grid("1e309 0 / 0 1")), EOverflow);
  const TMatrix tiny = Loaded(Grid("1e-320 1e-400 / 0.1 1"));
  EXPECT_EQ(tiny[0][0], 1e-320);  // a denormal, silently
  EXPECT_EQ(tiny[1][0], 0.0);
  EXPECT_EQ(tiny[0][1], 0.1);  // the double nearest to the extended value
}

}  // namespace
}  // namespace tablor
