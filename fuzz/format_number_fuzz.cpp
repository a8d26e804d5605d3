// FormatNumber of arbitrary 80-bit patterns against the exact model: the
// first byte picks the decimal separator, the next ten are the value as it
// lies in memory (significand, then sign and exponent; missing bytes are 0).
// Every encoding is fed in, also those the x87 unit rejects as operands
// (unnormals, pseudo-infinities, pseudo-NaNs), which must print "NAN".
#include <cstddef>
#include <cstdint>

#include "engine/DecimalSeparator.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tablor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::uint8_t bytes[11] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  const fuzz::SeparatorChoice separator = fuzz::ChooseSeparator(bytes[0]);
  SetDecimalSeparator(separator.code);
  fuzz::CheckFormat(FromX87Bytes(bytes + 1), separator, input);
  return 0;
}
