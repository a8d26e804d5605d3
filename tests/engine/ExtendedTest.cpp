// The errors of the software extended type's checked steps, and the byte
// layout of the 10-byte pattern, on every processor. The bits of every
// operation are compared with the x87 unit in tests/x87 (x86 only).
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "engine/Errors.h"
#include "engine/Extended.h"
#include "TestSupport.h"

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
