// Sets the process-wide decimal separator for one scope and puts back the one
// it found, so that no test leaves its separator to the next.
#pragma once

#include "engine/DecimalSeparator.h"

namespace tablor::test {

class SeparatorGuard {
 public:
  explicit SeparatorGuard(char32_t separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorGuard() { SetDecimalSeparator(saved_); }
  SeparatorGuard(const SeparatorGuard&) = delete;
  SeparatorGuard& operator=(const SeparatorGuard&) = delete;

 private:
  char32_t saved_;
};

}  // namespace tablor::test
