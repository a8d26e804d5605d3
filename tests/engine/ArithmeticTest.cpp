#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/Arithmetic.h"
#include "engine/Errors.h"
#include "shared/PageCases.h"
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

// The shared page rows of the arithmetic page whose order box holds their
// order, straight through the engine's loops: the error and the cells
// written before it. The box's text is the message with its closing point.
TEST(Arithmetic, AnErrorKeepsTheCellsWrittenBeforeIt) {
  SeparatorGuard point(U'.');
  const std::pair<const char*, Op> ops[] = {{"add", Op::Sum}, {"subtract", Op::Difference}, {"multiply", Op::Product}};
  for (const test::PageCase& row : test::kPageCases) {
    const auto op = std::find_if(std::begin(ops), std::end(ops), [&](const auto& o) { return row.action == std::string(o.first); });
    if (op == std::end(ops) || *row.error == '\0') continue;
    const Grid left(row.a), right(row.b);
    if (row.order != std::to_string(left.Order())) continue;
    SCOPED_TRACE(std::string(row.action) + " " + row.a + " | " + row.b);
    Grid result(left.Order());
    for (int c = 0; c < left.Order(); ++c) {
      for (int r = 0; r < left.Order(); ++r) result.SetCell(c, r, test::kUnwritten);
    }
    try {
      RunOperation(op->second, left, right, result);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message() + ".", row.error);
    }
    EXPECT_EQ(result.Rows(), row.result);
  }
}

}  // namespace
}  // namespace tablor
