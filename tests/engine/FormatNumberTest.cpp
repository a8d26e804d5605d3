#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/NumberText.h"
#include "TestSupport.h"

namespace tablor {
namespace {

using test::FromBits;
using test::SeparatorGuard;
using test::Shown;

long double Parsed(const char* pointText) {
  SeparatorGuard point(U'.');
  return ParseNumber(pointText);
}

long double PowerOfTwo(int e) {
  long double v = 1.0L;
  for (; e < 0; ++e) v /= 2;
  for (; e > 0; --e) v *= 2;
  return v;
}

struct FormatRow {
  const char* name;
  long double value;
  const char* comma;  // with the point locale the point takes the comma's place
};

const FormatRow kRows[] = {
    {"1/3 extended", 1.0L / 3, "0,333333333333333"},
    {"1/3 double", static_cast<long double>(1.0 / 3), "0,333333333333333"},
    {"2/3", 2.0L / 3, "0,666666666666667"},
    {"2", 2.0L, "2"},
    {"-0.5", -0.5L, "-0,5"},
    {"100", 100.0L, "100"},
    {"1e20", 1e20L, "1E20"},
    {"1.5e-7", 1.5e-7L, "1,5E-7"},
    {"18 digits", 123456789012345678.0L, "1,23456789012346E17"},
    {"15 nines", 999999999999999.0L, "999999999999999"},
    {"1e15", 1e15L, "1E15"},
    {"0.0001", 0.0001L, "0,0001"},
    {"0.00001", 0.00001L, "1E-5"},
    {"half-up on the 18-digit string", Parsed("0.5000000000000005"), "0,500000000000001"},
    {"12345.678", 12345.678L, "12345,678"},
    {"-2.5e-10", -2.5e-10L, "-2,5E-10"},
    {"largest double", DBL_MAX, "1,79769313486232E308"},
    {"smallest double", DBL_TRUE_MIN, "4,94065645841247E-324"},
    {"negative zero", -0.0L, "0"},
    {"carry changes the notation", 999999999999999.5L, "1E15"},
    {"carry out of the first digit", 9.999999999999999e-5L, "0,0001"},
    {"largest extended", LDBL_MAX, "1,18973149535723E4932"},
    {"smallest normal extended", LDBL_MIN, "3,36210314311209E-4932"},
    {"step 4 divides by ten", 1e18L, "1E18"},
    {"estimate one too high, redone", PowerOfTwo(-681), "9,96719495109757E-206"},
    {"a determinant of 9.98e-206", Parsed("9.98e-206"), "9,98E-206"},
    {"-1", -1.0L, "-1"},
    {"2^64", PowerOfTwo(64), "1,84467440737096E19"},
    {"-1e-3", -0.001L, "-0,001"},
    {"0.1", 0.1L, "0,1"},
    {"123.456", 123.456L, "123,456"},
    {"15-digit integer part with fraction", 123456789012345.6L, "123456789012346"},
    {"infinity", FromBits(0x7FFF, 0x8000000000000000), "INF"},
    {"negative infinity", FromBits(0xFFFF, 0x8000000000000000), "-INF"},
    {"quiet NaN", FromBits(0x7FFF, 0xC000000000000000), "NAN"},
    {"negative NaN has no sign", FromBits(0xFFFF, 0xC000000000000001), "NAN"},
    {"signalling NaN", FromBits(0x7FFF, 0x8000000000000001), "NAN"},
    {"unnormal", FromBits(0x3FFF, 0x4000000000000000), "NAN"},
    {"pseudo-infinity", FromBits(0x7FFF, 0), "NAN"},
    {"extended denormal", FromBits(0x0000, 0x0000000000000001), "0"},
    {"pseudo-denormal", FromBits(0x8000, 0x8000000000000000), "0"},
};

TEST(FormatNumber, WritesFifteenDigitsInTheGeneralFormat) {
  for (const char32_t separator : {U',', U'.'}) {
    SeparatorGuard guard(separator);
    for (const FormatRow& row : kRows) {
      SCOPED_TRACE(row.name);
      std::string expected = row.comma;
      if (separator == U'.') {
        for (char& c : expected) c = c == ',' ? '.' : c;
      }
      EXPECT_EQ(Shown(row.value), expected);
    }
  }
}

TEST(FormatNumber, UsesAMultiByteSeparator) {
  SeparatorGuard arabic(U'\u066B');
  EXPECT_EQ(Shown(-2.5e-10L), "-2\u066B5E-10");
  EXPECT_EQ(Shown(0.25L), "0\u066B25");
}

// Every estimate that comes out one too high starts with a zero digit unless
// redone; sweep the binary exponents where that can happen.
TEST(FormatNumber, EveryShownNumberStartsWithANonZeroDigit) {
  SeparatorGuard point(U'.');
  for (int e = -16382; e <= -15; ++e) {  // below 1e-4: scientific notation
    for (const std::uint64_t significand :
         {0x8000000000000000u, 0xFFFFFFFFFFFFFFFFu, 0xF000000000000000u}) {
      const long double v = FromBits(static_cast<std::uint16_t>(16383 + e), significand);
      const std::string text = Shown(v);
      ASSERT_NE(text[0], '0') << text << " for 2^" << e;
    }
  }
}

TEST(FormatNumber, TextReadsBackInTheSameLocale) {
  for (const char32_t separator : {U',', U'.'}) {
    SeparatorGuard guard(separator);
    for (const FormatRow& row : kRows) {
      const std::string text = Shown(row.value);
      if (text.find("N") != std::string::npos) continue;  // INF and NAN are not numbers to read
      SCOPED_TRACE(row.name);
      EXPECT_NO_THROW(ParseNumber(text));
    }
  }
}

}  // namespace
}  // namespace tablor
