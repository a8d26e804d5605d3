// What the number text fuzz targets share: the separator choice, the checks
// that hold for every input, and the report on a mismatch (input and both
// results in hex, then abort, which libFuzzer turns into a saved crash file).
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
#include "support/Bits.h"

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

[[noreturn]] inline void Fail(const char* what, std::string_view input, const std::string& engine,
                              const std::string& model) {
  std::fprintf(stderr, "\n*** %s\n  input:  %s\n  engine: %s\n  model:  %s\n", what,
               test::HexBytes(input).c_str(), engine.c_str(), model.c_str());
  std::abort();
}

inline std::string Describe(const reference::ParsedNumber& r) {
  if (!r.accepted) return "rejected " + test::HexBytes(r.message) + " \"" + r.message + "\"";
  return "accepted " + test::Hex(r.value);
}

// FormatNumber of `value` must equal the model's text, leave no error flag,
// and (for a finite value) be text that ParseNumber accepts again.
inline void CheckFormat(Extended value, const SeparatorChoice& separator, std::string_view input) {
  const reference::Extended bits = test::BitsOf(value);
  std::feclearexcept(FE_ALL_EXCEPT);
  const NumberText text = FormatNumber(value);
  if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
    Fail("FormatNumber raised a floating-point error flag", input, test::Hex(bits), "no flag");
  }
  const std::string expected = reference::FormatNumber(bits, separator.utf8);
  if (text.View() != expected) {
    Fail("FormatNumber text differs from the model", input,
         test::Hex(bits) + " -> \"" + std::string(text.View()) + "\"", "\"" + expected + "\"");
  }
  const bool finite = expected != "NAN" && expected != "INF" && expected != "-INF";
  if (!finite) return;
  try {
    ParseNumber(text);
  } catch (const EConvertError& e) {
    Fail("ParseNumber rejects a text of FormatNumber", input,
         test::Hex(bits) + " -> \"" + std::string(text.View()) + "\"", e.Message());
  }
}

}  // namespace tablor::fuzz
