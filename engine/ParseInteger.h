// An order box's text to an integer. Texts are UTF-8.
//
//   " 3" -> 3,  "$10" / "x10" / "0x10" -> 16,  "$FFFFFFFF" -> -1,
//   "3 " / "-$10" / "" / "-" -> EConvertError "'...' is not a valid integer value"
//
// The steps:
//   Step 1: skip leading blanks (spaces only).
//   Step 2: decimal: an optional sign, one or more digits, nothing after
//           them; the value between -2147483648 and 2147483647.
//   Step 3: hexadecimal: "$", "x", "X", "0x" or "0X", one or more hex digits,
//           nothing after them, no sign; at most 8 significant digits, the
//           32 bits taken as they stand.
//   Step 4: anything else raises EConvertError "'<text>' is not a valid
//           integer value".
#pragma once

#include <cstdint>
#include <string_view>

namespace tablor {

std::int32_t ParseInteger(std::string_view text);

}  // namespace tablor
