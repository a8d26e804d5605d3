// The determinants of order 2, 3 and 4, and the minors they expand into.
#include "engine/Matrix.h"

namespace tablor {
namespace {

// The steps of a determinant. Their flags are not read: for finite doubles
// none of them can overflow or be invalid (see Matrix.h). Each is a few
// instructions on its short path, so they are always inlined, as is Det2's
// body where Det3 and Det4 use it. A product with a double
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

// The 2 × 2 determinant of the elements a00, a01 (first row), a10, a11.
[[gnu::always_inline]] inline Extended Det2Of(double a00, double a01, double a10, double a11) {
  const Extended p = Product(a00, a11);
  const Extended q = Product(a10, a01);
  return Minus(p, q);
}

[[gnu::always_inline]] inline Extended Det2Steps(const TMatrix& m) { return Det2Of(m[0][0], m[0][1], m[1][0], m[1][1]); }

// A 3 × 3 determinant from the 2 × 2 determinants of its minors without
// first index 0, 1 and 2 and its elements e0, e1, e2 of second index 0.
[[gnu::always_inline]] inline Extended Expand3(Extended without0, Extended without1, Extended without2, double e0,
                                               double e1, double e2) {
  Extended t = Times(without0, e0);
  t = Minus(t, Times(without1, e1));
  return Plus(t, Times(without2, e2));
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
  return Expand3(Det2Steps(a), Det2Steps(b), Det2Steps(c), m[0][0], m[1][0], m[2][0]);
}

// Expansion along the elements with second index 0, signs + − + −, into the
// 3 × 3 minors M_k without first index k, each expanded as Det3 expands it.
// Their 2 × 2 minors are those of the second indices 2 and 3 on two first
// indices i < j; each pair's is in two of the M_k and is computed once: the
// same steps on the same elements give the same bits.
Extended Det4(const TMatrix& m) {
  const auto pair = [&m](int i, int j) { return Det2Of(m[i][2], m[i][3], m[j][2], m[j][3]); };
  const Extended d01 = pair(0, 1);
  const Extended d02 = pair(0, 2);
  const Extended d03 = pair(0, 3);
  const Extended d12 = pair(1, 2);
  const Extended d13 = pair(1, 3);
  const Extended d23 = pair(2, 3);
  const Extended m0 = Expand3(d23, d13, d12, m[1][1], m[2][1], m[3][1]);  // first indices 1, 2, 3
  const Extended m1 = Expand3(d23, d03, d02, m[0][1], m[2][1], m[3][1]);  // 0, 2, 3
  const Extended m2 = Expand3(d13, d03, d01, m[0][1], m[1][1], m[3][1]);  // 0, 1, 3
  const Extended m3 = Expand3(d12, d02, d01, m[0][1], m[1][1], m[2][1]);  // 0, 1, 2
  Extended t = Times(m0, m[0][0]);
  t = Minus(t, Times(m1, m[1][0]));
  t = Plus(t, Times(m2, m[2][0]));
  return Minus(t, Times(m3, m[3][0]));
}

Extended Determinant(const TMatrix& m, int n) {
  if (n == 2) return Det2(m);
  if (n == 3) return Det3(m);
  return Det4(m);
}

}  // namespace tablor
