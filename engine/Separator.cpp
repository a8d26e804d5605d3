// The decimal separator: one character, kept with its UTF-8 bytes so that
// reading and writing numbers compare and copy bytes only.
#include "engine/NumberText.h"
#include "engine/Separator.h"

namespace tablor {
namespace {

struct Separator {
  char32_t code = U'.';
  char utf8[4] = {'.'};
  std::size_t size = 1;
};

Separator g_separator;

Separator Encode(char32_t c) {
  Separator s;
  s.code = c;
  if (c < 0x80) {
    s.utf8[0] = static_cast<char>(c);
    s.size = 1;
  } else if (c < 0x800) {
    s.utf8[0] = static_cast<char>(0xC0 | (c >> 6));
    s.utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 2;
  } else if (c < 0x10000) {
    s.utf8[0] = static_cast<char>(0xE0 | (c >> 12));
    s.utf8[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.utf8[2] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 3;
  } else {
    s.utf8[0] = static_cast<char>(0xF0 | (c >> 18));
    s.utf8[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s.utf8[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.utf8[3] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 4;
  }
  return s;
}

}  // namespace

char32_t DecimalSeparator() { return g_separator.code; }

void SetDecimalSeparator(char32_t separator) { g_separator = Encode(separator); }

namespace detail {

std::string_view SeparatorUtf8() { return {g_separator.utf8, g_separator.size}; }

}  // namespace detail
}  // namespace tablor
