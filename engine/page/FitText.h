// The text a cell or a box shows when its whole text does not fit its room:
// one line, cut so that what decides a number's value stays, and marked by
// "…" where something was left out.
//
// A number text (a sign, digits with "." or "," as separator, then an
// optional exponent "E" or "e" with a sign and digits) keeps its sign, as
// many leading digits as fit, and its exponent; any other text, and a number
// whose room cannot hold its sign, a digit, the mark and its exponent, keeps
// as much of its start as fits. With every character one unit wide:
//   "-7,20000000000001E15", room 8  -> "-7,2…E15"
//   "0,611111111111111",    room 6  -> "0,611…"
//   "1e300",                room 4  -> "1e3…"      no digit to leave out
//   "abc def",              room 4  -> "abc…"
//   "0,5",                  room 3  -> "0,5"       fits: unchanged
//   "12345",                room 0  -> "…"         the mark alone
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
std::string FitText(std::string_view text, double room, const MeasureText& measure);

}  // namespace tablor
