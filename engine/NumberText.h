// Cell text to number and number to cell text, in the user's decimal notation.
//
// Texts are UTF-8. The decimal separator is one character, read at every call;
// it is "." until the window sets it from the regional settings.
//
// ParseNumber (blanks are spaces only; the separator here is the comma):
//   "  12  "  -> 12
//   "2,5e3"   -> 2500
//   "-,5"     -> -0.5
//   ","       -> 0            a lone separator reads as zero
//   "1e"      -> 1            exponent digits may be missing
//   "1e-4999" -> 0            underflow is silent
//   "0.5"     -> EConvertError "'0.5' is not a valid floating point value"
//   "1e4999"  -> EConvertError   beyond the extended range
//   "1e5000"  -> EConvertError   exponent literal too long
//
// FormatNumber (15 significant digits, general format):
//   1/3       -> "0,333333333333333"
//   1e15      -> "1E15"        999999999999999 is still written in full
//   0.00001   -> "1E-5"        0.0001 is still written in full
//   -0        -> "0"
//
// ParseInteger:
//   " 3" -> 3,  "$10" / "x10" / "0x10" -> 16,  "$FFFFFFFF" -> -1,
//   "3 " / "-$10" / "" / "-" -> EConvertError "'...' is not a valid integer value"
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/Extended.h"

namespace tablor {

char32_t DecimalSeparator();
void SetDecimalSeparator(char32_t separator);

// The software extended type computes every step, so the result is the same
// on every processor and nothing outside the call can change it.
Extended ParseNumber(std::string_view text);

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

std::int32_t ParseInteger(std::string_view text);

}  // namespace tablor
