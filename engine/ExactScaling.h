// Division of an integer by an exact power of ten in integers alone (internal).
#pragma once

#include <cstdint>

#include "engine/Extended.h"

namespace tablor::detail {

// v / 10^k for 1 <= k <= 27 and v != 0, rounded once to 64 bits, ties to
// even: the same bits as Div(FromUInt64(v), kLowPowers[k]), since 10^k is
// exact in that table, but with multiplications by a reciprocal instead of
// two hardware divisions.
Extended ExactQuotient(std::uint64_t v, int k, bool negative);

}  // namespace tablor::detail
