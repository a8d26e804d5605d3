// Nothing the x87 unit holds can change a result of the engine: not another
// control word, not a pending flag; and the engine leaves both as it found
// them.
#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "engine/Errors.h"
#include "engine/ParseNumber.h"
#include "support/EngineTest.h"
#include "support/X87Reference.h"

namespace tablor {
namespace {

class HardwareState : public ::testing::Test {
 protected:
  void TearDown() override {
    x87::LoadControlWord(x87::kDefaultControlWord);
    std::feclearexcept(FE_ALL_EXCEPT);
  }
};

TEST_F(HardwareState, ControlWordAndFlagsChangeNoResult) {
  test::SeparatorGuard point(U'.');
  const char* const texts[] = {"1e4999", "1e-4999", "0.1", "x", "1e4932", "3e-31", "12", "2.5e-10"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string expected;
    try {
      expected = test::Shown(ParseNumber(text));
    } catch (const EConvertError& e) {
      expected = e.Message();
    }
    for (const std::uint16_t word : {0x027F, 0x0F7F, 0x0C7F}) {  // 53 bits; toward zero; both
      x87::LoadControlWord(word);
      volatile long double huge = 1e4000L;
      volatile long double overflowed = huge * huge;  // leaves the overflow flag pending
      (void)overflowed;
      std::string shown;
      try {
        shown = test::Shown(ParseNumber(text));
      } catch (const EConvertError& e) {
        shown = e.Message();
      }
      EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));  // the caller's flag stays the caller's
      EXPECT_EQ(x87::ReadControlWord(), word & x87::kControlBits);
      x87::LoadControlWord(x87::kDefaultControlWord);
      EXPECT_EQ(shown, expected);
    }
  }
}

}  // namespace
}  // namespace tablor
