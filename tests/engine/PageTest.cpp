// The page handlers both windows run, on a page of plain texts that records
// every write: the shared case tables, the order of reading and writing,
// the writes kept before an error, the inverse's message and zeros, the
// reset, and the error box's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/page/Page.h"
#include "support/EngineTest.h"
#include "shared/ErrorBoxCases.h"
#include "shared/MatrixCases.h"
#include "shared/PageCases.h"

namespace tablor {
namespace {

using test::Grid;
using test::SeparatorGuard;

// A page of texts. Every event goes into `log` in the order it happens; the
// result grid, of the first input grid's size, starts as "." everywhere, so
// unwritten cells show.
class RecordingPage final : public PageControls, public InfoMessenger {
 public:
  RecordingPage(std::string order, const std::string& a, const std::string& b)
      : result(std::vector<std::vector<std::string>>(Grid(a).Order(), std::vector<std::string>(Grid(a).Order(), "."))),
        order_(std::move(order)),
        grids_{Grid(a), Grid(b)} {}

  std::string OrderText() const override { return order_; }
  std::string InputCell(int grid, int c, int r) const override {
    log.push_back("read " + std::to_string(grid) + " " + std::to_string(c) + "," + std::to_string(r));
    return grids_[grid].Cell(c, r);
  }
  void OrderRead(int n) override {
    log.push_back("order " + std::to_string(n));
  }
  void WriteCell(int c, int r, std::string_view text) override {
    log.push_back("write " + std::to_string(c) + "," + std::to_string(r) + " " + std::string(text));
    result.SetCell(c, r, std::string(text));
  }
  void WriteAnswer(std::string_view text) override {
    log.push_back("answer " + std::string(text));
    answer = text;
  }
  void ShowInfoMessage(std::string_view text) override { log.push_back("info " + std::string(text)); }

  mutable std::vector<std::string> log;
  Grid result;  // the size of `a`
  std::string answer = "none";

 private:
  std::string order_;
  Grid grids_[2];
};

PageAction ActionNamed(const std::string& name) {
  if (name == "add") return PageAction::Add;
  if (name == "subtract") return PageAction::Subtract;
  if (name == "multiply") return PageAction::Multiply;
  if (name == "determinant") return PageAction::Determinant;
  if (name == "inverse") return PageAction::Inverse;
  return PageAction::Reset;
}

// Runs the handler as a window does; the error box's text, "" for none.
std::string ErrorAfter(PageAction action, RecordingPage& page) {
  try {
    RunPageAction(action, page, page);
  } catch (const Exception& e) {
    return ErrorBoxText(e.Message());
  }
  return "";
}

std::vector<std::string> Writes(const RecordingPage& page) {
  std::vector<std::string> writes;
  for (const std::string& event : page.log) {
    if (event.starts_with("write ") || event.starts_with("info ")) writes.push_back(event);
  }
  return writes;
}

TEST(Page, SharedCases) {
  SeparatorGuard point(U'.');
  for (const test::PageCase& row : test::kPageCases) {
    SCOPED_TRACE(std::string(row.action) + " order '" + row.order + "' " + row.a + " | " + row.b);
    RecordingPage page(row.order, row.a, row.b);
    EXPECT_EQ(ErrorAfter(ActionNamed(row.action), page), row.error);
    if (row.result != nullptr) {
      EXPECT_EQ(page.result.Rows(), row.result);
    }
    EXPECT_EQ(page.answer, row.answer != nullptr ? row.answer : "none");
  }
}

// The shared determinant and inverse tables through the handlers, in both
// notations.
std::string InNotation(std::string text, char separator) {
  for (char& ch : text) {
    if (ch == '.') ch = separator;
  }
  return text;
}

TEST(Page, DeterminantCases) {
  for (const char separator : {'.', ','}) {
    SeparatorGuard guard(static_cast<char32_t>(separator));
    for (const test::DeterminantCase& row : test::kDeterminantCases) {
      SCOPED_TRACE(std::string(row.rows) + " with '" + separator + "'");
      RecordingPage page(std::to_string(test::OrderOf(row.rows)), InNotation(row.rows, separator), "");
      EXPECT_EQ(ErrorAfter(PageAction::Determinant, page), "");
      EXPECT_EQ(page.answer, InNotation(row.shown, separator));
    }
  }
}

TEST(Page, InverseCases) {
  for (const char separator : {'.', ','}) {
    SeparatorGuard guard(static_cast<char32_t>(separator));
    for (const test::InverseCase& row : test::kInverseCases) {
      SCOPED_TRACE(std::string(row.rows) + " with '" + separator + "'");
      const int n = test::OrderOf(row.rows);
      RecordingPage page(std::to_string(n), InNotation(row.rows, separator), "");
      EXPECT_EQ(ErrorAfter(PageAction::Inverse, page), "");
      const std::vector<std::string> writes = Writes(page);
      if (row.shown != nullptr) {
        EXPECT_EQ(page.result.Rows(), InNotation(row.shown, separator));
        EXPECT_EQ(writes.size(), static_cast<std::size_t>(n * n));
        continue;
      }
      // The message first, then "0" in every cell, row by row of M2.
      ASSERT_EQ(writes.size(), static_cast<std::size_t>(n * n + 1));
      EXPECT_EQ(writes.front(), "info " + std::string(kNoInverseMessage));
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) EXPECT_EQ(page.result.Cell(j, i), "0");
      }
    }
  }
}

