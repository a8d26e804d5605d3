// The page layer both windows bind to, on a form of plain texts that
// records every read and write: the shared case tables, the order of reading
// and writing, the writes kept before an error, the inverse's message and
// zeros, the reset and the start-up fill, the announcements, the names, and
// the error box's text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/page/ErrorText.h"
#include "engine/page/PageTable.h"
#include "engine/page/RunHandler.h"
#include "support/EngineTest.h"
#include "shared/ErrorBoxCases.h"
#include "shared/MatrixCases.h"
#include "shared/PageCases.h"

namespace tablor {
namespace {

using test::Grid;
using test::SeparatorGuard;

std::string At(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }

// A form of texts for one handler: its input grids hold `a` and `b`, its
// result grid starts as test::kUnwritten everywhere (the size of `a`), so
// unwritten cells show. Every event goes into `log` in the order it happens.
class RecordingPage final : public PageControls, public InfoMessenger {
 public:
  RecordingPage(Handler handler, std::string order, const std::string& a, const std::string& b)
      : result(std::vector<std::vector<std::string>>(Grid(a).Order(), std::vector<std::string>(Grid(a).Order(), test::kUnwritten))),
        row_(HandlerFor(handler)),
        order_(std::move(order)),
        grids_{Grid(a), Grid(b)} {}

  std::string Text(Box box) const override {
    log.push_back("text " + std::string(NameOf(box)));
    return order_;
  }
  std::string Cell(tablor::Grid grid, int c, int r) const override {
    log.push_back("read " + std::string(NameOf(grid)) + " " + At(c, r));
    return grids_[!row_.inputs.empty() && grid == row_.inputs.front() ? 0 : 1].Cell(c, r);
  }
  void Resize(tablor::Grid grid, int n) override {
    log.push_back("resize " + std::string(NameOf(grid)) + " " + std::to_string(n));
  }
  void SetCell(tablor::Grid grid, int c, int r, std::string_view text) override {
    log.push_back("write " + std::string(NameOf(grid)) + " " + At(c, r) + " " + std::string(text));
    if (!row_.outputs.empty() && grid == row_.outputs.front()) result.SetCell(c, r, std::string(text));
  }
  void SetText(Box box, std::string_view text) override {
    log.push_back("set " + std::string(NameOf(box)) + " " + std::string(text));
    answer = text;
  }
  void ShowInfoMessage(std::string_view text) override { log.push_back("info " + std::string(text)); }

  mutable std::vector<std::string> log;
  Grid result;  // the size of `a`
  std::string answer = "none";
  std::string announced = "none";

