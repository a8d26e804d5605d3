// Cell text to number, in the user's decimal notation (DecimalSeparator.h).
// Texts are UTF-8; blanks are spaces only.
//
// With the comma as separator:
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
// The steps:
//   Step 1: skip leading blanks.
//   Step 2: an optional sign, one "+" or "-".
//   Step 3: integer digits, each as v := v × 10 + d, product and sum each
//           rounded to extended.
//   Step 4: the separator, then fraction digits into the same accumulator;
//           their count f is kept.
//   Step 5: at least one digit or the separator consumed in steps 3 and 4.
//   Step 6: an exponent: "E" or "e", an optional sign, digits into x until
//           x reaches 500.
//   Step 7: skip trailing blanks.
//   Step 8: the text ends here.
//   Step 9: s := x − f; v scaled by 10^s with ScaleByPowerOfTen, then negated
//           for a "-" sign.
//   Step 10: an overflow or invalid operation anywhere in steps 3 to 9
//           rejects the text; underflow and inexact results are silent.
//   Step 11: a rejected text raises EConvertError "'<text>' is not a valid
//           floating point value".
//
// The software extended type computes every step, so the result is the same
// on every processor and nothing outside the call can change it.
#pragma once

#include <string_view>

#include "engine/Extended.h"

namespace tablor {

Extended ParseNumber(std::string_view text);

}  // namespace tablor
