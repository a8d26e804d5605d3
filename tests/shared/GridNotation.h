// The one way the engine and window tests write a grid of cell texts:
//   "1 2 / 3 4"   rows top to bottom, split by " / ", cells split by blanks
//   "~"           an empty cell
//   "_"           a blank inside a cell: "_1,5_" is " 1,5 "
//   "#"           in a grid a handler writes: a cell it did not write
//                 (kUnwritten), the one mark every suite fills such a grid
//                 with before the handler runs
// Grid reads that notation and writes it back, so a grid compared with a
// table row shows exactly which cell differs, blanks and empty cells too.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tablor::test {

inline constexpr char kUnwritten[] = "#";

class Grid {
 public:
  explicit Grid(const std::string& rows) {
    std::istringstream in(rows);
    std::vector<std::string> row;
    for (std::string word; in >> word;) {
      if (word == "/") {
        rows_.push_back(row);
        row.clear();
      } else {
        row.push_back(CellText(word));
      }
    }
    rows_.push_back(row);
  }
  // n by n empty cells.
  explicit Grid(int n) : rows_(n, std::vector<std::string>(n)) {}
  explicit Grid(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}

  int Order() const { return static_cast<int>(rows_.size()); }
  const std::string& Cell(int c, int r) const { return rows_.at(r).at(c); }
  void SetCell(int c, int r, std::string text) { rows_.at(r).at(c) = std::move(text); }

  std::string Rows() const {
    std::string s;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      if (r != 0) s += " / ";
      for (std::size_t c = 0; c < rows_[r].size(); ++c) s += (c != 0 ? " " : "") + Word(rows_[r][c]);
    }
    return s;
  }

  static std::string CellText(std::string word) {
    if (word == "~") return {};
    for (char& ch : word) {
      if (ch == '_') ch = ' ';
    }
    return word;
  }

  static std::string Word(std::string text) {
    if (text.empty()) return "~";
    for (char& ch : text) {
      if (ch == ' ') ch = '_';
    }
    return text;
  }

 private:
  std::vector<std::vector<std::string>> rows_;
};

// The order of a grid written in the notation: its number of rows.
inline int OrderOf(const char* rows) {
  int n = 1;
  for (const char* p = rows; *p != '\0'; ++p) n += (*p == '/');
  return n;
}

}  // namespace tablor::test
