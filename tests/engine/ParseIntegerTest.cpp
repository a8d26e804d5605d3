#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Errors.h"
#include "engine/ParseInteger.h"

namespace tablor {
namespace {

struct IntegerRow {
  const char* text;
  std::int32_t value;
};

const IntegerRow kAccepted[] = {
    {" 3", 3},           {"3", 3},
    {"+3", 3},           {"-3", -3},
    {"0003", 3},         {"$10", 16},
    {"x10", 16},         {"X10", 16},
    {"0x10", 16},        {"0X10", 16},
    {"$aBcD", 0xABCD},   {"$000000000FF", 255},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"$FFFFFFFF", -1},   {"$80000000", -2147483647 - 1},
    {"0", 0},            {"-0", 0},
    {"   $7fffffff", 2147483647},
};

TEST(ParseInteger, AcceptsDecimalAndHexadecimal) {
  for (const IntegerRow& row : kAccepted) {
    SCOPED_TRACE(row.text);
    std::int32_t value = 0;
    ASSERT_NO_THROW(value = ParseInteger(row.text));
    EXPECT_EQ(value, row.value);
  }
}

TEST(ParseInteger, RejectsWithTheWholeTextQuoted) {
  const std::string rejected[] = {
      "3 ",  "-$10", "+0x10", "2147483648", "-2147483649", "$100000000", "",
      "-",   "+",    "$",     "0x",         "x",           "3,0",        "3.0",
      "\t3", "$G",   "1e3",   "99999999999999999999",      "0x-1",       " - 3",
  };
  for (const std::string& text : rejected) {
    SCOPED_TRACE(text);
    try {
      ParseInteger(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace tablor