// Each cell is read when its page's loops reach it, and each result written
// at once, before the next read.
TEST(Page, ReadAndWriteOrder) {
  struct Case {
    PageAction action;
    const char* a;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {PageAction::Add, "1 2 / 3 4",
       {"order 2", "read 0 0,0", "read 1 0,0", "write 0,0 2", "read 0 0,1", "read 1 0,1", "write 0,1 6",
        "read 0 1,0", "read 1 1,0", "write 1,0 4", "read 0 1,1", "read 1 1,1", "write 1,1 8"}},
      {PageAction::Multiply, "1 2 / 3 4",
       {"order 2", "read 0 0,0", "read 1 0,0", "read 0 1,0", "read 1 0,1", "write 0,0 7",
        "read 0 0,0", "read 1 1,0", "read 0 1,0", "read 1 1,1", "write 1,0 10",
        "read 0 0,1", "read 1 0,0", "read 0 1,1", "read 1 0,1", "write 0,1 15",
        "read 0 0,1", "read 1 1,0", "read 0 1,1", "read 1 1,1", "write 1,1 22"}},
      {PageAction::Determinant, "1 2 / 3 4",
       {"order 2", "read 0 0,0", "read 0 0,1", "read 0 1,0", "read 0 1,1", "answer -2"}},
      // out[i][j] goes to column j, row i: row 0 of M2 first.
      {PageAction::Inverse, "4 7 / 2 6",
       {"order 2", "read 0 0,0", "read 0 0,1", "read 0 1,0", "read 0 1,1", "write 0,0 0.6", "write 1,0 -0.7",
        "write 0,1 -0.2", "write 1,1 0.4"}},
  };
  SeparatorGuard point(U'.');
  for (const Case& row : cases) {
    SCOPED_TRACE(row.a);
    RecordingPage page("2", row.a, row.a);
    EXPECT_EQ(ErrorAfter(row.action, page), "");
    EXPECT_EQ(page.log, row.log);
  }
}

// The spinner's reset: the order, which resizes the grids, then "0" column
// by column; no cell is read.
TEST(Page, Reset) {
  for (const char* order : {"2", "3", "4"}) {
    RecordingPage page(order, test::Grid(4).Rows(), "");
    EXPECT_EQ(ErrorAfter(PageAction::Reset, page), "");
    const int n = std::stoi(order);
    std::vector<std::string> expected{"order " + std::to_string(n)};
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) expected.push_back("write " + std::to_string(c) + "," + std::to_string(r) + " 0");
    }
    EXPECT_EQ(page.log, expected);
  }
  RecordingPage page("5", test::Grid(4).Rows(), "");
  EXPECT_EQ(ErrorAfter(PageAction::Reset, page), "'5' is not a valid integer value.");
  EXPECT_TRUE(page.log.empty());
}

TEST(Page, ReadOrder) {
  struct Case {
    const char* text;
    int n;  // 0: the integer message
  };
  const Case cases[] = {{"2", 2}, {"4", 4}, {" 3", 3}, {"$4", 4}, {"x3", 3}, {"1", 0}, {"5", 0},
                        {"-2", 0}, {"0", 0}, {"", 0}, {"3 ", 0}, {"$FFFFFFFF", 0}, {"2.0", 0}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    if (row.n != 0) {
      EXPECT_EQ(ReadOrder(row.text), row.n);
      continue;
    }
    try {
      ReadOrder(row.text);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(row.text) + "' is not a valid integer value");
    }
  }
}

TEST(Page, ErrorBoxText) {
  for (const test::ErrorBoxCase& row : test::kErrorBoxCases) {
    EXPECT_EQ(ErrorBoxText(row.message), row.text) << row.why;
  }
}

}  // namespace
}  // namespace tablor
