// The determinants of order 2, 3 and 4, and the minors they expand into.
#include "engine/Matrix.h"

namespace tablor {
namespace {

// The steps of a determinant. Their flags are not read: for finite doubles
// none of them can overflow or be invalid (see Matrix.h). Each is a few
// instructions on its short path, so they are always inlined, as is Det2's
// body where Det3 uses it; Det3 is called from Det4. A product with a double
// takes the double's parts from its bits rather than packing it into the
// extended format to be taken apart and checked again.
[[gnu::always_inline]] inline Extended Times(Extended a, double b) {
  unsigned ignored = 0;
  detail::DoubleParts y;
  if (detail::IsNormal(a) && detail::SplitNormalDouble(b, y)) {
    return detail::RoundProduct(a.Negative() != y.negative, static_cast<int>(a.ExponentField()) + y.field - 16383,
                                a.significand, y.significand, ignored);
  }
  return Mul(a, FromDouble(b), ignored);
}

// The product of two doubles; of two normal ones, always normal.
[[gnu::always_inline]] inline Extended Product(double a, double b) {
  unsigned ignored = 0;
  detail::DoubleParts x;
  detail::DoubleParts y;
  if (detail::SplitNormalDouble(a, x) && detail::SplitNormalDouble(b, y)) {
    const int field = x.field + y.field - 16383;
    // From 2^-2044 to below 2^2048, far inside the normal range: the range
    // check folds away.
    if (field < 16383 - 2046 || field > 16383 + 2046) __builtin_unreachable();
    return detail::RoundProduct(x.negative != y.negative, field, x.significand, y.significand, ignored);
  }
  return Mul(FromDouble(a), FromDouble(b), ignored);
}

[[gnu::always_inline]] inline Extended Minus(Extended a, Extended b) {
  unsigned ignored = 0;
  return Sub(a, b, ignored);
}

[[gnu::always_inline]] inline Extended Plus(Extended a, Extended b) {
  unsigned ignored = 0;
  return Add(a, b, ignored);
}

[[gnu::always_inline]] inline Extended Det2Steps(const TMatrix& m) {
  const Extended p = Product(m[0][0], m[1][1]);
  const Extended q = Product(m[1][0], m[0][1]);
  return Minus(p, q);
}

}  // namespace

void ClearMatrix(TMatrix& m) {
  for (auto& row : m) {
    for (double& element : row) element = 0.0;
  }
}

void FillMinor(const TMatrix& m, int n, int first, int second, TMatrix& minor) {
  for (int a = 0, from = 0; from < n; ++from) {
    if (from == first) continue;
    for (int b = 0, to = 0; to < n; ++to) {
      if (to == second) continue;
      minor[a][b++] = m[from][to];
    }
    ++a;
  }
}

Extended Det2(const TMatrix& m) { return Det2Steps(m); }

// Expansion along the elements with second index 0, signs + − +.
Extended Det3(const TMatrix& m) {
  TMatrix a, b, c;  // only the leading 2 × 2 blocks are written and read
  FillMinor(m, 3, 0, 0, a);
  FillMinor(m, 3, 1, 0, b);
  FillMinor(m, 3, 2, 0, c);
  Extended t = Times(Det2Steps(a), m[0][0]);
  t = Minus(t, Times(Det2Steps(b), m[1][0]));
  return Plus(t, Times(Det2Steps(c), m[2][0]));
}

// Expansion along the elements with second index 0, signs + − + −.
Extended Det4(const TMatrix& m) {
  TMatrix minors[4];
  for (int k = 0; k < 4; ++k) {
    ClearMatrix(minors[k]);
    FillMinor(m, 4, k, 0, minors[k]);
  }
  Extended t = Times(Det3(minors[0]), m[0][0]);
  t = Minus(t, Times(Det3(minors[1]), m[1][0]));
  t = Plus(t, Times(Det3(minors[2]), m[2][0]));
  return Minus(t, Times(Det3(minors[3]), m[3][0]));
}

Extended Determinant(const TMatrix& m, int n) {
  if (n == 2) return Det2(m);
  if (n == 3) return Det3(m);
  return Det4(m);
}

}  // namespace tablor
