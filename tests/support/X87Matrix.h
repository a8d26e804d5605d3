// The determinants and the 4 x 4 inverse as steps in long double on the x87
// unit (x86 only), the conversion to double checked through the status word:
// the reference the matrix differential test compares the software extended
// type with, and the benchmark's measure of what the software type costs.
#pragma once

#include <cstdint>

#include "engine/Errors.h"
#include "engine/Inverse.h"
#include "engine/Matrix.h"
#include "support/X87Reference.h"

namespace tablor::x87::longdouble {

inline double ToDoubleChecked(long double x) {
  if (ReadStatusWord() & 0x0D) asm volatile("fnclex");
  asm volatile("" : "+t"(x));
  double d = static_cast<double>(x);
  asm volatile("" : "+x"(d));
  const std::uint16_t status = ReadStatusWord();
  if (status & 0x01) throw EInvalidOp();
  if (status & 0x04) throw EZeroDivide();
  if (status & 0x08) throw EOverflow();
  return d;
}

inline long double Det2(const TMatrix& m) {
  const long double p = static_cast<long double>(m[0][0]) * m[1][1];
  const long double q = static_cast<long double>(m[1][0]) * m[0][1];
  return p - q;
}

inline long double Det3(const TMatrix& m) {
  TMatrix a, b, c;
  FillMinor(m, 3, 0, 0, a);
  FillMinor(m, 3, 1, 0, b);
  FillMinor(m, 3, 2, 0, c);
  long double t = Det2(a) * m[0][0];
  t = t - Det2(b) * m[1][0];
  return t + Det2(c) * m[2][0];
}

inline long double Det4(const TMatrix& m) {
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

inline void Inverse4(const TMatrix& in, TMatrix& out, InfoMessenger& messenger) {
  const double d = ToDoubleChecked(Det4(in));
  if (d == 0.0) {
    messenger.ShowInfoMessage(kNoInverseMessage);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      TMatrix minor;
      FillMinor(in, 4, i, j, minor);
      long double c = Det3(minor);
      if ((i + j) % 2 != 0) c = -c;
      out[i][j] = ToDoubleChecked(c / static_cast<long double>(d));
    }
  }
}

}  // namespace tablor::x87::longdouble
