// ParseInteger, in the steps ParseInteger.h lists.
#include "engine/ParseInteger.h"

#include "engine/Errors.h"

namespace tablor {

// Leading spaces are skipped, then a hexadecimal prefix selects the unsigned hex path and anything
// else the signed decimal path; every rejected text, trailing spaces included, raises through
// RaiseInvalidInteger.
std::int32_t ParseInteger(std::string_view text) {
  std::size_t i = 0;
  const std::size_t size = text.size();
  // Step 1.
  while (i < size && text[i] == ' ') ++i;
  if (i == size) RaiseInvalidInteger(text);  // step 4

  // Step 3.
  std::size_t hexStart = 0;
  // The prefix is tested before any sign, so "-$10" falls to the decimal path and fails on '$'.
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    hexStart = i + 1;
  } else if (text[i] == '0' && i + 1 < size && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexStart = i + 2;
  }
  if (hexStart != 0) {
    i = hexStart;
    if (i == size) RaiseInvalidInteger(text);  // step 4: a lone prefix
    std::uint32_t value = 0;
    int significant = 0;
    for (; i < size; ++i) {
      const char c = text[i];
      unsigned digit;
      if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
      else RaiseInvalidInteger(text);
      // Only digits from the first nonzero one count, so leading zeros are free: "$000FFFFFFFF"
      // still passes.
      if (value != 0 || digit != 0) ++significant;
      if (significant > 8) RaiseInvalidInteger(text);
      value = value << 4 | digit;
    }
    // Eight full digits wrap to negative: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(value);
  }

  // Step 2.
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == size) RaiseInvalidInteger(text);  // step 4: a lone sign
  // The negative limit is one larger, so "-2147483648" is accepted.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (; i < size; ++i) {
    if (text[i] < '0' || text[i] > '9') RaiseInvalidInteger(text);
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, value stays at most 2^31 before the next multiply, far inside
    // int64.
    if (value > limit) RaiseInvalidInteger(text);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace tablor
