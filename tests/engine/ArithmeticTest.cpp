#include <gtest/gtest.h>

#include <string>

#include "engine/Arithmetic.h"
#include "engine/Errors.h"
#include "support/EngineTest.h"

namespace tablor {
namespace {

using test::Grid;
using test::SeparatorGuard;

enum class Op { Sum, Difference, Product };

// Runs one operation of the arithmetic page over grids held as text; the
// result grid starts as `before` so that unwritten cells can be seen.
void RunOperation(Op op, const Grid& left, const Grid& right, Grid& result) {
  const int n = left.Order();
  auto leftCell = [&](int c, int r) { return left.Cell(c, r); };
  auto rightCell = [&](int c, int r) { return right.Cell(c, r); };
  auto write = [&](int c, int r, const NumberText& text) {
    result.SetCell(c, r, std::string(text.View()));
  };
  switch (op) {
    case Op::Sum: CombineElementwise(ElementOp::Add, n, leftCell, rightCell, write); break;
    case Op::Difference:
      CombineElementwise(ElementOp::Subtract, n, leftCell, rightCell, write);
      break;
    case Op::Product: MultiplyMatrices(n, leftCell, rightCell, write); break;
  }
}

struct ArithmeticRow {
  const char* name;
  Op op;
  const char* left;
  const char* right;
  const char* shown;
};

const ArithmeticRow kRows[] = {
    {"sum", Op::Sum, "1 2 / 3 4", "5 6 / 7 8", "6 8 / 10 12"},
    {"difference", Op::Difference, "1 2 / 3 4", "5 6 / 7 8", "-4 -4 / -4 -4"},
    {"product", Op::Product, "1 2 / 3 4", "5 6 / 7 8", "19 22 / 43 50"},
    {"product does not commute", Op::Product, "5 6 / 7 8", "1 2 / 3 4", "23 34 / 31 46"},
    {"sum stays extended", Op::Sum, "0,1 1e400 / 1 1", "0,2 1e400 / 1 1", "0,3 2E400 / 2 2"},
    {"difference stays extended", Op::Difference, "1e-4000 0 / 0 0", "0 0 / 0 0",
     "1E-4000 0 / 0 0"},
    {"running sum rounded to double", Op::Product, "1e16 1 -1e16 / 0 0 0 / 0 0 0",
     "1 0 0 / 1 0 0 / 1 0 0", "0 0 0 / 0 0 0 / 0 0 0"},
    {"order 4", Op::Product, "1 0 0 0 / 0 2 0 0 / 0 0 3 0 / 0 0 0 4",
     "1 1 1 1 / 1 1 1 1 / 1 1 1 1 / 1 1 1 1", "1 1 1 1 / 2 2 2 2 / 3 3 3 3 / 4 4 4 4"},
};

TEST(Arithmetic, ComputesTheWholeResultGrid) {
  SeparatorGuard comma(U',');
  for (const ArithmeticRow& row : kRows) {
    SCOPED_TRACE(row.name);
    const Grid left(row.left), right(row.right);
    Grid result(left.Order());
    RunOperation(row.op, left, right, result);
    EXPECT_EQ(result.Rows(), row.shown);
  }
}

struct FailureRow {
  const char* name;
  Op op;
  const char* left;
  const char* right;
  const char* message;
  const char* shown;  // the result grid after the error, starting from "#" everywhere
};

const FailureRow kFailures[] = {
    {"sum stops at the bad cell", Op::Sum, "1 2 / 3 4", "5 abc / 7 8",
     "'abc' is not a valid floating point value", "6 # / 10 #"},
    {"the left cell of a position first", Op::Difference, "1 x / 3 4", "5 y / 7 8",
     "'x' is not a valid floating point value", "-4 # / -4 #"},
    {"an empty cell", Op::Sum, "1 2 / 3 4", "1 2 / ~ 4", "'' is not a valid floating point value",
     "2 # / # #"},
    {"sum beyond the extended range", Op::Sum, "1 1e4932 / 1 1", "1 1e4932 / 1 1",
     "Floating point overflow", "2 # / 2 #"},
    {"difference beyond the extended range", Op::Difference, "-1e4932 1 / 1 1",
     "1e4932 1 / 1 1", "Floating point overflow", "# # / # #"},
    {"product stops in row order", Op::Product, "1 2 / 3 4", "5 6 / q 8",
     "'q' is not a valid floating point value", "# # / # #"},
    {"product reads row r, column k of the left first", Op::Product, "1 2 / p 4",
     "5 6 / 7 8", "'p' is not a valid floating point value", "19 22 / # #"},
    {"running sum beyond double", Op::Product, "1 0 / 0 1e200", "1 0 / 0 1e200",
     "Floating point overflow", "1 0 / 0 #"},
    {"product beyond the extended range", Op::Product, "1e4000 0 / 0 0", "1e4000 0 / 0 0",
     "Floating point overflow", "# # / # #"},
};

TEST(Arithmetic, AnErrorKeepsTheCellsWrittenBeforeIt) {
  SeparatorGuard comma(U',');
  for (const FailureRow& row : kFailures) {
    SCOPED_TRACE(row.name);
    const Grid left(row.left), right(row.right);
    Grid result(left.Order());
    for (int c = 0; c < left.Order(); ++c) {
      for (int r = 0; r < left.Order(); ++r) result.SetCell(c, r, "#");
    }
    try {
      RunOperation(row.op, left, right, result);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), row.message);
    }
    EXPECT_EQ(result.Rows(), row.shown);
  }
}

}  // namespace
}  // namespace tablor
