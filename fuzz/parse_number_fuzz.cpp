// ParseNumber against the exact model, bit for bit, rejections and messages
// included. The first byte picks the decimal separator and the control word
// the caller has loaded (ParseNumber must run under its own); the rest is
// the text. An accepted value is also formatted and checked.
#include <cstddef>
#include <cstdint>

#include "engine/DecimalSeparator.h"
#include "fuzz/FuzzSupport.h"
#include "support/X87Reference.h"

namespace {

// The default word, 53-bit precision, rounding toward zero, and the
// program's word with invalid operation, zero divide and overflow unmasked.
constexpr std::uint16_t kCallerWords[4] = {tablor::x87::kDefaultControlWord, 0x027F, 0x0F7F, 0x1332};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tablor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::uint8_t selector = size != 0 ? data[0] : 0;
  const fuzz::SeparatorChoice separator = fuzz::ChooseSeparator(selector);
  const std::uint16_t callerWord = kCallerWords[(selector / 3) % 4];
  const std::string_view text = input.substr(size != 0 ? 1 : 0);
  SetDecimalSeparator(separator.code);

  reference::ParsedNumber engine;
  std::feclearexcept(FE_ALL_EXCEPT);
  x87::LoadControlWord(callerWord);
  try {
    engine.value = test::BitsOf(ParseNumber(text));
    engine.accepted = true;
  } catch (const EConvertError& e) {
    engine.message = e.Message();
  } catch (const std::exception& e) {
    x87::LoadControlWord(x87::kDefaultControlWord);
    fuzz::Fail("ParseNumber threw something other than EConvertError", input, e.what(), "");
  }
  const std::uint16_t wordAfter = x87::ReadControlWord();
  const std::uint16_t status = x87::ReadStatusWord();
  x87::LoadControlWord(x87::kDefaultControlWord);
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);

  if (wordAfter != (callerWord & x87::kControlBits)) {
    fuzz::Fail("ParseNumber did not restore the caller's control word", input,
               std::to_string(wordAfter), std::to_string(callerWord));
  }
  if ((status & x87::kExceptionFlags) != 0 || flags != 0) {
    fuzz::Fail("ParseNumber left a floating-point flag behind", input,
               "x87 status " + std::to_string(status) + ", fetestexcept " + std::to_string(flags), "none");
  }
  const reference::ParsedNumber model = reference::ParseNumber(text, separator.utf8);
  if (engine.accepted != model.accepted || engine.value != model.value || engine.message != model.message) {
    fuzz::Fail("ParseNumber differs from the model", input, fuzz::Describe(engine), fuzz::Describe(model));
  }
  if (engine.accepted) fuzz::CheckFormat(test::FromBits(engine.value), separator, input);
  return 0;
}
