// Each table entry must be the extended value nearest to its power of ten.
// The reference rounds the exact integer 10^k (GMP) to 64 bits, ties to even.
#include <gtest/gtest.h>
#include <gmp.h>

#include <cfloat>

#include "engine/PowersOfTen.h"
#include "support/EngineTest.h"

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
  const Extended largest = test::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
  const Extended smallestNormal = test::FromBits(0x0001, 0x8000000000000000);
  unsigned status = 0;
  EXPECT_EQ(BitsOf(ScaleByPowerOfTen(test::X(1.25), 0, status)), BitsOf(test::X(1.25)));
  // one step, 3 × 10^27 correctly rounded
  EXPECT_EQ(BitsOf(ScaleByPowerOfTen(test::X(3), 27, status)), (Bits{0x405A, 0x9B18AB5DF7180B6C}));
  EXPECT_EQ(BitsOf(ScaleByPowerOfTen(largest, -5120, status)), BitsOf(test::X(0)));  // flushed
  const Extended stillThere = ScaleByPowerOfTen(largest, -5119, status);        // still three steps
  EXPECT_FALSE(stillThere.Negative());
  EXPECT_NE(stillThere.significand, 0u);
  // 10^4949 is beyond the extended range, but low, middle and high steps in
  // that order keep the smallest normal value in range.
  Extended stepwise = Mul(smallestNormal, detail::kLowPowers[21], status);
  stepwise = Mul(stepwise, detail::kMiddlePowers[9], status);
  stepwise = Mul(stepwise, detail::kHighPowers[8], status);
  EXPECT_EQ(BitsOf(ScaleByPowerOfTen(smallestNormal, 4949, status)), BitsOf(stepwise));
  EXPECT_EQ(status & flags::kErrors, 0u);
}

}  // namespace
}  // namespace tablor
