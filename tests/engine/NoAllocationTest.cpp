// The numeric paths allocate nothing: this binary counts every call of the
// global operator new (CountingNew.h), and each case below must leave the
// count unchanged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Arithmetic.h"
#include "engine/DecimalSeparator.h"
#include "engine/FormatNumber.h"
#include "engine/Inverse.h"
#include "engine/Matrix.h"
#include "engine/ParseInteger.h"
#include "engine/ParseNumber.h"
#include "support/CountingNew.h"

namespace tablor {
namespace {

using test::AllocationsDuring;

class NullMessenger : public InfoMessenger {
 public:
  void ShowInfoMessage(std::string_view) override {}
};

// The text's address escapes, so that no compiler may drop the allocation
// (clang removes a new and delete pair whose memory nothing else sees).
const char* volatile g_escaped = nullptr;

TEST(NoAllocation, CountingWorks) {
  EXPECT_GE(AllocationsDuring([] {
              std::string text(100, 'x');  // beyond the small-string buffer
              g_escaped = text.data();
            }),
            1);
}

TEST(NoAllocation, OnEveryNumericPath) {
  SetDecimalSeparator(U',');
  const std::string_view cells[4][4] = {{"1,3", "5", "1,2", "0,5"},
                                        {"0,9", "0,07", "0,9", "3"},
                                        {"2,1", "1,1", "7", "7"},
                                        {"0,01", "-0,01", "1,2e3", "  0,2  "}};
  auto cell = [&](int c, int r) { return cells[r][c]; };
  volatile std::uint64_t sink = 0;
  EXPECT_EQ(AllocationsDuring([&] {
              for (const auto& row : cells) {
                for (std::string_view text : row) sink = ParseNumber(text).significand;
              }
              sink = ParseInteger("4");
              const Extended values[] = {CheckedDiv(FromUInt64(1), FromUInt64(3)), ParseNumber("-2,5e-10"),
                                         ParseNumber("1e4000"), FromUInt64(123456789012345678u)};
              for (const Extended v : values) sink = FormatNumber(v).View().size();
            }),
            0);
  EXPECT_EQ(AllocationsDuring([&] {
              TMatrix in, out;
              ClearMatrix(in);
              ClearMatrix(out);
              LoadMatrix(in, 4, cell);
              sink = Det2(in).significand + Det3(in).significand + Det4(in).significand;
              NullMessenger messenger;
              Inverse2(in, out, messenger);
              Inverse3(in, out, messenger);
              Inverse4(in, out, messenger);
            }),
            0);
  EXPECT_EQ(AllocationsDuring([&] {
              auto ignore = [&](int, int, const NumberText& t) { sink = t.View().size(); };
              CombineElementwise(ElementOp::Add, 4, cell, cell, ignore);
              CombineElementwise(ElementOp::Subtract, 4, cell, cell, ignore);
              MultiplyMatrices(4, cell, cell, ignore);
            }),
            0);
  SetDecimalSeparator(U'.');
}

}  // namespace
}  // namespace tablor
