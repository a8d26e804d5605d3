#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/Inverse.h"
#include "TestSupport.h"

namespace tablor {
namespace {

using test::Grid;
using test::Loaded;
using test::SeparatorGuard;

class RecordingMessenger : public InfoMessenger {
 public:
  void ShowInfoMessage(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};

void Invert(const TMatrix& in, TMatrix& out, int n, InfoMessenger& messenger) {
  if (n == 2) Inverse2(in, out, messenger);
  else if (n == 3) Inverse3(in, out, messenger);
  else Inverse4(in, out, messenger);
}

// The result grid as the page shows it: out[i][j] in column j, row i.
std::string ShownGrid(const TMatrix& out, int n) {
  Grid shown(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) shown.SetCell(j, i, test::Shown(out[i][j]));
  }
  return shown.Rows();
}

struct InverseRow {
  const char* rows;
  const char* shown;  // nullptr: no inverse
};

const InverseRow kRows[] = {
    {"4 7 / 2 6", "0.6 -0.7 / -0.2 0.4"},
    {"1 2 0 / 0 1 0 / 0 0 1", "1 -2 0 / 0 1 0 / 0 0 1"},
    {"1 2 3 / 0 1 4 / 5 6 0", "-24 18 5 / 20 -15 -4 / -5 4 1"},
    {"3 0 0 / 0 3 0 / 0 0 3",
     "0.333333333333333 0 0 / 0 0.333333333333333 0 / 0 0 0.333333333333333"},
    {"1 1 1 1 / 1 2 3 4 / 1 3 6 10 / 1 4 10 20",
     "4 -6 4 -1 / -6 14 -11 3 / 4 -11 10 -3 / -1 3 -3 1"},
    {"4 0 0 0 / 0 0 2 0 / 0 1 2 0 / 1 0 0 1", "0.25 0 0 0 / 0 -1 1 0 / 0 0.5 0 0 / -0.25 0 0 1"},
    {"2 0 0 0 / 0 4 0 0 / 0 0 5 0 / 0 0 0 8",
     "0.5 0 0 0 / 0 0.25 0 0 / 0 0 0.2 0 / 0 0 0 0.125"},
    {"134217729 134217730 / 134217728 134217729",
     "134217729 -134217730 / -134217728 134217729"},
    {"1e-160 0 / 0 1e-160", "1.00001113294126E160 0 / 0 1.00001113294126E160"},
    {"0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 0.9",
     "-7.19872939461836E15 1.43974587892367E16 -7.19872939461836E15 / "
     "1.43974587892367E16 -2.87949175784734E16 1.43974587892367E16 / "
     "-7.19872939461835E15 1.43974587892367E16 -7.19872939461836E15"},
    {"0.4 0.6 0.1 / 0.9 3 0.5 / 1.1 3 0.5",
     "0 -4.99816961561928 4.99816961561928 / "
     "-1.800780385475E16 -1.6207023469275E16 1.9808584240225E16 / "
     "1.080468231285E17 9.72421408156501E16 -1.1885150544135E17"},
    {"1 2 3 / 4 5 6 / 7 8 9", nullptr},
    {"1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 16", nullptr},
    {"1 2 / 2 4", nullptr},
    {"8589934593 8589934594 / 8589934592 8589934593", nullptr},
    {"-1 0 / 0 0", nullptr},
    {"1e-200 0 / 0 1e-200", nullptr},
};

TEST(Inverse, ShowsTheInverseOrTellsThatThereIsNone) {
  SeparatorGuard point(U'.');
  for (const InverseRow& row : kRows) {
    SCOPED_TRACE(row.rows);
    const Grid grid(row.rows);
    const int n = grid.Order();
    const TMatrix in = Loaded(grid);
    TMatrix out;
    ClearMatrix(out);
    RecordingMessenger messenger;
    Invert(in, out, n, messenger);
    if (row.shown) {
      EXPECT_TRUE(messenger.messages.empty());
      EXPECT_EQ(ShownGrid(out, n), row.shown);
    } else {
      EXPECT_EQ(messenger.messages, std::vector<std::string>{"Для данной матрицы обратной не существует"});
      TMatrix zero;
      ClearMatrix(zero);
      EXPECT_EQ(ShownGrid(out, n), ShownGrid(zero, n));
    }
  }
}

TMatrix Patterned() {
  TMatrix m;
  for (int a = 0; a < 5; ++a) {
    for (int b = 0; b < 5; ++b) m[a][b] = -(a * 5 + b + 0.5);
  }
  return m;
}

bool SameBits(const TMatrix& x, const TMatrix& y) { return std::memcmp(&x, &y, sizeof x) == 0; }

TEST(Inverse, WritesOnlyTheLeadingBlockAndNothingWhenSingular) {
  SeparatorGuard point(U'.');
  RecordingMessenger messenger;
  TMatrix out = Patterned();
  Inverse3(Loaded(Grid("1 2 3 / 4 5 6 / 7 8 9")), out, messenger);
  EXPECT_TRUE(SameBits(out, Patterned()));

  Inverse2(Loaded(Grid("4 7 / 2 6")), out, messenger);
  TMatrix expected = Patterned();
  expected[0][0] = out[0][0], expected[0][1] = out[0][1];
  expected[1][0] = out[1][0], expected[1][1] = out[1][1];
  EXPECT_TRUE(SameBits(out, expected));
  EXPECT_EQ(out[0][1], -0.7);
}

TEST(Inverse, OverflowsWhileRoundingTheDeterminantWithoutAMessage) {
  SeparatorGuard point(U'.');
  RecordingMessenger messenger;
  TMatrix out = Patterned();
  EXPECT_THROW(Inverse2(Loaded(Grid("1e200 0 / 0 1e200")), out, messenger), EOverflow);
  EXPECT_TRUE(messenger.messages.empty());
  EXPECT_TRUE(SameBits(out, Patterned()));
}

TEST(Inverse, OverflowsAtTheFirstQuotientBeyondDoubleAndKeepsTheEarlierOnes) {
  SeparatorGuard point(U'.');
  RecordingMessenger messenger;
  TMatrix out = Patterned();
  // d = 1e-310, a double denormal; out[1][1] = 1 / d is beyond the double range.
  EXPECT_THROW(Inverse2(Loaded(Grid("1 0 / 0 1e-310")), out, messenger), EOverflow);
  EXPECT_EQ(out[0][0], 1.0);
  EXPECT_EQ(out[0][1], 0.0);
  EXPECT_EQ(out[1][0], 0.0);
  EXPECT_EQ(out[1][1], Patterned()[1][1]);  // not written
}

}  // namespace
}  // namespace tablor
