// The decimal separator as it is stored: its UTF-8 bytes, so that reading and
// writing numbers compare and copy bytes only (internal).
#pragma once

#include <cstddef>
#include <string_view>

namespace tablor::detail {

struct SeparatorBytes {
  char utf8[4] = {'.'};
  std::size_t size = 1;
};

// Set only by SetDecimalSeparator; read inline, since every conversion reads it.
extern SeparatorBytes g_separatorBytes;

// The current separator's UTF-8 bytes (one to four).
inline std::string_view SeparatorUtf8() { return {g_separatorBytes.utf8, g_separatorBytes.size}; }

}  // namespace tablor::detail
