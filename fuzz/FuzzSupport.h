// What the three fuzz targets share: the separator choice, bit access to
// extended values, the checks that hold for every input, and the report on a
// mismatch (input and both results in hex, then abort, which libFuzzer turns
// into a saved crash file).
#pragma once

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/Errors.h"
#include "engine/FormatNumber.h"
#include "engine/ParseNumber.h"
#include "fuzz/ReferenceModel.h"

namespace tablor::fuzz {

struct SeparatorChoice {
  char32_t code;
  std::string_view utf8;  // spelled out here, not taken from the engine
};

// The point, the comma, and the Arabic decimal separator (two UTF-8 bytes).
inline SeparatorChoice ChooseSeparator(std::uint8_t byte) {
  switch (byte % 3) {
    case 0: return {U'.', "."};
    case 1: return {U',', ","};
    default: return {U'\u066B', "\xD9\xAB"};
  }
}

inline reference::Extended BitsOf(Extended v) { return {v.signExponent, v.significand}; }

inline Extended FromBits(reference::Extended bits) { return {bits.significand, bits.signExponent}; }

inline std::string Hex(std::string_view bytes) {
  std::string out;
  char buffer[4];
  for (unsigned char c : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x", c);
    out += buffer;
  }
  return out.empty() ? "(empty)" : out;
}

inline std::string Hex(reference::Extended bits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04x:%016llx", bits.signExponent,
                static_cast<unsigned long long>(bits.significand));
  return buffer;
}

[[noreturn]] inline void Fail(const char* what, std::string_view input, const std::string& engine,
                              const std::string& model) {
  std::fprintf(stderr, "\n*** %s\n  input:  %s\n  engine: %s\n  model:  %s\n", what,
               Hex(input).c_str(), engine.c_str(), model.c_str());
  std::abort();
}

inline std::string Describe(const reference::ParsedNumber& r) {
  if (!r.accepted) return "rejected " + Hex(r.message) + " \"" + r.message + "\"";
  return "accepted " + Hex(r.value);
}

// Status word bits of the x87 unit: invalid, denormal, zero divide,
// overflow, underflow, precision.
inline std::uint16_t X87Status() {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status));
  return status;
}

// FormatNumber of `value` must equal the model's text, leave no error flag,
// and (for a finite value) be text that ParseNumber accepts again.
inline void CheckFormat(Extended value, const SeparatorChoice& separator, std::string_view input) {
  const reference::Extended bits = BitsOf(value);
  std::feclearexcept(FE_ALL_EXCEPT);
  const NumberText text = FormatNumber(value);
  if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
    Fail("FormatNumber raised a floating-point error flag", input, Hex(bits), "no flag");
  }
  const std::string expected = reference::FormatNumber(bits, separator.utf8);
  if (text.View() != expected) {
    Fail("FormatNumber text differs from the model", input,
         Hex(bits) + " -> \"" + std::string(text.View()) + "\"", "\"" + expected + "\"");
  }
  const bool finite = expected != "NAN" && expected != "INF" && expected != "-INF";
  if (!finite) return;
  try {
    ParseNumber(text);
  } catch (const EConvertError& e) {
    Fail("ParseNumber rejects a text of FormatNumber", input,
         Hex(bits) + " -> \"" + std::string(text.View()) + "\"", e.Message());
  }
}

}  // namespace tablor::fuzz
