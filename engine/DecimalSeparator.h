// The decimal separator that ParseNumber reads and FormatNumber writes: one
// character, "." until the window sets it from the regional settings. It is
// read at every call.
#pragma once

namespace tablor {

char32_t DecimalSeparator();
// Any code point from U+0000 to U+10FFFF.
void SetDecimalSeparator(char32_t separator);

}  // namespace tablor
