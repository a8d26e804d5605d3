// Helpers shared by the engine tests: exact bits of extended values, RAII
// guards for the process-wide decimal separator, and grids written the way
// matrices are written in the tables ("1 2 / 3 4": cells by blanks, rows by
// a slash).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Matrix.h"
#include "engine/NumberText.h"

namespace tablor::test {

struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
  bool operator==(const Bits&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Bits& b) {
  return os << "0x" << std::hex << std::setw(4) << std::setfill('0') << b.signExponent << ':'
            << std::setw(16) << b.significand << std::dec;
}

inline Bits BitsOf(long double v) {
  Bits b{};
  std::memcpy(&b.significand, &v, 8);
  std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return b;
}

inline long double FromBits(std::uint16_t signExponent, std::uint64_t significand) {
  long double v = 0.0L;
  std::memcpy(&v, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &signExponent, 2);
  return v;
}

class SeparatorGuard {
 public:
  explicit SeparatorGuard(char32_t separator) : saved_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorGuard() { SetDecimalSeparator(saved_); }
  SeparatorGuard(const SeparatorGuard&) = delete;
  SeparatorGuard& operator=(const SeparatorGuard&) = delete;

 private:
  char32_t saved_;
};

inline std::string Shown(long double v) { return std::string(FormatNumber(v).View()); }

// Cells by column and row, parsed from "a b / c d" (rows top to bottom);
// '' stands for the empty text.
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
        row.push_back(word == "''" ? "" : word);
      }
    }
    rows_.push_back(row);
  }
  explicit Grid(int n) : rows_(n, std::vector<std::string>(n)) {}

  int Order() const { return static_cast<int>(rows_.size()); }
  const std::string& Cell(int c, int r) const { return rows_.at(r).at(c); }
  void SetCell(int c, int r, std::string text) { rows_.at(r).at(c) = std::move(text); }

  std::string Rows() const {
    std::string s;
    for (const auto& row : rows_) {
      if (!s.empty()) s += " / ";
      for (std::size_t i = 0; i < row.size(); ++i) s += (i ? " " : "") + row[i];
    }
    return s;
  }

 private:
  std::vector<std::vector<std::string>> rows_;
};

// The working matrix of a grid by the loading convention.
inline TMatrix Loaded(const Grid& grid) {
  TMatrix m;
  ClearMatrix(m);
  LoadMatrix(m, grid.Order(), [&](int c, int r) { return grid.Cell(c, r); });
  return m;
}

}  // namespace tablor::test
