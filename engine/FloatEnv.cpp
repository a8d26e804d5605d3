#include "engine/FloatEnv.h"

#include <cfenv>

namespace tablor {

void ResetFloatingPoint() {
  asm volatile("fninit");
  detail::LoadControlWord(kControlWord);
  std::feclearexcept(FE_ALL_EXCEPT);
}

namespace detail {

void RaiseFromStatus(std::uint16_t status) {
  if (status & kInvalidFlag) throw EInvalidOp();
  if (status & kZeroDivideFlag) throw EZeroDivide();
  throw EOverflow();
}

}  // namespace detail
}  // namespace tablor
