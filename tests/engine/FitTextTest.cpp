// The cut form of a text that does not fit its room.
#include "engine/page/FitText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tablor {
namespace {

// Every character one unit wide, the mark included.
double Characters(std::string_view text) {
  double n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

struct FitRow {
  const char* text;
  double room;
  const char* shown;
};

constexpr FitRow kFitRows[] = {
    {"-7,20000000000001E15", 8, "-7,2…E15"},      // sign, leading digits, exponent
    {"-7,20000000000001E15", 19, "-7,200000000000…E15"},
    {"-7,20000000000001E15", 20, "-7,20000000000001E15"},  // fits exactly
    {"-7,20000000000001E15", 6, "-7…E15"},         // the separator may go too
    {"-7,20000000000001E15", 5, "-7,2…"},          // no room for the exponent
    {"0,611111111111111", 6, "0,611…"},
    {"0.611111111111111", 6, "0.611…"},            // the point locale
    {"3,33333333333333E15", 9, "3,333…E15"},
    {"3,33333333333333E16", 9, "3,333…E16"},
    {"1,23456789012345E-300", 12, "1,2345…E-300"},
    {"1,23456789012345E-300", 9, "1,2…E-300"},
    {"+12345e+7", 7, "+12…e+7"},                   // an input's own notation
    {",5E3", 3, ",5…"},                            // a leading separator and one digit: nothing to leave out
    {",555E3", 5, ",5…E3"},
    {"1e300", 4, "1e3…"},                          // no digit to leave out
    {"1e300", 5, "1e300"},
    {"1E", 1, "…"},                                // no exponent digits: not an exponent
    {"abc def", 4, "abc…"},                        // not a number
    {"12E5x", 4, "12E…"},
    {"ёжик", 3, "ёж…"},                            // cut between characters, not bytes
    {"12345", 1, "…"},
    {"12345", 0, "…"},                             // the mark alone, even where it does not fit
    {"", 0, ""},
};

TEST(FitText, KeepsSignLeadingDigitsAndExponent) {
  for (const FitRow& row : kFitRows) {
    SCOPED_TRACE(std::string(row.text) + " in " + std::to_string(row.room));
    EXPECT_EQ(FitText(row.text, row.room, Characters), row.shown);
  }
}

// A font of varied widths: the room is measured, not counted.
TEST(FitText, MeasuresWithTheGivenFont) {
  const auto wideDigits = [](std::string_view text) {
    double width = 0;
    for (const char c : text) width += c >= '0' && c <= '9' ? 2 : (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
  };
  EXPECT_EQ(FitText("-1,2345E15", 12, wideDigits), "-1,2…E15");  // 1+2+1+2 +1 +1+2+2
  EXPECT_EQ(FitText("-1,2345E15", 11, wideDigits), "-1,…E15");
  EXPECT_EQ(FitText("-1,2345E15", 9, wideDigits), "-1…E15");
}

// Every room from one character to the whole text: the shown text fits, is
// the text itself or a marked cut, starts as the text does, keeps the
// exponent wherever the sign, a digit, the mark and the exponent fit, and
// no longer start would fit.
TEST(FitText, EveryRoomGivesTheLongestMarkedStart) {
  for (const std::string_view text : {"-7,20000000000001E15", "0,333333333333333", "-1,23456789012345E-300",
                                      "1e300", "x,1E5", "-0.5e-3"}) {
    const double whole = Characters(text);
    for (double room = 1; room <= whole; ++room) {
      SCOPED_TRACE(std::string(text) + " in " + std::to_string(room));
      const std::string shown = FitText(text, room, Characters);
      if (room == whole) {
        EXPECT_EQ(shown, text);
        continue;
      }
      const std::size_t mark = shown.find(kCutMark);
      ASSERT_NE(mark, std::string::npos);
      EXPECT_EQ(text.substr(0, mark), shown.substr(0, mark));
      const std::string_view tail = std::string_view(shown).substr(mark + kCutMark.size());
      EXPECT_TRUE(tail.empty() || text.ends_with(tail));
      const std::size_t e = text.find_first_of("Ee");
      const bool number = text[0] != 'x';
      if (number && e != std::string_view::npos && room >= 2 + (text[0] == '-') + Characters(text.substr(e))) {
        EXPECT_EQ(tail, text.substr(e));
      }
      EXPECT_EQ(Characters(shown), room) << "a longer start would fit";
    }
  }
}

// The editor's limit: 32,767 characters. The search measures few texts, and
// none much longer than what it shows.
TEST(FitText, CutsTheLongestCellWithFewMeasures) {
  const std::string cell(32767, '7');
  for (const double room : {5.0, 100.0, 32766.0}) {
    SCOPED_TRACE(room);
    std::size_t calls = 0;
    std::size_t measured = 0;
    const auto counting = [&](std::string_view text) {
      ++calls;
      measured += text.size();
      return Characters(text);
    };
    const std::string shown = FitText(cell, room, counting);
    EXPECT_EQ(Characters(shown), room);
    EXPECT_LE(calls, 40u);
    EXPECT_LE(measured, cell.size() + 40 * (shown.size() + 1));
  }
}

}  // namespace
}  // namespace tablor
