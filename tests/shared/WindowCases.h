// The arithmetic page's cases and the error boxes of the computing pages,
// driven through the controls of the desktop window tests and of the web
// window tests alike. Grids in the tests' notation (GridNotation.h), numbers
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

// Order 2. The result grid holds 9 in every cell before the failing click;
// `result` is what it shows after the error.
struct ArithmeticErrorCase {
  const char* why;
  char op;
  const char* left;
  const char* right;
  const char* message;
  const char* result;
};

inline constexpr ArithmeticErrorCase kArithmeticErrorCases[] = {
    // Sum and difference walk column by column, the A1 cell first.
    {"abc in A2 at column 1 row 0", '+', "1 2 / 3 4", "5 abc / 7 8",
     "'abc' is not a valid floating point value.", "6 9 / 10 9"},
    {"empty A1 cell", '-', "~ 2 / 3 4", "5 6 / 7 8", "'' is not a valid floating point value.", "9 9 / 9 9"},
    {"A1 before A2 at one position", '+', "1 p / 3 4", "5 q / 7 8", "'p' is not a valid floating point value.",
     "6 9 / 10 9"},
    // The product reads row r, column c, index k; the first bad read decides.
    {"product fails in row 1", 'x', "1 2 / 3 x", "1 0 / 0 1", "'x' is not a valid floating point value.",
     "1 2 / 9 9"},
    {"product reads A1 before A2", 'x', "1 a / 3 4", "1 b / 0 1", "'a' is not a valid floating point value.",
     "9 9 / 9 9"},
    {"sum beyond the extended range", '+', "1 1e4932 / 1 1", "1 1e4932 / 1 1", "Floating point overflow.",
     "2 9 / 2 9"},
    {"product running sum beyond double", 'x', "1e200 0 / 0 1", "1e200 0 / 0 1", "Floating point overflow.",
     "9 9 / 9 9"},
    {"markup stays plain text", '+', "<img_src=probe> 0 / 0 0", "0 0 / 0 0",
     "'<img src=probe>' is not a valid floating point value.", "9 9 / 9 9"},
    {"blanks quoted unchanged", '+', "1_2 0 / 0 0", "0 0 / 0 0", "'1 2' is not a valid floating point value.",
     "9 9 / 9 9"},
};

// Order 2; the answer box keeps "Ответ".
struct DeterminantErrorCase {
  const char* why;
  const char* rows;
  const char* message;
};

inline constexpr DeterminantErrorCase kDeterminantErrorCases[] = {
    {"empty cell in the first column", "1 2 / ~ 4", "'' is not a valid floating point value."},
    // Column by column: cell (0, 1) is read before cell (1, 0).
    {"two bad cells", "1 y / x 4", "'x' is not a valid floating point value."},
    {"determinant beyond double", "1e200 0 / 0 1e200", "Floating point overflow."},
    {"cell beyond double", "1e400 0 / 0 1", "Floating point overflow."},
};

}  // namespace tablor::test
