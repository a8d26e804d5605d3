// The working matrix, its load from a grid and its store into one, and the
// determinants by cofactor expansion.
//
// A TMatrix is 5 × 5 doubles; a matrix of order n uses the leading n × n
// block. Element m[a][b]: a is the first index, b the second.
//
// Grid and working matrix: LoadMatrix reads the cell at column c, row r into
// m[c][r], so the working matrix is the grid transposed; StoreMatrix writes
// out[i][j] into column j, row i. A determinant is the same for a matrix and
// its transpose, and the inverse routines give the transpose of the inverse
// of their input (Inverse.h), so the grid StoreMatrix fills with an inverse
// shows the inverse of the grid LoadMatrix read, in its orientation.
//
// Every product, sum and difference is rounded to extended at once; a
// determinant leaves these routines unrounded (callers round it to double).
// For finite doubles no step can leave the extended range: a 4 × 4
// determinant stays below 24 × DBL_MAX^4 ≈ 2.5e1234.
//
//   grid rows 134217729 134217730 / 134217728 134217729 -> 1
//       (55-bit products, exact in extended; rounded to double they give 0)
//   grid rows 8589934593 8589934594 / 8589934592 8589934593 -> 0
//       (a 67-bit product rounds to the other one)
#pragma once

#include <array>

#include "engine/Extended.h"
#include "engine/FormatNumber.h"
#include "engine/ParseNumber.h"

namespace tablor {

using TMatrix = std::array<std::array<double, 5>, 5>;

// All 25 elements become positive zero.
void ClearMatrix(TMatrix& m);

Extended Det2(const TMatrix& m);
Extended Det3(const TMatrix& m);
Extended Det4(const TMatrix& m);
// Det2, Det3 or Det4 for the order n (2 to 4).
Extended Determinant(const TMatrix& m, int n);

// The leading (n−1) × (n−1) block of `minor` receives m without first index
// `first` and second index `second`, the rest keeping its relative order.
// Nothing else in `minor` is written.
void FillMinor(const TMatrix& m, int n, int first, int second, TMatrix& minor);

// Loads the leading n × n block from a grid, column by column: m[c][r] :=
// the number in the cell at column c, row r, rounded to double. The first
// text that ParseNumber rejects, or a number beyond the double range, ends
// the load with its error. `cellText(c, r)` returns the cell's UTF-8 text.
template <typename CellText>
void LoadMatrix(TMatrix& m, int n, CellText&& cellText) {
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const auto text = cellText(c, r);
      m[c][r] = ToDoubleChecked(ParseNumber(text));
    }
  }
}

// Stores the leading n × n block into a grid, row by row of `out`:
// `writeCell(j, i, text)` receives FormatNumber(out[i][j]) for column j,
// row i.
template <typename WriteCell>
void StoreMatrix(const TMatrix& out, int n, WriteCell&& writeCell) {
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) writeCell(j, i, FormatNumber(out[i][j]));
  }
}

}  // namespace tablor
