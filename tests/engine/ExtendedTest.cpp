// The errors of the software extended type's checked steps, and the byte
// layout of the 10-byte pattern, on every processor. The bits of every
// operation are compared with the x87 unit in tests/x87 (x86 only).
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "engine/Errors.h"
#include "engine/Extended.h"
#include "support/EngineTest.h"

namespace tablor {
namespace {

using test::BitsOf;
using test::FromBits;
using test::X;

const Extended kHuge = FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);  // the largest finite value
const Extended kInfinity = FromBits(0x7FFF, 0x8000000000000000);
const Extended k1e4000 = FromBits(0x73E6, 0xD1BA8323FE558C61);
const Extended k1e309 = FromBits(0x4401, 0xB201833B35D63F73);

TEST(Extended, EveryCheckedStepRaisesItsError) {
  EXPECT_THROW(CheckedAdd(kHuge, kHuge), EOverflow);
  EXPECT_THROW(CheckedSub(kHuge, Negate(kHuge)), EOverflow);
  EXPECT_THROW(CheckedMul(kHuge, X(2)), EOverflow);
  EXPECT_THROW(CheckedMul(k1e4000, k1e4000), EOverflow);
  EXPECT_THROW(CheckedDiv(kHuge, X(0.5)), EOverflow);
  EXPECT_THROW(CheckedDiv(X(1), X(0)), EZeroDivide);
  EXPECT_THROW(CheckedDiv(X(0), X(0)), EInvalidOp);
  EXPECT_THROW(CheckedSub(kInfinity, kInfinity), EInvalidOp);
  EXPECT_THROW(CheckedMul(kInfinity, X(0)), EInvalidOp);
  EXPECT_THROW(ToDoubleChecked(k1e309), EOverflow);
  EXPECT_THROW(ToDoubleChecked(CheckedMul(X(-DBL_MAX), X(2))), EOverflow);
}

TEST(Extended, ErrorsCarryTheirMessagesAndClasses) {
  try {
    CheckedMul(kHuge, kHuge);
    FAIL() << "no error";
  } catch (const EMathError& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
    EXPECT_NE(dynamic_cast<const EExternal*>(&e), nullptr);
  }
  EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(EUnderflow().Message(), "Floating point underflow");
}

TEST(Extended, UnderflowDenormalsAndInexactStaySilent) {
  const Extended k1e_4000 = FromBits(0x0C17, 0x9C3D73864F3805C0);
  EXPECT_EQ(BitsOf(CheckedMul(k1e_4000, k1e_4000)), BitsOf(X(0)));
  EXPECT_EQ(BitsOf(CheckedDiv(X(1), X(3))), (test::Bits{0x3FFD, 0xAAAAAAAAAAAAAAAB}));
  EXPECT_EQ(ToDoubleChecked(FromBits(0x3ACE, 0x95FE7E07C91EFAFA)), 0.0);   // 1e-400
  EXPECT_EQ(ToDoubleChecked(FromBits(0x3BD7, 0xFD00B897478238D1)), 1e-320);  // a double denormal
  EXPECT_EQ(ToDoubleChecked(X(DBL_MAX)), DBL_MAX);
}

// The flags each operation reports, as the x87 unit sets them under control
// word 0x037F (tests/x87 compares every operation with the hardware; these
// rows hold on every processor).
struct ArithmeticFlags {
  const char* what;
  Extended (*operation)(Extended, Extended, unsigned&);
  Extended a;
  Extended b;
  Extended result;
  unsigned flags;
};

TEST(Extended, ArithmeticReportsTheX87Flags) {
  using namespace flags;
  const Extended kOne = X(1);
  const Extended kLargestDenormal = FromBits(0x0000, 0x7FFFFFFFFFFFFFFF);
  const Extended kSmallestNormal = FromBits(0x0001, 0x8000000000000000);
  const Extended kSmallestDenormal = FromBits(0x0000, 0x0000000000000001);
  const ArithmeticFlags cases[] = {
      // Found by Berkeley TestFloat 3: the product rounds up to the smallest
      // normal and is not tiny after rounding, so no underflow.
      {"largest denormal x (1 + 2^-63)", Mul, kLargestDenormal, FromBits(0x3FFF, 0x8000000000000001),
       kSmallestNormal, kDenormal | kInexact},
      {"tiny after rounding to 64 bits, then a tie rounded up", Mul, kSmallestNormal,
       FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFF), kSmallestNormal, kUnderflow | kInexact},
      {"an exact denormal product", Mul, kSmallestNormal, X(0.5), FromBits(0x0000, 0x4000000000000000), 0},
      {"a rounded denormal quotient", Div, kSmallestNormal, X(3), FromBits(0x0000, 0x2AAAAAAAAAAAAAAB),
       kUnderflow | kInexact},
      {"denormal operands of an exact sum", Add, kSmallestDenormal, kSmallestDenormal,
       FromBits(0x0000, 0x0000000000000002), kDenormal},
      {"a pseudo-denormal operand, packed again", Mul, FromBits(0x0000, 0x8000000000000000), kOne,
       kSmallestNormal, kDenormal},
      {"zero times a denormal", Mul, X(0), kSmallestDenormal, X(0), kDenormal},
      {"a quiet NaN comes before a denormal", Add, kSmallestDenormal, FromBits(0x7FFF, 0xC000000000000000),
       FromBits(0x7FFF, 0xC000000000000000), 0},
      {"a zero divisor comes before a denormal", Div, kSmallestDenormal, X(0), kInfinity, kZeroDivide},
      {"a tie, to even", Add, kOne, FromBits(0x3FBF, 0x8000000000000000), kOne, kInexact},
      {"overflow", Mul, kHuge, X(2), kInfinity, kOverflow | kInexact},
      {"zero by zero", Div, X(0), X(0), kIndefinite, kInvalid},
      {"infinity minus infinity", Sub, kInfinity, kInfinity, kIndefinite, kInvalid},
      {"an unnormal operand", Add, FromBits(0x3FFF, 0x4000000000000000), kOne, kIndefinite, kInvalid},
  };
  for (const ArithmeticFlags& c : cases) {
    SCOPED_TRACE(c.what);
    unsigned status = 0;
    EXPECT_EQ(BitsOf(c.operation(c.a, c.b, status)), BitsOf(c.result));
    EXPECT_EQ(status, c.flags);
  }
}

