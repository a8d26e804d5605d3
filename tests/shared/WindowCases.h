// The arithmetic page's cases, driven through the controls of the desktop
// window tests and of the web window tests alike (their errors are in
// PageCases.h). Grids in the tests' notation (GridNotation.h), numbers
// in point notation; each suite writes them in its locale's.
#pragma once

namespace tablor::test {

struct ArithmeticCase {
  const char* why;
  int order;
  char op;  // '+', '-' or 'x'
  const char* left;
  const char* right;
  const char* result;
};

inline constexpr ArithmeticCase kArithmeticCases[] = {
    {"1 2 / 3 4 + 5 6 / 7 8", 2, '+', "1 2 / 3 4", "5 6 / 7 8", "6 8 / 10 12"},
    {"1 2 / 3 4 - 5 6 / 7 8", 2, '-', "1 2 / 3 4", "5 6 / 7 8", "-4 -4 / -4 -4"},
    {"1 2 / 3 4 x 5 6 / 7 8", 2, 'x', "1 2 / 3 4", "5 6 / 7 8", "19 22 / 43 50"},
    {"5 6 / 7 8 x 1 2 / 3 4", 2, 'x', "5 6 / 7 8", "1 2 / 3 4", "23 34 / 31 46"},
    {"fractions 0.5 + 0.25", 2, '+', "0.5 1 / 1 1", "0.25 0 / 0 0", "0.75 1 / 1 1"},
    {"1/3 shown to 15 digits", 2, 'x', "1 0 / 0 1", "0.333333333333333333 0 / 0 2",
     "0.333333333333333 0 / 0 2"},
    // Sums stay extended: beyond the double range without an error.
    {"1e4000 + 1e4000", 2, '+', "1e4000 0 / 0 0", "1e4000 0 / 0 0", "2E4000 0 / 0 0"},
    {"order 3 product", 3, 'x', "1 2 3 / 4 5 6 / 7 8 9", "1 0 0 / 0 1 0 / 0 0 2", "1 2 6 / 4 5 12 / 7 8 18"},
    {"order 4 difference", 4, '-', "1 1 1 1 / 1 1 1 1 / 1 1 1 1 / 1 1 1 1",
     "0 1 2 3 / 0 1 2 3 / 0 1 2 3 / 0 1 2 3", "1 0 -1 -2 / 1 0 -1 -2 / 1 0 -1 -2 / 1 0 -1 -2"},
};

}  // namespace tablor::test
