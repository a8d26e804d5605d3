#include "engine/Matrix.h"

namespace tablor {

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

long double Det2(const TMatrix& m) {
  const long double p = static_cast<long double>(m[0][0]) * m[1][1];
  const long double q = static_cast<long double>(m[1][0]) * m[0][1];
  return p - q;
}

// Expansion along the elements with second index 0, signs + − +.
long double Det3(const TMatrix& m) {
  TMatrix a, b, c;  // only the leading 2 × 2 blocks are written and read
  FillMinor(m, 3, 0, 0, a);
  FillMinor(m, 3, 1, 0, b);
  FillMinor(m, 3, 2, 0, c);
  long double t = Det2(a) * m[0][0];
  t = t - Det2(b) * m[1][0];
  return t + Det2(c) * m[2][0];
}

// Expansion along the elements with second index 0, signs + − + −.
long double Det4(const TMatrix& m) {
  TMatrix minors[4];
  for (int k = 0; k < 4; ++k) {
    ClearMatrix(minors[k]);
    FillMinor(m, 4, k, 0, minors[k]);
  }
  long double t = Det3(minors[0]) * m[0][0];
  t = t - Det3(minors[1]) * m[1][0];
  t = t + Det3(minors[2]) * m[2][0];
  return t - Det3(minors[3]) * m[3][0];
}

}  // namespace tablor