TEST(Extended, ConversionsReportTheX87Flags) {
  using namespace flags;
  const struct {
    const char* what;
    Extended x;
    std::uint64_t bits;
    unsigned flags;
  } toDouble[] = {
      {"a tie at 53 bits rounds up to the smallest normal: not tiny", FromBits(0x3C00, 0xFFFFFFFFFFFFFC00),
       0x0010000000000000, kInexact},
      {"rounds up to the smallest normal as a denormal, tiny at 53 bits", FromBits(0x3C00, 0xFFFFFFFFFFFFFBFF),
       0x0010000000000000, kUnderflow | kInexact},
      {"an extended denormal: no denormal flag", FromBits(0x0000, 0x0000000000000001), 0, kUnderflow | kInexact},
      {"beyond the double range", k1e309, 0x7FF0000000000000, kOverflow | kInexact},
      {"a signalling NaN", FromBits(0x7FFF, 0x8000000000000001), 0x7FF8000000000000, kInvalid},
  };
  for (const auto& c : toDouble) {
    SCOPED_TRACE(c.what);
    unsigned status = 0;
    const double d = ToDouble(c.x, status);
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    EXPECT_EQ(bits, c.bits);
    EXPECT_EQ(status, c.flags);
  }
  const struct {
    const char* what;
    std::uint64_t bits;
    Extended x;
    unsigned flags;
  } fromDouble[] = {
      {"the smallest denormal double", 0x0000000000000001, FromBits(0x3BCD, 0x8000000000000000), kDenormal},
      {"the smallest normal double", 0x0010000000000000, FromBits(0x3C01, 0x8000000000000000), 0},
      {"a signalling NaN", 0x7FF0000000000001, FromBits(0x7FFF, 0xC000000000000800), kInvalid},
  };
  for (const auto& c : fromDouble) {
    SCOPED_TRACE(c.what);
    double d;
    std::memcpy(&d, &c.bits, sizeof d);
    unsigned status = 0;
    EXPECT_EQ(BitsOf(FromDouble(d, status)), BitsOf(c.x));
    EXPECT_EQ(status, c.flags);
  }
}

// Flags belong to one operation: nothing an earlier step raised is seen by
// the next.
TEST(Extended, AFlagOfAnEarlierStepIsNotBlamedOnTheNextStep) {
  unsigned status = 0;
  Mul(kHuge, kHuge, status);
  ASSERT_NE(status & flags::kOverflow, 0u);
  EXPECT_EQ(BitsOf(CheckedAdd(X(1), X(2))), BitsOf(X(3)));
  EXPECT_EQ(ToDoubleChecked(X(0.5)), 0.5);
}

TEST(Extended, ReadsAndWritesTheX87ByteLayoutOnEveryByteOrder) {
  const unsigned char bytes[10] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFE, 0x3F};
  const Extended x = FromX87Bytes(bytes);
  EXPECT_EQ(BitsOf(x), (test::Bits{0x3FFE, 0xEFCDAB8967452301}));
  unsigned char back[10];
  ToX87Bytes(x, back);
  EXPECT_EQ(std::memcmp(back, bytes, sizeof bytes), 0);
}

}  // namespace
}  // namespace tablor
