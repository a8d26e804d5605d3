// Block text of copy and paste: splitting clipboard text into rows and
// cells within limits, joining cells back, and the cell limit counted in
// UTF-16 units whatever the UTF-8 bytes.
#include <gtest/gtest.h>

#include <string>

#include "engine/page/BlockText.h"
#include "shared/GridNotation.h"

namespace tablor {
namespace {

// A block in the tests' notation (GridNotation.h); "-" for no rows at all.
std::string Rows(const CellRows& block) { return block.empty() ? "-" : test::Grid(block).Rows(); }

TEST(BlockText, SplitCells) {
  struct Case {
    const char* why;
    const char* text;
    int maxRows;
    int maxCols;
    const char* block;
  };
  const Case cases[] = {
      {"CRLF, final break ignored", "1,5\t2\r\n3\t4\r\n", 4, 4, "1,5 2 / 3 4"},
      {"CR and LF mixed", "1\r2\n3\r\n4", 4, 4, "1 / 2 / 3 / 4"},
      {"CR then LF apart is two breaks", "1\r\r\n2", 4, 4, "1 / ~ / 2"},
      {"blank line keeps its row", "1\n\n2\n", 4, 4, "1 / ~ / 2"},
      {"only tabs split", " 1,5; 2 \t3 4", 4, 4, "_1,5;_2_ 3_4"},
      {"empty cells between tabs", "\t\t\n", 4, 4, "~ ~ ~"},
      {"lone break is one empty cell", "\n", 4, 4, "~"},
      {"empty text has no rows", "", 4, 4, "-"},
      {"cut to the limits", "1\t2\t3\n4\t5\t6\n7\t8\t9", 2, 2, "1 2 / 4 5"},
      {"no room", "1", 0, 0, "-"},
      {"no columns", "1\t2\n3", 4, 0, "-"},
      {"negative limits", "1\t2\n3", -1, -1, "-"},
      {"UTF-8 kept as it is", "ж\t√2\n€", 4, 4, "ж √2 / €"},
  };
  for (const Case& row : cases) {
    EXPECT_EQ(Rows(SplitCells(row.text, row.maxRows, row.maxCols)), row.block) << row.why;
  }
}

TEST(BlockText, JoinCells) {
  EXPECT_EQ(JoinCells({{"1,5", " 2 "}, {"", "x"}}), "1,5\t 2 \n\tx");
  EXPECT_EQ(JoinCells({}), "");
  // A last row of one empty cell survives the way back through SplitCells.
  const CellRows emptyLast{{"1"}, {""}};
  EXPECT_EQ(JoinCells(emptyLast), "1\n\n");
  EXPECT_EQ(SplitCells(JoinCells(emptyLast), 4, 4), emptyLast);
  EXPECT_EQ(SplitCells(JoinCells({{""}}), 4, 4), (CellRows{{""}}));
  const CellRows ragged{{"1", "", "ж"}, {"2"}, {"", ""}};
  EXPECT_EQ(SplitCells(JoinCells(ragged), 4, 4), ragged);
}

std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// A cell holds kMaxCellText UTF-16 units, as the desktop's editor does and
// as a browser counts a string's length.
TEST(BlockText, CellLimitInUtf16Units) {
  struct Case {
    const char* why;
    std::string cell;
    std::string kept;
  };
  const std::string face = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
  const Case cases[] = {
      {"ASCII cut", Repeated("9", 40000), Repeated("9", kMaxCellText)},
      {"two-byte letters are one unit each", Repeated("ж", 20000), Repeated("ж", 20000)},
      {"two-byte letters cut", Repeated("ж", 40000), Repeated("ж", kMaxCellText)},
      {"three-byte signs cut", Repeated("€", 40000), Repeated("€", kMaxCellText)},
      {"four-byte characters are two units", "a" + Repeated(face, 16383), "a" + Repeated(face, 16383)},
      {"a pair that does not fit whole is left out", Repeated(face, 16384), Repeated(face, 16383)},
  };
  for (const Case& row : cases) {
    const CellRows block = SplitCells(row.cell + "\tnext", 1, 2);
    ASSERT_EQ(block.size(), 1u) << row.why;
    ASSERT_EQ(block[0].size(), 2u) << row.why;
    EXPECT_EQ(block[0][0].size(), row.kept.size()) << row.why;
    EXPECT_EQ(block[0][0], row.kept) << row.why;
    EXPECT_EQ(block[0][1], "next") << row.why;
  }
}

// Only what fits is read: a text far beyond any grid gives the grid's block.
TEST(BlockText, HugeText) {
  const std::string longCell(1'000'000, '9');
  const CellRows block = SplitCells(longCell + '\t' + longCell + Repeated("\n1", 200'000), 2, 2);
  EXPECT_EQ(block, (CellRows{{std::string(kMaxCellText, '9'), std::string(kMaxCellText, '9')}, {"1"}}));
}

TEST(BlockText, IsBlockText) {
  for (const char* text : {"1\t2", "1\n", "\r", "a\r\nb", "\t"}) EXPECT_TRUE(IsBlockText(text)) << text;
  for (const char* text : {"", "1,5", " 1 2 ", "a;b", "ж"}) EXPECT_FALSE(IsBlockText(text)) << text;
}

}  // namespace
}  // namespace tablor
