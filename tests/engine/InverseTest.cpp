#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/Inverse.h"
#include "support/EngineTest.h"
#include "shared/MatrixCases.h"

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

// The result grid as the page shows it.
std::string ShownGrid(const TMatrix& out, int n) {
  Grid shown(n);
  StoreMatrix(out, n,
              [&shown](int c, int r, const NumberText& text) { shown.SetCell(c, r, std::string(text.View())); });
  return shown.Rows();
}


TEST(Inverse, ShowsTheInverseOrTellsThatThereIsNone) {
  SeparatorGuard point(U'.');
  for (const test::InverseCase& row : test::kInverseCases) {
    SCOPED_TRACE(row.rows);
    const Grid grid(row.rows);
    const int n = grid.Order();
    const TMatrix in = Loaded(grid);
    TMatrix out;
    ClearMatrix(out);
    RecordingMessenger messenger;
    Inverse(in, out, n, messenger);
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
