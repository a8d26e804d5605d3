// The decimal separator as the number text routines read it (internal).
#pragma once

#include <string_view>

namespace tablor::detail {

// The current separator's UTF-8 bytes (one to four).
std::string_view SeparatorUtf8();

}  // namespace tablor::detail
