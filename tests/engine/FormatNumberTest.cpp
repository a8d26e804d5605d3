#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/FormatNumber.h"
#include "engine/ParseNumber.h"
#include "support/EngineTest.h"

namespace tablor {
namespace {

using test::FromBits;
using test::SeparatorGuard;
using test::Shown;

using test::Dec;
using test::X;

Extended Parsed(const char* pointText) { return Dec(pointText); }

Extended PowerOfTwo(int e) { return FromBits(static_cast<std::uint16_t>(16383 + e), 1ull << 63); }

Extended Quotient(double a, double b) { return CheckedDiv(X(a), X(b)); }

struct FormatRow {
  const char* name;
  Extended value;
  const char* comma;  // with the point locale the point takes the comma's place
};

const FormatRow kRows[] = {
    {"1/3 extended", Quotient(1, 3), "0,333333333333333"},
    {"1/3 double", X(1.0 / 3), "0,333333333333333"},
    {"2/3", Quotient(2, 3), "0,666666666666667"},
    {"2", X(2.0), "2"},
    {"-0.5", X(-0.5), "-0,5"},
    {"100", X(100.0), "100"},
    {"1e20", X(1e20), "1E20"},
    {"1.5e-7", Dec("1.5e-7"), "1,5E-7"},
    {"18 digits", FromUInt64(123456789012345678u), "1,23456789012346E17"},
    {"15 nines", X(999999999999999.0), "999999999999999"},
    {"1e15", X(1e15), "1E15"},
    {"0.0001", Dec("0.0001"), "0,0001"},
    {"0.00001", Dec("0.00001"), "1E-5"},
    {"half-up on the 18-digit string", Parsed("0.5000000000000005"), "0,500000000000001"},
    {"12345.678", Dec("12345.678"), "12345,678"},
    {"-2.5e-10", Dec("-2.5e-10"), "-2,5E-10"},
    {"largest double", X(DBL_MAX), "1,79769313486232E308"},
    {"smallest double", X(DBL_TRUE_MIN), "4,94065645841247E-324"},
    {"negative zero", X(-0.0), "0"},
    {"carry changes the notation", X(999999999999999.5), "1E15"},
    {"carry out of the first digit", Dec("9.999999999999999e-5"), "0,0001"},
    {"largest extended", FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF), "1,18973149535723E4932"},
    {"smallest normal extended", FromBits(0x0001, 0x8000000000000000), "3,36210314311209E-4932"},
    {"step 4 divides by ten", FromUInt64(1000000000000000000u), "1E18"},
    {"estimate one too high, redone", PowerOfTwo(-681), "9,96719495109757E-206"},
    {"a determinant of 9.98e-206", Parsed("9.98e-206"), "9,98E-206"},
    {"-1", X(-1.0), "-1"},
    {"2^64", PowerOfTwo(64), "1,84467440737096E19"},
    {"-1e-3", Dec("-0.001"), "-0,001"},
    {"0.1", Dec("0.1"), "0,1"},
    {"123.456", Dec("123.456"), "123,456"},
    {"15-digit integer part with fraction", Dec("123456789012345.6"), "123456789012346"},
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
  EXPECT_EQ(Shown(Dec("-2.5e-10")), "-2\u066B5E-10");
  EXPECT_EQ(Shown(X(0.25)), "0\u066B25");
}

// Every estimate that comes out one too high starts with a zero digit unless
// redone; sweep the binary exponents where that can happen.
TEST(FormatNumber, EveryShownNumberStartsWithANonZeroDigit) {
  SeparatorGuard point(U'.');
  for (int e = -16382; e <= -15; ++e) {  // below 1e-4: scientific notation
    for (const std::uint64_t significand :
         {0x8000000000000000u, 0xFFFFFFFFFFFFFFFFu, 0xF000000000000000u}) {
      const Extended v = FromBits(static_cast<std::uint16_t>(16383 + e), significand);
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
