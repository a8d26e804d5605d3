// Each table entry must be the extended value nearest to its power of ten.
// The reference rounds the exact integer 10^k (GMP) to 64 bits, ties to even.
#include <gtest/gtest.h>
#include <gmp.h>

#include <cfloat>

#include "engine/PowersOfTen.h"
#include "TestSupport.h"

namespace tablor {
namespace {

using test::Bits;
using test::BitsOf;

struct Rounded {
  Bits bits;
  bool exact;
};

Rounded NearestExtended(unsigned k) {
  mpz_t p, q, rem, half;
  mpz_inits(p, q, rem, half, nullptr);
  mpz_ui_pow_ui(p, 10, k);
  const long width = static_cast<long>(mpz_sizeinbase(p, 2));
  long exponent = width - 1;
  bool exact = true;
  if (width <= 64) {
    mpz_mul_2exp(q, p, 64 - width);
  } else {
    const unsigned long drop = width - 64;
    mpz_fdiv_q_2exp(q, p, drop);
    mpz_fdiv_r_2exp(rem, p, drop);
    mpz_setbit(half, drop - 1);
    const int cmp = mpz_cmp(rem, half);
    exact = mpz_sgn(rem) == 0;
    if (cmp > 0 || (cmp == 0 && mpz_odd_p(q))) mpz_add_ui(q, q, 1);
    if (mpz_sizeinbase(q, 2) > 64) {  // rounded up to the next power of two
      mpz_fdiv_q_2exp(q, q, 1);
      ++exponent;
    }
  }
  std::uint64_t significand = 0;
  mpz_export(&significand, nullptr, -1, sizeof significand, 0, 0, q);
  mpz_clears(p, q, rem, half, nullptr);
  return {{static_cast<std::uint16_t>(16383 + exponent), significand}, exact};
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
  for (unsigned i = 0; i < detail::kLowPowers.size(); ++i) {
    SCOPED_TRACE(i);
    const Rounded r = NearestExtended(i);
    EXPECT_EQ(BitsOf(detail::kLowPowers[i]), r.bits);
    EXPECT_EQ(r.exact, i <= 27);  // exact up to 10^27
  }
  for (unsigned k = 1; k <= detail::kMiddlePowers.size(); ++k) {
    SCOPED_TRACE(32 * k);
    EXPECT_EQ(BitsOf(detail::kMiddlePowers[k - 1]), NearestExtended(32 * k).bits);
  }
  for (unsigned j = 1; j <= detail::kHighPowers.size(); ++j) {
    SCOPED_TRACE(512 * j);
    EXPECT_EQ(BitsOf(detail::kHighPowers[j - 1]), NearestExtended(512 * j).bits);
  }
}

TEST(ScaleByPowerOfTen, UsesAtMostThreeStepsAndFlushesHugeNegativeScales) {
  EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.25L, 0)), BitsOf(1.25L));
  EXPECT_EQ(ScaleByPowerOfTen(3.0L, 27), 3e27L);          // one exact step
  EXPECT_EQ(ScaleByPowerOfTen(LDBL_MAX, -5120), 0.0L);    // flushed
  EXPECT_GT(ScaleByPowerOfTen(LDBL_MAX, -5119), 0.0L);    // still three steps
  // 10^4949 is beyond the extended range, but low, middle and high steps in
  // that order keep the smallest normal value in range.
  EXPECT_EQ(BitsOf(ScaleByPowerOfTen(LDBL_MIN, 4949)),
            BitsOf(LDBL_MIN * detail::kLowPowers[21] * detail::kMiddlePowers[9] *
                   detail::kHighPowers[8]));
}

}  // namespace
}  // namespace tablor
