// The one way an error that ended a handler becomes the error box's text.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace tablor {

// The error box's text: the message with a closing point, unless it is empty
// or its last character is at or below the point's code ('.', '!', ')',
// '\'', ',', '-', a blank, a control character). Every character above 0x7F
// is above the point, so the last UTF-8 byte decides.
//   "abc" -> "abc."   "why?" -> "why?."   "stop!" -> "stop!"   "" -> ""
std::string ErrorBoxText(std::string_view message);

// The box's text for `error`: none for EAbort (a silent error), the
// message's for an Exception, the empty message's for anything else.
std::optional<std::string> ErrorBoxTextOf(std::exception_ptr error);

}  // namespace tablor
