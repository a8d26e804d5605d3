// Cutting a text to its room: which part of a number to keep, and the
// search for the longest start that fits.
#include "engine/page/FitText.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tablor {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '-' || c == '+'; }
bool IsSeparator(char c) { return c == ',' || c == '.'; }

// Where a number text's exponent begins: the text is a sign, digits and
// separators (one digit at least), then E or e, a sign and digits (one at
// least). Nothing for any other text.
std::optional<std::size_t> ExponentStart(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && IsSign(text[i])) ++i;
  bool digit = false;
  for (; i < text.size() && (IsDigit(text[i]) || IsSeparator(text[i])); ++i) digit = digit || IsDigit(text[i]);
  if (!digit || i == text.size() || (text[i] != 'E' && text[i] != 'e')) return std::nullopt;
  const std::size_t start = i++;
  if (i < text.size() && IsSign(text[i])) ++i;
  const std::size_t digits = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == digits || i != text.size()) return std::nullopt;
  return start;
}

// The bytes up to and including the first digit: the least a cut number keeps.
std::size_t ThroughFirstDigit(std::string_view head) {
  std::size_t i = 0;
  while (i < head.size() && !IsDigit(head[i])) ++i;
  return i + 1;
}

// The ends of the characters of `head`, from `least` bytes on, the whole
// of `head` left out: every place a cut can fall.
std::vector<std::size_t> CutPlaces(std::string_view head, std::size_t least) {
  std::vector<std::size_t> places;
  if (least == 0) places.push_back(0);
  for (std::size_t i = 0; i < head.size();) {
    ++i;
    while (i < head.size() && (static_cast<unsigned char>(head[i]) & 0xC0) == 0x80) ++i;
    if (i >= least && i < head.size()) places.push_back(i);
  }
  return places;
}

std::string Cut(std::string_view head, std::size_t keep, std::string_view tail) {
  std::string shown(head.substr(0, keep));
  shown += kCutMark;
  shown += tail;
  return shown;
}

// The longest start of `head`, of at least `least` bytes, that fits the
// room with the mark and `tail` after it. Doubling from the shortest, then
// halving, so only lengths up to twice the answer are ever measured.
std::optional<std::string> LongestCut(std::string_view head, std::size_t least, std::string_view tail, double room,
                                      const MeasureText& measure) {
  const std::vector<std::size_t> places = CutPlaces(head, least);
  const auto fits = [&](std::size_t place) { return measure(Cut(head, places[place], tail)) <= room; };
  if (places.empty() || !fits(0)) return std::nullopt;
  std::size_t good = 0;  // fits
  std::size_t bad = places.size();  // does not fit, or past the end
  for (std::size_t step = 1; good + step < bad; step *= 2) {
    if (!fits(good + step)) {
      bad = good + step;
      break;
    }
    good += step;
  }
  while (bad - good > 1) {
    const std::size_t middle = good + (bad - good) / 2;
    (fits(middle) ? good : bad) = middle;
  }
  return Cut(head, places[good], tail);
}

}  // namespace

std::string FitText(std::string_view text, double room, const MeasureText& measure) {
  if (measure(text) <= room) return std::string(text);
  if (const std::optional<std::size_t> exponent = ExponentStart(text)) {
    const std::string_view head = text.substr(0, *exponent);
    if (auto cut = LongestCut(head, ThroughFirstDigit(head), text.substr(*exponent), room, measure)) return *cut;
  }
  if (auto cut = LongestCut(text, 0, {}, room, measure)) return *cut;
  return std::string(kCutMark);
}

}  // namespace tablor
