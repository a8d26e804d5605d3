// Prints the case tables both windows run (tests/shared) as JSON, for the
// web window's Playwright suite: grids as rows of cell texts, numbers in
// point notation, as the tables write them.
#include <cstdio>
#include <string>

#include "shared/EnterCases.h"
#include "shared/GridNotation.h"
#include "shared/MatrixCases.h"
#include "shared/PageCases.h"
#include "shared/WindowCases.h"

namespace tablor::test {
namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + '"';
}

std::string Cells(const char* rows) {
  if (rows == nullptr || *rows == '\0') return "null";
  const Grid grid{std::string(rows)};
  std::string out = "[";
  for (int r = 0; r < grid.Order(); ++r) {
    out += r == 0 ? "[" : ", [";
    for (int c = 0; c < grid.Order(); ++c) out += (c == 0 ? "" : ", ") + Quoted(grid.Cell(c, r));
    out += "]";
  }
  return out + "]";
}

std::string Text(const char* text) { return text == nullptr ? "null" : Quoted(text); }

std::string Op(char op) { return Quoted(std::string(1, op)); }

template <typename Row, std::size_t N, typename Print>
void Table(const char* name, const Row (&rows)[N], Print print, bool last = false) {
  std::printf("  %s: [\n", Quoted(name).c_str());
  for (std::size_t i = 0; i < N; ++i) std::printf("    {%s}%s\n", print(rows[i]).c_str(), i + 1 < N ? "," : "");
  std::printf("  ]%s\n", last ? "" : ",");
}

}  // namespace
}  // namespace tablor::test

int main() {
  using namespace tablor::test;
  std::printf("{\n");
  std::printf("  \"unwritten\": %s,\n", Quoted(kUnwritten).c_str());
  Table("determinant", kDeterminantCases, [](const DeterminantCase& row) {
    return "\"why\": " + Quoted(row.why) + ", \"rows\": " + Cells(row.rows) + ", \"shown\": " + Quoted(row.shown);
  });
  Table("inverse", kInverseCases, [](const InverseCase& row) {
    return "\"why\": " + Quoted(row.rows) + ", \"rows\": " + Cells(row.rows) + ", \"shown\": " + Cells(row.shown);
  });
  Table("arithmetic", kArithmeticCases, [](const ArithmeticCase& row) {
    return "\"why\": " + Quoted(row.why) + ", \"op\": " + Op(row.op) + ", \"left\": " + Cells(row.left) +
           ", \"right\": " + Cells(row.right) + ", \"result\": " + Cells(row.result);
  });
  Table("enterInputs", kEnterInputs, [](const EnterInput& row) {
    return "\"grid\": " + Quoted(row.grid) + ", \"rows\": " + Cells(row.rows);
  });
  Table("enter", kEnterCases, [](const EnterCase& row) {
    return "\"why\": " + Quoted(row.why) + ", \"page\": " + std::to_string(row.page) + ", \"focus\": " +
           Quoted(row.focus) + ", \"key\": " + Quoted(row.key) + ", \"shown\": " + Quoted(row.shown) +
           ", \"editorOpen\": " + (row.editorOpen ? "true" : "false");
  });
  Table("page", kPageCases, [](const PageCase& row) {
    return "\"action\": " + Quoted(row.action) + ", \"order\": " + Quoted(row.order) + ", \"a\": " + Cells(row.a) +
           ", \"b\": " + Cells(row.b) + ", \"result\": " + Cells(row.result) + ", \"answer\": " + Text(row.answer) +
           ", \"error\": " + Quoted(row.error);
  }, true);
  std::printf("}\n");
  return 0;
}
