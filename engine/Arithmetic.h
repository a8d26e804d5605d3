// Sum, difference and product of two matrices read straight from grids, in
// extended precision, each result written into its cell as soon as it is
// known. Grids are addressed column first: `left(c, r)` is the UTF-8 text of
// the left operand's cell at column c, row r; `write(c, r, text)` stores a
// result cell. An error ends the computation where it arises; cells written
// before it keep their new texts.
#pragma once

#include "engine/Extended.h"
#include "engine/FormatNumber.h"
#include "engine/ParseNumber.h"

namespace tablor {

enum class ElementOp { Add, Subtract };

// Column by column; the left cell of a position is read before the right one.
// The extended sum or difference is shown without rounding to double.
template <typename Left, typename Right, typename Write>
void CombineElementwise(ElementOp op, int n, Left&& left, Right&& right, Write&& write) {
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const Extended a = ParseNumber(left(c, r));
      const Extended b = ParseNumber(right(c, r));
      const Extended result = op == ElementOp::Add ? CheckedAdd(a, b) : CheckedSub(a, b);
      write(c, r, FormatNumber(result));
    }
  }
}

// Row r, column c of the product; every operand cell is read again for each
// use. The running sum is rounded to double after every step.
template <typename Left, typename Right, typename Write>
void MultiplyMatrices(int n, Left&& left, Right&& right, Write&& write) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      double s = 0.0;
      for (int k = 0; k < n; ++k) {
        const Extended a = ParseNumber(left(k, r));
        const Extended b = ParseNumber(right(c, k));
        s = ToDoubleChecked(CheckedAdd(CheckedMul(a, b), FromDouble(s)));
      }
      write(c, r, FormatNumber(s));
    }
  }
}

}  // namespace tablor
