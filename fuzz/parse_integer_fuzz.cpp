// ParseInteger against a plain model of its steps: the same value, or a
// rejection with the same message and nothing but EConvertError.
#include <cstddef>
#include <cstdint>

#include "engine/ParseInteger.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tablor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  reference::ParsedInteger engine;
  try {
    engine.value = ParseInteger(text);
    engine.accepted = true;
  } catch (const EConvertError& e) {
    engine.message = e.Message();
  } catch (const std::exception& e) {
    fuzz::Fail("ParseInteger threw something other than EConvertError", text, e.what(), "");
  }
  const reference::ParsedInteger model = reference::ParseInteger(text);
  auto describe = [](const reference::ParsedInteger& r) {
    return r.accepted ? "accepted " + std::to_string(r.value) : "rejected \"" + r.message + "\"";
  };
  if (engine.accepted != model.accepted || engine.value != model.value || engine.message != model.message) {
    fuzz::Fail("ParseInteger differs from the model", text, describe(engine), describe(model));
  }
  return 0;
}
