#include <gtest/gtest.h>

#include <string>

#include "engine/Errors.h"
#include "engine/ParseNumber.h"
#include "support/EngineTest.h"

namespace tablor {
namespace {

using test::Bits;
using test::BitsOf;
using test::SeparatorGuard;
using test::X;

struct AcceptedRow {
  const char* text;
  Bits bits;
  const char* why;
};

// Texts with the comma as separator.
const AcceptedRow kAccepted[] = {
    {"  12  ", BitsOf(X(12.0)), "blanks around"},
    {"+7", BitsOf(X(7.0)), "plus sign"},
    {"2,5e3", BitsOf(X(2500.0)), "fraction and exponent"},
    {"-,5", BitsOf(X(-0.5)), "no integer digits"},
    {",", BitsOf(X(0.0)), "a lone separator is zero"},
    {"-,", {0x8000, 0}, "a signed lone separator is negative zero"},
    {"-0", {0x8000, 0}, "negative zero"},
    {"1e", BitsOf(X(1.0)), "no exponent digits"},
    {"1E+", BitsOf(X(1.0)), "no exponent digits after a sign"},
    {"1e-", BitsOf(X(1.0)), "no exponent digits after a minus"},
    {"0,1", {0x3FFB, 0xCCCCCCCCCCCCCCCD}, "one division, correctly rounded"},
    {"1e0000000000000000003", BitsOf(X(1000.0)), "leading exponent zeros are free"},
    {"18446744073709551615", {0x403E, 0xFFFFFFFFFFFFFFFF}, "2^64 - 1 is exact"},
    {"18446744073709551617", {0x403F, 0x8000000000000000}, "2^64 + 1 ties to even at the 20th digit"},
    {"18446744073709551619", {0x403F, 0x8000000000000002}, "rounded up at the 20th digit"},
    {"1e-4999", BitsOf(X(0.0)), "underflow gives zero"},
    {"9999999999999999999", {0x403E, 0x8AC7230489E7FFFF}, "nineteen digits, the longest short text"},
    {"00000000000000000000000,5", BitsOf(X(0.5)), "leading zeros past nineteen digits"},
};

TEST(ParseNumber, ProducesExactExtendedBits) {
  SeparatorGuard comma(U',');
  for (const AcceptedRow& row : kAccepted) {
    SCOPED_TRACE(std::string(row.text) + " (" + row.why + ")");
    Extended v;
    ASSERT_NO_THROW(v = ParseNumber(row.text));
    EXPECT_EQ(BitsOf(v), row.bits);
  }
}

// Texts of up to nineteen digits and longer ones take different scans; the
// digits' count alone never changes a bit.
TEST(ParseNumber, LeadingZerosChangeNoBit) {
  SeparatorGuard comma(U',');
  for (int zeros = 0; zeros <= 40; ++zeros) {
    SCOPED_TRACE(zeros);
    const std::string padding(static_cast<std::size_t>(zeros), '0');
    EXPECT_EQ(BitsOf(ParseNumber(padding + "271828,1828")), BitsOf(ParseNumber("271828,1828")));
    EXPECT_EQ(BitsOf(ParseNumber("0," + padding + "7")), BitsOf(ParseNumber("7e-" + std::to_string(zeros + 1))));
  }
}

TEST(ParseNumber, AcceptsTheEdgesOfTheExtendedRange) {
  SeparatorGuard comma(U',');
  EXPECT_EQ(test::Shown(ParseNumber("1e4932")), "1E4932");
  EXPECT_EQ(test::Shown(ParseNumber("1e600")), "1E600");
  EXPECT_EQ(test::Shown(ParseNumber("1,18e4932")), "1,18E4932");
  const Bits denormal = BitsOf(ParseNumber("1e-4940"));  // silently
  EXPECT_EQ(denormal.signExponent, 0);
  EXPECT_NE(denormal.significand, 0u);
  EXPECT_EQ(BitsOf(ParseNumber("," + std::string(6000, '0') + "1")), BitsOf(X(0.0)));
  EXPECT_EQ(BitsOf(ParseNumber("-1e-4999")), (Bits{0x8000, 0}));
}

struct RejectedRow {
  std::string text;
  const char* why;
};

const RejectedRow kRejected[] = {
    {"0.5", "the point is not the separator here"},
    {"1 000", "a blank between digits"},
    {"1.000", "no digit grouping"},
    {"e5", "no digit before the exponent"},
    {"+", "a lone sign"},
    {"", "the empty text"},
    {"   ", "blanks only"},
    {"\t1", "a tab is not a blank"},
    {"1\t", "a trailing tab"},
    {"INF", "no infinity"},
    {"NAN", "no NaN"},
    {"1,19e4932", "beyond the extended range"},
    {"1e4999", "beyond the extended range"},
    {"1e-5000", "exponent literal too long"},
    {"1e600000", "exponent literal too long"},
    {"1e5000", "exponent literal too long"},
    {"--1", "two signs"},
    {"1e+-2", "two exponent signs"},
    {"1,,2", "two separators"},
    {"0x10", "no hexadecimal"},
    {"1 e5", "a blank before the exponent"},
    {std::string("1\0", 2), "an embedded NUL"},
    {std::string(5000, '9'), "too many integer digits"},
};

TEST(ParseNumber, RejectsWithTheWholeTextQuoted) {
  SeparatorGuard comma(U',');
  for (const RejectedRow& row : kRejected) {
    SCOPED_TRACE(row.why);
    try {
      ParseNumber(row.text);
      ADD_FAILURE() << "accepted '" << row.text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + row.text + "' is not a valid floating point value");
    }
  }
}

TEST(ParseNumber, UserTextIsNeverAFormat) {
  const std::string text = "%s%n%d %1%2 {}";
  try {
    ParseNumber(text);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'%s%n%d %1%2 {}' is not a valid floating point value");
  }
}

TEST(ParseNumber, FollowsTheCurrentSeparatorOnly) {
  {
    SeparatorGuard point(U'.');
    EXPECT_EQ(ParseNumber("0.5"), X(0.5));
    EXPECT_THROW(ParseNumber("0,5"), EConvertError);
  }
  {
    SeparatorGuard odd(U'?');
    EXPECT_EQ(ParseNumber("1?5"), X(1.5));
    EXPECT_THROW(ParseNumber("1.5"), EConvertError);
    EXPECT_THROW(ParseNumber("1,5"), EConvertError);
  }
  {
    SeparatorGuard arabic(U'\u066B');  // two bytes in UTF-8
    EXPECT_EQ(ParseNumber("2\u066B25"), X(2.25));
    EXPECT_THROW(ParseNumber("2\xD9"), EConvertError);  // half a separator
  }
}

}  // namespace
}  // namespace tablor
