// The inverse by the adjugate formula: out[i][j] = C[i][j] / d, where C is
// the cofactor of element [i][j] and d the determinant rounded to double.
// The output thus holds the transpose of the inverse in TMatrix indices,
// which StoreMatrix shows as the inverse of the grid (Matrix.h).
//
// No pivoting and no tolerance: only d == 0 (either sign) is singular. Then
// the user is told so through the messenger and `out` is left untouched.
//
// Steps:
//   Step 1: d is the determinant of order n, rounded to double.
//   Step 2: d == 0: the messenger says there is no inverse; nothing is written.
//   Step 3: for each i, then each j: the cofactor of [i][j] (the minor's
//           determinant in extended, negated when i + j is odd) divided by d,
//           rounded to double, stored in out[i][j].
//
//   grid rows 4 7 / 2 6 -> 0.6 -0.7 / -0.2 0.4
//   grid rows 1e-200 0 / 0 1e-200 -> no inverse (d ≈ 1e-400 is 0 as a double)
//   grid rows 1e200 0 / 0 1e200 -> EOverflow while d is rounded; out untouched
#pragma once

#include <string_view>

#include "engine/Matrix.h"

namespace tablor {

inline constexpr std::string_view kNoInverseMessage = "Для данной матрицы обратной не существует";

// How the engine tells the user something; the window supplies it.
class InfoMessenger {
 public:
  virtual ~InfoMessenger() = default;
  // Returns when the user has closed the message.
  virtual void ShowInfoMessage(std::string_view text) = 0;
};

// Elements are stored row by row of `out`; a quotient beyond the double range
// raises EOverflow and leaves the elements after it unwritten.
void Inverse2(const TMatrix& in, TMatrix& out, InfoMessenger& messenger);
void Inverse3(const TMatrix& in, TMatrix& out, InfoMessenger& messenger);
void Inverse4(const TMatrix& in, TMatrix& out, InfoMessenger& messenger);
// Inverse2, Inverse3 or Inverse4 for the order n (2 to 4).
void Inverse(const TMatrix& in, TMatrix& out, int n, InfoMessenger& messenger);

}  // namespace tablor
