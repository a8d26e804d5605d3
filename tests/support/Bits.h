// An 80-bit extended value as its two fields, and the one hex form every test,
// benchmark and fuzz target prints bits in ("3fff:8000000000000000"). The
// exact model of the fuzz targets holds its values as these fields too, so it
// needs nothing of the engine's arithmetic.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/Extended.h"

namespace tablor::test {

struct Bits {
  std::uint16_t signExponent = 0;
  std::uint64_t significand = 0;
  bool operator==(const Bits&) const = default;
};

inline std::string Hex(Bits b) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04x:%016llx", b.signExponent,
                static_cast<unsigned long long>(b.significand));
  return buffer;
}

inline std::string Hex(std::uint64_t v) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
  return buffer;
}

// Each byte as two hex digits; "(empty)" for none.
inline std::string HexBytes(std::string_view bytes) {
  std::string out;
  char buffer[4];
  for (unsigned char c : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x", c);
    out += buffer;
  }
  return out.empty() ? "(empty)" : out;
}

// GoogleTest prints a failed comparison of bits with this.
inline std::ostream& operator<<(std::ostream& os, const Bits& b) { return os << Hex(b); }

inline Bits BitsOf(Extended v) { return {v.signExponent, v.significand}; }

inline Extended FromBits(Bits b) { return {b.significand, b.signExponent}; }

inline Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return {significand, signExponent};
}

inline std::string Hex(Extended x) { return Hex(BitsOf(x)); }

}  // namespace tablor::test
