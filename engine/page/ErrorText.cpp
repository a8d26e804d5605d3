// The error box's text.
#include "engine/page/ErrorText.h"

#include "engine/Errors.h"

namespace tablor {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::optional<std::string> ErrorBoxTextOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const Exception& e) {
    return ErrorBoxText(e.Message());
  } catch (...) {
    return ErrorBoxText("");
  }
}

}  // namespace tablor
