// ScaleByPowerOfTen inline for the values FormatNumber shows (internal).
#pragma once

#include "engine/PowersOfTen.h"

namespace tablor::detail {

// ScaleByPowerOfTen(v, s, status) for a normal v and |s| < 512: the same
// table steps, so the same bits, inline for the formatting of every result
// (every entry is normal, so only v's step can leave the short paths).
// False, with `out` untouched, for any other s.
inline bool ScaleNormal(Extended v, int s, unsigned& status, Extended& out) {
  if (s >= 512 || s <= -512) return false;
  if (s >= 0) {
    v = MulNormal(v, kLowPowers[s % 32], status);
    if (s >= 32) {
      const Extended entry = kMiddlePowers[s / 32 - 1];
      v = IsNormal(v) ? MulNormal(v, entry, status) : MulGeneral(v, entry, status);
    }
  } else {
    const int a = -s;
    v = DivNormal(v, kLowPowers[a % 32], kLowReciprocals[a % 32], status);
    if (a >= 32) {
      const Extended entry = kMiddlePowers[a / 32 - 1];
      v = IsNormal(v) ? DivNormal(v, entry, kMiddleReciprocals[a / 32 - 1], status) : DivGeneral(v, entry, status);
    }
  }
  out = v;
  return true;
}

}  // namespace tablor::detail
