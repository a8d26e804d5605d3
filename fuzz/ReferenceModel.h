// An exact model of the engine's number text rules, for the fuzz targets.
//
// Every arithmetic step runs in MPFR set to the x87 extended format: a 64-bit
// significand, the extended exponent range and its denormals, one rounding to
// nearest (ties to even) per step. The power-of-ten tables are computed here
// from the exact powers. Nothing in the model uses the x87 unit or the
// engine, so where the two agree bit for bit the engine's steps are right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/Bits.h"

namespace tablor::reference {

// An 80-bit extended value as its two fields.
using Extended = test::Bits;

// Either accepted with a value or rejected with the conversion error's message.
struct ParsedNumber {
  bool accepted = false;
  Extended value;
  std::string message;
};

struct ParsedInteger {
  bool accepted = false;
  std::int32_t value = 0;
  std::string message;
};

// `separator` is the decimal separator's UTF-8 bytes.
ParsedNumber ParseNumber(std::string_view text, std::string_view separator);
std::string FormatNumber(Extended value, std::string_view separator);
ParsedInteger ParseInteger(std::string_view text);

}  // namespace tablor::reference
