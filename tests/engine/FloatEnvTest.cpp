// Every checked step must raise its error in the optimised build too, where
// the compiler is free to move unpinned x87 operations past a flag test.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <limits>

#include "engine/Errors.h"
#include "engine/FloatEnv.h"
#include "engine/NumberText.h"
#include "TestSupport.h"

namespace tablor {
namespace {

constexpr long double kHuge = LDBL_MAX;

std::uint16_t ControlWord() {
  std::uint16_t w;
  asm volatile("fnstcw %0" : "=m"(w));
  return w & 0x1F3F;  // bit 6 is reserved and reads as 1
}

void LoadWord(std::uint16_t w) { asm volatile("fldcw %0" : : "m"(w)); }

class FloatEnvTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFloatingPoint(); }
  void TearDown() override { ResetFloatingPoint(); }
};

TEST_F(FloatEnvTest, EveryCheckedStepRaisesItsError) {
  EXPECT_THROW(CheckedAdd(kHuge, kHuge), EOverflow);
  EXPECT_THROW(CheckedSub(kHuge, -kHuge), EOverflow);
  EXPECT_THROW(CheckedMul(kHuge, 2.0L), EOverflow);
  EXPECT_THROW(CheckedMul(1e4000L, 1e4000L), EOverflow);
  EXPECT_THROW(CheckedDiv(kHuge, 0.5L), EOverflow);
  EXPECT_THROW(CheckedDiv(1.0L, 0.0L), EZeroDivide);
  EXPECT_THROW(CheckedDiv(0.0L, 0.0L), EInvalidOp);
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_THROW(CheckedSub(inf, inf), EInvalidOp);
  EXPECT_THROW(CheckedMul(inf, 0.0L), EInvalidOp);
  EXPECT_THROW(ToDoubleChecked(1e309L), EOverflow);
  EXPECT_THROW(ToDoubleChecked(-static_cast<long double>(DBL_MAX) * 2), EOverflow);
}

TEST_F(FloatEnvTest, ErrorsCarryTheirMessagesAndClasses) {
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

TEST_F(FloatEnvTest, UnderflowDenormalsAndInexactStaySilent) {
  EXPECT_EQ(CheckedMul(1e-4000L, 1e-4000L), 0.0L);
  EXPECT_EQ(CheckedDiv(1.0L, 3.0L), 1.0L / 3.0L);
  EXPECT_EQ(ToDoubleChecked(1e-400L), 0.0);
  EXPECT_EQ(ToDoubleChecked(1e-320L), 1e-320);  // a double denormal
  EXPECT_EQ(ToDoubleChecked(static_cast<long double>(DBL_MAX)), DBL_MAX);
}

TEST_F(FloatEnvTest, AFlagLeftByEarlierCodeIsNotBlamedOnTheNextStep) {
  volatile long double huge = kHuge;
  volatile long double overflowed = huge * huge;  // unchecked: leaves the overflow flag
  (void)overflowed;
  ASSERT_TRUE(std::fetestexcept(FE_OVERFLOW));
  EXPECT_EQ(CheckedAdd(1.0L, 2.0L), 3.0L);
  EXPECT_EQ(ToDoubleChecked(0.5L), 0.5);
}

TEST_F(FloatEnvTest, ResetRestoresTheWordAndClearsEveryFlag) {
  LoadWord(0x0C7F);  // round toward zero
  volatile long double huge = kHuge;
  volatile long double overflowed = huge * huge;
  (void)overflowed;
  ResetFloatingPoint();
  EXPECT_EQ(ControlWord(), kControlWord & 0x1F3F);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST_F(FloatEnvTest, ParseNumberLeavesNoFlagAndRestoresTheCallersWord) {
  SetDecimalSeparator(U'.');
  const char* const texts[] = {"1e4999", "1e-4999", "0.1", "x", "1e4932"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    LoadWord(0x027F);  // 53-bit significand: ParseNumber must not compute under it
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
      ParseNumber(text);
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(ControlWord(), 0x027F & 0x1F3F);
  }
  // A scale beyond one exact table entry takes the x87 path.
  const long double expected = ParseNumber("3e-31");
  LoadWord(0x027F);
  const long double parsed = ParseNumber("3e-31");
  ResetFloatingPoint();
  EXPECT_EQ(test::BitsOf(parsed), test::BitsOf(expected));  // rounded to 64 bits, not 53
  EXPECT_NE(test::BitsOf(parsed).significand & 0x7FF, 0u);
}

}  // namespace
}  // namespace tablor