 private:
  const PageHandler& row_;
  std::string order_;
  Grid grids_[2];
};

// Runs the handler as a window does; the error box's text, "" for none.
std::string ErrorAfter(Handler handler, RecordingPage& page) {
  try {
    page.announced = RunHandler(handler, page, page);
  } catch (...) {
    return ErrorBoxTextOf(std::current_exception()).value_or("silent");
  }
  return "";
}

Handler HandlerOf(const char* action) {
  const std::optional<PageAction> named = ActionNamed(action);
  EXPECT_TRUE(named.has_value()) << action;
  return HandlerFor(named.value_or(PageAction::Add)).handler;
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
    const Handler handler = HandlerOf(row.action);
    RecordingPage page(handler, row.order, row.a, row.b);
    EXPECT_EQ(ErrorAfter(handler, page), row.error);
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
      RecordingPage page(Handler::BitBtn4Click, std::to_string(test::OrderOf(row.rows)),
                         InNotation(row.rows, separator), "");
      EXPECT_EQ(ErrorAfter(Handler::BitBtn4Click, page), "");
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
      RecordingPage page(Handler::BitBtn5Click, std::to_string(n), InNotation(row.rows, separator), "");
      EXPECT_EQ(ErrorAfter(Handler::BitBtn5Click, page), "");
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

// Each handler reads its own order box and grids, each cell when its page's
// loops reach it, and writes each result at once, before the next read; then
// the announcement names what it wrote.
TEST(Page, ReadAndWriteOrder) {
  struct Case {
    Handler handler;
    const char* a;
    std::vector<std::string> log;
    const char* announced;
  };
  const Case cases[] = {
      {Handler::BitBtn1Click, "1 2 / 3 4",
       {"text Edit2", "read A1 0,0", "read A2 0,0", "write A3 0,0 2", "read A1 0,1", "read A2 0,1", "write A3 0,1 6",
        "read A1 1,0", "read A2 1,0", "write A3 1,0 4", "read A1 1,1", "read A2 1,1", "write A3 1,1 8"},
       "Результат, строка 1, столбец 1: 2"},
      {Handler::BitBtn2Click, "1 2 / 3 4",
       {"text Edit2", "read A1 0,0", "read A2 0,0", "write A3 0,0 0", "read A1 0,1", "read A2 0,1", "write A3 0,1 0",
        "read A1 1,0", "read A2 1,0", "write A3 1,0 0", "read A1 1,1", "read A2 1,1", "write A3 1,1 0"},
       "Результат, строка 1, столбец 1: 0"},
      {Handler::BitBtn3Click, "1 2 / 3 4",
       {"text Edit2", "read A1 0,0", "read A2 0,0", "read A1 1,0", "read A2 0,1", "write A3 0,0 7",
        "read A1 0,0", "read A2 1,0", "read A1 1,0", "read A2 1,1", "write A3 1,0 10",
        "read A1 0,1", "read A2 0,0", "read A1 1,1", "read A2 0,1", "write A3 0,1 15",
        "read A1 0,1", "read A2 1,0", "read A1 1,1", "read A2 1,1", "write A3 1,1 22"},
       "Результат, строка 1, столбец 1: 7"},
      {Handler::BitBtn4Click, "1 2 / 3 4",
       {"text Edit3", "read O 0,0", "read O 0,1", "read O 1,0", "read O 1,1", "set Edit1 -2"},
       "Определитель: -2"},
      // out[i][j] goes to column j, row i: row 0 of M2 first.
      {Handler::BitBtn5Click, "4 7 / 2 6",
       {"text Edit4", "read M1 0,0", "read M1 0,1", "read M1 1,0", "read M1 1,1", "write M2 0,0 0.6",
        "write M2 1,0 -0.7", "write M2 0,1 -0.2", "write M2 1,1 0.4"},
       "Обратная матрица, строка 1, столбец 1: 0.6"},
  };
  SeparatorGuard point(U'.');
  for (const Case& row : cases) {
    SCOPED_TRACE(NameOf(row.handler));
    RecordingPage page(row.handler, "2", row.a, row.a);
    EXPECT_EQ(ErrorAfter(row.handler, page), "");
    EXPECT_EQ(page.log, row.log);
    EXPECT_EQ(page.announced, row.announced);
  }
}

// A spinner's reset: its order box, then each of its page's grids resized,
// then "0" column by column, each grid in turn; no cell is read. An order
// out of range changes nothing.
TEST(Page, Reset) {
  struct Case {
    Handler handler;
    const char* box;
    std::vector<std::string> grids;
    const char* announcedName;
  };
  const Case cases[] = {
      {Handler::UpDown1Click, "Edit2", {"A1", "A2", "A3"}, "Первая матрица"},
      {Handler::UpDown2Click, "Edit3", {"O"}, "Матрица для определителя"},
      {Handler::UpDown3Click, "Edit4", {"M1", "M2"}, "Матрица для обращения"},
  };
  for (const Case& row : cases) {
    for (const int n : {2, 3, 4}) {
      SCOPED_TRACE(std::string(NameOf(row.handler)) + " " + std::to_string(n));
      RecordingPage page(row.handler, std::to_string(n), test::Grid(4).Rows(), "");
      EXPECT_EQ(ErrorAfter(row.handler, page), "");
      std::vector<std::string> expected{"text " + std::string(row.box)};
      for (const std::string& grid : row.grids) expected.push_back("resize " + grid + " " + std::to_string(n));
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
          for (const std::string& grid : row.grids) expected.push_back("write " + grid + " " + At(c, r) + " 0");
        }
      }
      EXPECT_EQ(page.log, expected);
      const std::string size = std::to_string(n);
      EXPECT_EQ(page.announced, std::string(row.announcedName) + ": " + size + " на " + size + ", нули");
    }
    RecordingPage page(row.handler, "5", test::Grid(4).Rows(), "");
    EXPECT_EQ(ErrorAfter(row.handler, page), "'5' is not a valid integer value.");
    EXPECT_EQ(page.log, std::vector<std::string>{"text " + std::string(row.box)});
    EXPECT_EQ(page.announced, "none");
  }
}

// The form's start-up: "0" in the first 2 x 2 cells of every grid, column
// by column; nothing read, nothing resized.
TEST(Page, FillAtStart) {
  RecordingPage page(Handler::BitBtn1Click, "2", "~ ~ / ~ ~", "");
  FillAtStart(page);
  std::vector<std::string> expected;
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 2; ++r) {
      for (const char* grid : {"A1", "A2", "A3", "M1", "M2", "O"}) {
        expected.push_back("write " + std::string(grid) + " " + At(c, r) + " 0");
      }
    }
  }
  EXPECT_EQ(page.log, expected);
}

// Every name the web window's module and the case tables pass reads back as
// its value; any other name as none.
TEST(Page, Names) {
  for (int i = 0; i <= static_cast<int>(Handler::UpDown3Click); ++i) {
    const auto handler = static_cast<Handler>(i);
    EXPECT_EQ(HandlerNamed(NameOf(handler)), handler) << NameOf(handler);
    EXPECT_EQ(HandlerFor(handler).handler, handler) << NameOf(handler);
  }
  for (int i = 0; i <= static_cast<int>(PageAction::Reset); ++i) {
    const auto action = static_cast<PageAction>(i);
    EXPECT_EQ(ActionNamed(NameOf(action)), action) << NameOf(action);
    EXPECT_EQ(HandlerFor(action).action, action) << NameOf(action);
  }
  for (const tablor::Grid grid : kGrids) EXPECT_EQ(GridNamed(NameOf(grid)), grid) << NameOf(grid);
  for (const char* unknown : {"", "Add", "bitbtn1click", "BitBtn6Click", "A4", "add "}) {
    EXPECT_FALSE(HandlerNamed(unknown).has_value()) << unknown;
    EXPECT_FALSE(ActionNamed(unknown).has_value()) << unknown;
    EXPECT_FALSE(GridNamed(unknown).has_value()) << unknown;
  }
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
    EXPECT_EQ(ErrorBoxTextOf(std::make_exception_ptr(Exception(row.message))), row.text) << row.why;
  }
}

// A silent error has no box; anything that is not one of the engine's
// errors has the empty message's.
TEST(Page, ErrorBoxTextOfOtherErrors) {
  EXPECT_EQ(ErrorBoxTextOf(std::make_exception_ptr(EAbort())), std::nullopt);
  EXPECT_EQ(ErrorBoxTextOf(std::make_exception_ptr(std::runtime_error("lost"))), "");
  EXPECT_EQ(ErrorBoxTextOf(std::make_exception_ptr(7)), "");
}

}  // namespace
}  // namespace tablor
