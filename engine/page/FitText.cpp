// Cutting a text to its room: a number's cut scientific form, a text's
// start, and the search for the longest candidate that fits.
#include "engine/page/FitText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/DecimalSeparator.h"

namespace tablor {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '-' || c == '+'; }

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

// What a cut number shows around the digits it keeps.
struct NumberText {
  std::string_view sign;
  std::string digits;  // from the leading significant digit on, separator left out
  std::string separator;
  std::string exponent;  // "E-18", or the text's own when it is in scientific form
};

// The parts of a number text, or nothing for any other text and for a
// number that is zero (which has no leading significant digit to keep).
std::optional<NumberText> ReadNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const std::string current = Utf8(DecimalSeparator());
  NumberText number;
  std::size_t i = 0;
  if (i < text.size() && IsSign(text[i])) ++i;
  number.sign = text.substr(0, i);
  std::string all;  // every digit of the mantissa
  std::size_t whole = 0;  // digits before the separator
  bool separated = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      all += text[i];
      whole += !separated;
      continue;
    }
    if (separated) break;
    std::string_view separator;
    if (text[i] == ',' || text[i] == '.') separator = text.substr(i, 1);
    else if (text.substr(i).starts_with(current)) separator = text.substr(i, current.size());
    else break;
    separated = true;
    number.separator = std::string(separator);
    i += separator.size() - 1;
  }
  if (all.empty()) return std::nullopt;
  const std::size_t exponentStart = i;
  std::int64_t power = 0;
  char letter = 'E';
  if (i < text.size()) {
    if (text[i] != 'E' && text[i] != 'e') return std::nullopt;
    letter = text[i++];
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && IsSign(text[i])) ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] == '0') ++i;
    const std::size_t significant = i;
    // A power beyond 18 digits is no number a cell holds; it is cut as a
    // text, and its digits are not read on past what an int64 holds.
    while (i < text.size() && IsDigit(text[i])) {
      if (i - significant == 18) return std::nullopt;
      power = power * 10 + (text[i++] - '0');
    }
    if (i == digits || i != text.size()) return std::nullopt;
    if (negative) power = -power;
  }
  const std::size_t lead = all.find_first_not_of('0');
  if (lead == std::string::npos) return std::nullopt;
  number.digits = all.substr(lead);
  if (number.separator.empty()) number.separator = current;
  if (exponentStart < text.size() && whole == 1 && lead == 0) {
    number.exponent = std::string(text.substr(exponentStart));
  } else {
    power += std::int64_t(whole) - 1 - std::int64_t(lead);
    number.exponent = letter + std::to_string(power);
  }
  return number;
}

// The longest of `count` candidates, which grow with their index, that fits
// the room. Doubling from the shortest, then halving, so only candidates up
// to twice the answer's length are ever measured.
template <typename Candidate>
std::optional<std::string> Longest(std::size_t count, const Candidate& candidate, double room,
                                   const MeasureText& measure) {
  const auto fits = [&](std::size_t i) { return measure(candidate(i)) <= room; };
  if (count == 0 || !fits(0)) return std::nullopt;
  std::size_t good = 0;  // fits
  std::size_t bad = count;  // does not fit, or past the end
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
  return candidate(good);
}

// The kept digits are the leading digits of the text as shown, never
// rounded again: the shown text was rounded once already, and a second
// rounding could carry into the power of ten (9,99… to 1,0…E+1) and make
// the cut say another number than the whole text.
std::optional<std::string> CutNumber(const NumberText& number, double room, const MeasureText& measure) {
  const auto candidate = [&number](std::size_t more) {
    std::string shown(number.sign);
    shown += number.digits[0];
    if (more > 0) {
      shown += number.separator;
      shown.append(number.digits, 1, more);
    }
    shown += kCutMark;
    shown += number.exponent;
    return shown;
  };
  return Longest(number.digits.size(), candidate, room, measure);
}

// The text's start, up to the end of a character, then the mark.
std::optional<std::string> CutText(std::string_view text, double room, const MeasureText& measure) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < text.size();) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    if (i < text.size()) ends.push_back(i);
  }
  const auto candidate = [&](std::size_t i) {
    std::string shown(text.substr(0, ends[i]));
    shown += kCutMark;
    return shown;
  };
  return Longest(ends.size(), candidate, room, measure);
}

}  // namespace

std::string FitText(std::string_view text, double room, const MeasureText& measure) {
  if (measure(text) <= room) return std::string(text);
  std::optional<std::string> cut;
  if (const std::optional<NumberText> number = ReadNumber(text)) cut = CutNumber(*number, room, measure);
  else cut = CutText(text, room, measure);
  return cut ? *cut : std::string(kCutMark);
}

}  // namespace tablor
