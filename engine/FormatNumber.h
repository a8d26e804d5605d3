// Number to cell text: 15 significant digits, general format, in the user's
// decimal notation (DecimalSeparator.h). Texts are UTF-8.
//
// With the comma as separator:
//   1/3       -> "0,333333333333333"
//   1e15      -> "1E15"        999999999999999 is still written in full
//   0.00001   -> "1E-5"        0.0001 is still written in full
//   -0        -> "0"
//
// The steps:
//   Step 1: exponent field zero prints "0"; infinities "INF" or "-INF"; NaNs
//           (and encodings without the integer bit) "NAN".
//   Step 2: the decimal exponent estimate E := floor(e × 19728 / 65536) + 1.
//   Step 3: the magnitude scaled by 10^(18 − E) and rounded to an integer.
//   Step 4: an integer of 10^18 or more is divided by 10 and E raised by one.
//   Step 5: rounded to an integer again and taken as 18 decimal digits.
//   Step 6: round half up at the 16th digit.
//   Step 7: trailing zeros removed.
//   Step 8: layout: plain below 10^15 and from 10^-4, else scientific.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/Extended.h"

namespace tablor {

// A number's display text in a fixed buffer, so formatting never allocates.
class NumberText {
 public:
  static constexpr std::size_t kCapacity = 48;

  std::string_view View() const { return {data_, size_}; }
  operator std::string_view() const { return View(); }

  // FormatNumber writes the whole text through a pointer of its own, then
  // marks where it ended: a char store may alias a counter kept in memory, so
  // appending byte by byte would reload it after every byte. Writers may
  // store up to kCapacity bytes; only those before the end count.
  char* Begin() { return data_; }
  void End(const char* end) { size_ = static_cast<std::size_t>(end - data_); }

 private:
  char data_[kCapacity];
  std::size_t size_ = 0;
};

NumberText FormatNumber(Extended value);
// A double is widened exactly first.
inline NumberText FormatNumber(double value) { return FormatNumber(FromDouble(value)); }

}  // namespace tablor
