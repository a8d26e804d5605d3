// The inverse of a matrix of order 2, 3 or 4 by cofactors.
#include "engine/Inverse.h"

namespace tablor {
namespace {

template <int N>
Extended DeterminantOfOrder(const TMatrix& m) {
  if constexpr (N == 2) return Det2(m);
  else if constexpr (N == 3) return Det3(m);
  else return Det4(m);
}

// The determinant of the minor without first index i and second index j.
template <int N>
Extended MinorDeterminant(const TMatrix& in, int i, int j) {
  if constexpr (N == 2) {
    return FromDouble(in[1 - i][1 - j]);
  } else {
    TMatrix minor;  // only the leading block is written and read
    FillMinor(in, N, i, j, minor);
    return DeterminantOfOrder<N - 1>(minor);
  }
}

template <int N>
void Invert(const TMatrix& in, TMatrix& out, InfoMessenger& messenger) {
  // Step 1.
  const double d = ToDoubleChecked(DeterminantOfOrder<N>(in));
  // Step 2.
  if (d == 0.0) {
    messenger.ShowInfoMessage(kNoInverseMessage);
    return;
  }
  // Step 3: every element from scratch, row by row of `out`.
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      Extended c = MinorDeterminant<N>(in, i, j);
      if ((i + j) % 2 != 0) c = Negate(c);
      out[i][j] = ToDoubleChecked(CheckedDiv(c, FromDouble(d)));
    }
  }
}

}  // namespace

void Inverse2(const TMatrix& in, TMatrix& out, InfoMessenger& messenger) {
  Invert<2>(in, out, messenger);
}

void Inverse3(const TMatrix& in, TMatrix& out, InfoMessenger& messenger) {
  Invert<3>(in, out, messenger);
}

void Inverse4(const TMatrix& in, TMatrix& out, InfoMessenger& messenger) {
  Invert<4>(in, out, messenger);
}

void Inverse(const TMatrix& in, TMatrix& out, int n, InfoMessenger& messenger) {
  if (n == 2) return Inverse2(in, out, messenger);
  if (n == 3) return Inverse3(in, out, messenger);
  return Inverse4(in, out, messenger);
}

}  // namespace tablor
