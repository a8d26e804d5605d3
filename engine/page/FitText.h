// The text a cell or a box shows when its whole text does not fit its room:
// one line, cut so that a number still reads as what it is, and marked by
// "…" where something was left out. Both windows draw what this gives.
//
// A number text (blanks, a sign, digits with one "." or "," or the current
// decimal separator, an optional exponent "E" or "e" with a sign and digits,
// blanks) keeps its sign, at least its leading significant digit, and its
// power of ten: it is shown in the cut scientific form, sign, leading
// significant digit, separator, as many of the next digits as fit, the mark,
// then the exponent. A text already in that form keeps its exponent as
// written; any other number text gets "E" and the power of its leading
// significant digit. Where not even the sign, one digit, the mark and the
// exponent fit, the mark alone stands (as a spreadsheet shows ###). A number
// that is zero, and any other text, keeps as much of its start as fits.
// With every character one unit wide:
//   "-7,20000000000001E15", room 8  -> "-7,2…E15"
//   "-0,0717351304613475",  room 9  -> "-7,17…E-2"
//   "123456790123,457",     room 8  -> "1,23…E11"
//   "3,33333333333333E16",  room 4  -> "…"         not "…E16": no digit
//   "abc def",              room 4  -> "abc…"
//   "0,5",                  room 3  -> "0,5"       fits: unchanged
// Texts are UTF-8 and are cut between characters. The search measures
// O(log n) candidates no longer than the result plus the mark and the
// exponent, so a cell of any length is cut quickly.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tablor {

// The width of a UTF-8 text as it is drawn, in the unit of the room.
using MeasureText = std::function<double(std::string_view)>;

// "…", U+2026.
inline constexpr std::string_view kCutMark = "\xE2\x80\xA6";

// `text` itself when it fits `room`, else its cut form, which always holds
// the mark. Widths come from `measure` and are taken to grow with the text.
// A caller tests whether a text fits with this same room, so a text is
// either shown whole or marked, never clipped.
std::string FitText(std::string_view text, double room, const MeasureText& measure);

}  // namespace tablor
