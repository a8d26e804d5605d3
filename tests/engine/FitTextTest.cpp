// The cut form of a text that does not fit its room.
#include "engine/page/FitText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "support/SeparatorGuard.h"

namespace tablor {
namespace {

using test::SeparatorGuard;

// Every character one unit wide, the mark included.
double Characters(std::string_view text) {
  double n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string WithSeparator(std::string_view text, char separator) {
  std::string out(text);
  for (char& c : out) {
    if (c == ',') c = separator;
  }
  return out;
}

struct FitRow {
  const char* text;  // written with ","; each row runs with "," and with "."
  double room;
  const char* shown;
};

constexpr FitRow kFitRows[] = {
    // Results with an exponent: sign, leading digits, mark, power of ten.
    {"-4,16740210049116E-18", 21, "-4,16740210049116E-18"},  // fits exactly
    {"-4,16740210049116E-18", 20, "-4,167402100491…E-18"},
    {"-4,16740210049116E-18", 12, "-4,1674…E-18"},
    {"-4,16740210049116E-18", 9, "-4,1…E-18"},
    {"-4,16740210049116E-18", 8, "-4…E-18"},  // the separator goes with the last digit after it
    {"-4,16740210049116E-18", 7, "-4…E-18"},
    {"-4,16740210049116E-18", 6, "…"},  // not even one digit: the mark alone
    {"-3,13703700880369E301", 10, "-3,13…E301"},
    {"-3,13703700880369E-301", 10, "-3,1…E-301"},
    {"3,33333333333333E16", 4, "…"},  // never "…E16", which shows no digit
    {"3,33333333333333E16", 6, "3…E16"},
    {"6,1E161", 6, "6…E161"},
    {"6,1E161", 5, "…"},
    {"-3,19E271", 8, "-3…E271"},  // never "-3,19…": the power stays
    {"9,99999999999999E-5", 8, "9,99…E-5"},  // the digits as shown, never rounded up
    {"1e-100", 5, "…"},
    {"1e-100", 6, "1e-100"},
    // Plain decimals: the cut scientific form from the leading significant digit.
    {"-0,0717948717948718", 9, "-7,17…E-2"},
    {"-0,00478468899521531", 9, "-4,78…E-3"},
    {"-0,0717948717948718", 6, "-7…E-2"},
    {"-0,0717948717948718", 5, "…"},
    {"123456790123,457", 8, "1,23…E11"},
    {"123456,790123457", 8, "1,234…E5"},
    {"123456,790123457", 7, "1,23…E5"},
    {"0,611111111111111", 6, "6…E-1"},
    {"0,611111111111111", 7, "6,1…E-1"},
    {"1234567", 6, "1,2…E6"},  // no separator of its own: the current one
    {"1234567", 4, "1…E6"},
    {",55E3", 4, "5…E2"},
    {"0,00123E5", 8, "1,23…E2"},  // every digit kept, still marked
    {"+12345e+7", 8, "+1,2…e11"},  // an input's own notation: its sign and letter
    {"  -0,5e3 ", 6, "-5…e2"},    // blanks around a number
    // Zero has no leading significant digit: cut at its end, as a text.
    {"-0,000000", 4, "-0,…"},
    // Not a number: its start, marked.
    {"abc def", 4, "abc…"},
    {"abc def", 1, "…"},
    {"12E5x", 4, "12E…"},
    {"1,2,3", 4, "1,2…"},
    {"1E", 1, "…"},                      // no exponent digits: not an exponent
    {"1e99999999999999999999", 5, "1e99…"},  // no power a cell holds
    {"ёжик", 3, "ёж…"},                  // cut between characters, not bytes
    {"12345", 0, "…"},                   // the mark alone, even where it does not fit
    {"", 0, ""},
};

TEST(FitText, KeepsSignDigitAndPowerOfTen) {
  for (const char separator : {',', '.'}) {
    const SeparatorGuard guard(char32_t{static_cast<unsigned char>(separator)});
    for (const FitRow& row : kFitRows) {
      const std::string text = WithSeparator(row.text, separator);
      SCOPED_TRACE(text + " in " + std::to_string(row.room));
      EXPECT_EQ(FitText(text, row.room, Characters), WithSeparator(row.shown, separator));
    }
  }
}

// The worked examples of FitText.h, exactly.
TEST(FitText, HeaderExamples) {
  const SeparatorGuard guard(U',');
  EXPECT_EQ(FitText("-7,20000000000001E15", 8, Characters), "-7,2…E15");
  EXPECT_EQ(FitText("-0,0717351304613475", 9, Characters), "-7,17…E-2");
  EXPECT_EQ(FitText("123456790123,457", 8, Characters), "1,23…E11");
  EXPECT_EQ(FitText("3,33333333333333E16", 4, Characters), "…");
  EXPECT_EQ(FitText("abc def", 4, Characters), "abc…");
  EXPECT_EQ(FitText("0,5", 3, Characters), "0,5");
}

// Seeded random texts of number-like characters in every room: the text
// itself where it fits, else a marked text that fits (or the mark alone),
// never a crash.
TEST(FitText, RandomTextsAreShownWholeOrMarked) {
  const SeparatorGuard guard(U',');
  std::mt19937 random(20261218);
  const std::string_view alphabet[] = {"0", "1", "9", ",", ".", "-", "+", "e", "E", " ", "x", "ж", "…"};
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = int(random() % 24); n > 0; --n) text += alphabet[random() % std::size(alphabet)];
    const double room = double(random() % 26);
    SCOPED_TRACE(text + " in " + std::to_string(room));
    const std::string shown = FitText(text, room, Characters);
    if (Characters(text) <= room) {
      EXPECT_EQ(shown, text);
    } else {
      EXPECT_NE(shown.find(kCutMark), std::string::npos);
      EXPECT_TRUE(Characters(shown) <= room || shown == kCutMark);
    }
  }
}

// A separator of more than one byte, set by the regional settings.
TEST(FitText, WritesTheCurrentSeparator) {
  const SeparatorGuard guard(U'\u066B');
  EXPECT_EQ(FitText("1234567", 6, Characters), "1\u066B2…E6");
  EXPECT_EQ(FitText("-0\u066B0717948717948718", 9, Characters), "-7\u066B17…E-2");
}

// A font of varied widths: the room is measured, not counted.
TEST(FitText, MeasuresWithTheGivenFont) {
  const auto wideDigits = [](std::string_view text) {
    double width = 0;
    for (const char c : text) width += c >= '0' && c <= '9' ? 2 : (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
  };
  EXPECT_EQ(FitText("-1,2345E15", 12, wideDigits), "-1,2…E15");  // 1+2+1+2 +1 +1+2+2
  EXPECT_EQ(FitText("-1,2345E15", 11, wideDigits), "-1…E15");
  EXPECT_EQ(FitText("-1,2345E15", 8, wideDigits), "…");
}

// The significant digits of a number text, and the power of ten of its
// leading one, read another way: through strtold.
struct Reading {
  std::string digits;
  long power;
};

Reading Read(std::string_view text) {
  std::string point;
  std::string digits;
  for (const char c : text) {
    point += c == ',' ? '.' : c;
  }
  const std::size_t e = point.find_first_of("Ee");
  for (const char c : point.substr(0, e)) {
    if (c >= '0' && c <= '9' && (c != '0' || !digits.empty())) digits += c;
  }
  const long double value = std::fabs(std::strtold(point.c_str(), nullptr));
  return {digits, long(std::floor(std::log10(value)))};
}

// Every room from one character to the whole text, with either separator:
// the shown text is the text itself once it fits, else it fits and is
// marked; a number shows its sign, leading significant digits and the
// power of ten of the first, or the mark alone where one digit does not
// fit; a text shows its start; and no longer candidate would fit.
TEST(FitText, EveryRoomKeepsTheMagnitude) {
  struct Case {
    std::string_view text;
    bool number;
  };
  const Case cases[] = {
      {"-4,16740210049116E-18", true}, {"-3,13703700880369E301", true}, {"-0,0717948717948718", true},
      {"-0,00478468899521531", true},  {"123456790123,457", true},      {"123456,790123457", true},
      {"6,1E161", true},               {"-3,19E271", true},             {"1e-100", true},
      {"0,333333333333333", true},     {"+12345e+7", true},             {"abc def", false},
      {"x,1E5", false},                {"-0,000000", false},
  };
  for (const char separator : {',', '.'}) {
    const SeparatorGuard guard(char32_t{static_cast<unsigned char>(separator)});
    for (const Case& c : cases) {
      const std::string text = WithSeparator(c.text, separator);
      const double whole = Characters(text);
      for (double room = 1; room <= whole; ++room) {
        SCOPED_TRACE(text + " in " + std::to_string(room));
        const std::string shown = FitText(text, room, Characters);
        if (room == whole) {
          EXPECT_EQ(shown, text);
          continue;
        }
        const std::size_t mark = shown.find(kCutMark);
        ASSERT_NE(mark, std::string::npos);
        const std::string head = shown.substr(0, mark);
        const std::string tail = shown.substr(mark + kCutMark.size());
        if (!c.number) {
          EXPECT_EQ(text.substr(0, mark), head);
          EXPECT_TRUE(tail.empty());
          EXPECT_GT(Characters(shown) + 1, room) << "a longer start would fit";
          continue;
        }
        const Reading number = Read(text);
        const bool negative = text[0] == '-';
        // The sign, one digit, the mark, "E" and the power's digits.
        const double least = (negative || text[0] == '+') + 3 + Characters(std::to_string(number.power));
        if (shown == kCutMark) {
          EXPECT_GT(least, room) << "one digit would fit";
          continue;
        }
        EXPECT_LE(Characters(shown), room);
        ASSERT_FALSE(tail.empty());
        const Reading kept = Read(head + tail);
        EXPECT_EQ(head[0] == '-', negative);
        EXPECT_EQ(kept.power, number.power) << "the power of ten stays";
        EXPECT_TRUE(number.digits.starts_with(kept.digits)) << "the leading digits, as shown";
        EXPECT_GE(kept.digits.size(), 1u);
        if (kept.digits.size() < number.digits.size()) {
          EXPECT_GT(Characters(shown) + (kept.digits.size() == 1 ? 2 : 1), room) << "one more digit would fit";
        }
      }
    }
  }
}

// The editor's limit: 32,767 characters. The search measures few texts, and
// none much longer than what it shows.
TEST(FitText, CutsTheLongestCellWithFewMeasures) {
  for (const std::string& cell : {std::string(32767, '7'), std::string(32767, 'x')}) {
    for (const double room : {5.0, 100.0, 32766.0}) {
      SCOPED_TRACE(cell.substr(0, 1) + " in " + std::to_string(room));
      std::size_t calls = 0;
      std::size_t measured = 0;
      const auto counting = [&](std::string_view text) {
        ++calls;
        measured += text.size();
        return Characters(text);
      };
      const std::string shown = FitText(cell, room, counting);
      EXPECT_TRUE(Characters(shown) <= room || shown == kCutMark);
      EXPECT_LE(calls, 40u);
      EXPECT_LE(measured, cell.size() + 40 * (shown.size() + 8));
    }
  }
}

}  // namespace
}  // namespace tablor
