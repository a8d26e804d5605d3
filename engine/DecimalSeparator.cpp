// The decimal separator, kept once, as its UTF-8 bytes; the code point is
// decoded from them when asked for.
#include "engine/DecimalSeparator.h"

#include "engine/detail/SeparatorBytes.h"

namespace tablor {
namespace {

detail::SeparatorBytes Encode(char32_t c) {
  detail::SeparatorBytes s;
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

// The inverse of Encode: the lead byte's payload, then six bits from each
// continuation byte.
char32_t Decode(const detail::SeparatorBytes& s) {
  constexpr unsigned char kLeadMask[] = {0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(s.utf8[0]) & kLeadMask[s.size - 1];
  for (std::size_t i = 1; i < s.size; ++i) c = c << 6 | (static_cast<unsigned char>(s.utf8[i]) & 0x3F);
  return c;
}

}  // namespace

namespace detail {

SeparatorBytes g_separatorBytes;

}  // namespace detail

char32_t DecimalSeparator() { return Decode(detail::g_separatorBytes); }

void SetDecimalSeparator(char32_t separator) { detail::g_separatorBytes = Encode(separator); }

}  // namespace tablor
