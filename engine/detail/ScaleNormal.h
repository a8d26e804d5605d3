// ScaleByPowerOfTen inline for the values FormatNumber shows (internal).
#pragma once

#include "engine/PowersOfTen.h"

namespace tablor::detail {

// ScaleByPowerOfTen(v, s, status) for |s| < 512, when v and v × 10^s are
// both normal: the same table steps, so the same bits, inline for the
// formatting of every result. Both steps move v the same way, so every step
// stays normal and takes the short paths. False, with `out` untouched, for
// any other s.
inline bool ScaleNormal(Extended v, int s, unsigned& status, Extended& out) {
  if (s >= 0) {
    if (s >= 512) return false;
    v = MulNormal(v, kLowPowers[s % 32], status);
    if (s >= 32) v = MulNormal(v, kMiddlePowers[s / 32 - 1], status);
  } else {
    const int a = -s;
    if (a >= 512) return false;
    v = DivNormal(v, kLowPowers[a % 32], kLowReciprocals[a % 32], status);
    if (a >= 32) v = DivNormal(v, kMiddlePowers[a / 32 - 1], kMiddleReciprocals[a / 32 - 1], status);
  }
  out = v;
  return true;
}

}  // namespace tablor::detail
