// ScaleByPowerOfTen inline for the values FormatNumber shows (internal).
#pragma once

#include "engine/PowersOfTen.h"

namespace tablor::detail {

// ScaleByPowerOfTen(v, s, status) for |s| < 512, when v is normal and
// v × 10^s lies between 1 and 2^64: the same table steps, so the same bits,
// inline for the formatting of every result. Both steps move v the same
// way, so every value on the way lies between v and the result, within
// 2^±1800 of one, and every step takes the short path. False, with `out`
// untouched, for any other s.
[[gnu::always_inline]] inline bool ScaleNormal(Extended v, int s, unsigned& status, Extended& out) {
  if (s >= 0) {
    if (s >= 512) return false;
    v = MulNormal(WellInsideRange(v), WellInsideRange(kLowPowers[s % 32]), status);
    if (s >= 32) v = MulNormal(WellInsideRange(v), WellInsideRange(kMiddlePowers[s / 32 - 1]), status);
  } else {
    const int a = -s;
    if (a >= 512) return false;
    v = DivNormal(WellInsideRange(v), WellInsideRange(kLowPowers[a % 32]), kLowReciprocals[a % 32], status);
    if (a >= 32) {
      v = DivNormal(WellInsideRange(v), WellInsideRange(kMiddlePowers[a / 32 - 1]), kMiddleReciprocals[a / 32 - 1],
                    status);
    }
  }
  out = v;
  return true;
}

}  // namespace tablor::detail
