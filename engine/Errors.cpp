// The messages of the conversion errors.
#include "engine/Errors.h"

namespace tablor {
namespace {

// Builds the quoted text followed by the tail; the reserve counts both texts plus two quote marks,
// so the appends never reallocate. For "12x": '12x' is not a valid floating point value.
std::string Quoted(std::string_view text, std::string_view tail) {
  std::string message;
  message.reserve(text.size() + tail.size() + 2);
  message += '\'';
  message += text;
  message += '\'';
  message += tail;
  return message;
}

}  // namespace

void RaiseInvalidFloat(std::string_view text) {
  throw EConvertError(Quoted(text, " is not a valid floating point value"));
}

void RaiseInvalidInteger(std::string_view text) {
  throw EConvertError(Quoted(text, " is not a valid integer value"));
}

}  // namespace tablor
