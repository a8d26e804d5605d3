// What a page handler writes and which error box it ends with, for both
// windows: an error keeps the cells already written, the rest their old
// texts, and the answer box its text. Grids in the tests' notation
// (GridNotation.h), numbers in point notation; kUnwritten ("#") in `result`
// is a cell the handler did not write.
#pragma once

#include "shared/GridNotation.h"

namespace tablor::test {

struct PageCase {
  const char* action;  // add, subtract, multiply, determinant, inverse
  const char* order;   // the order box's text
  const char* a;       // A1, O or M1
  const char* b;       // A2; "" where the page has one grid
  const char* result;  // A3 or M2 afterwards; nullptr on the determinant page
  const char* answer;  // the answer box afterwards; nullptr: not written
  const char* error;   // the error box's text; "" for none
};

inline constexpr PageCase kPageCases[] = {
    // Sum and difference: column by column, A1's cell before A2's.
    {"add", "2", "1 x / 3 4", "1 2 / 3 4", "2 # / 6 #", nullptr, "'x' is not a valid floating point value."},
    {"add", "2", "1 2 / 3 4", "5 abc / 7 8", "6 # / 10 #", nullptr, "'abc' is not a valid floating point value."},
    {"subtract", "2", "5 1 / 2 3", "1 1 / y 1", "4 # / # #", nullptr, "'y' is not a valid floating point value."},
    {"subtract", "2", "1 x / 3 4", "5 y / 7 8", "-4 # / -4 #", nullptr, "'x' is not a valid floating point value."},
    {"subtract", "2", "~ 2 / 3 4", "5 6 / 7 8", "# # / # #", nullptr, "'' is not a valid floating point value."},
    {"add", "2", "1 2 / p 4", "1 2 / q 4", "2 # / # #", nullptr, "'p' is not a valid floating point value."},
    {"add", "2", "1 p / 3 4", "5 q / 7 8", "6 # / 10 #", nullptr, "'p' is not a valid floating point value."},
    {"add", "2", "1 1e4932 / 0 0", "1 1e4932 / 0 0", "2 # / 0 #", nullptr, "Floating point overflow."},
    {"subtract", "2", "1e4932 0 / 0 0", "-1e4932 0 / 0 0", "# # / # #", nullptr, "Floating point overflow."},
    {"subtract", "2", "-1e4932 1 / 1 1", "1e4932 1 / 1 1", "# # / # #", nullptr, "Floating point overflow."},
    {"add", "2", "1e400 0 / 0 0", "1 0 / 0 0", "1E400 0 / 0 0", nullptr, ""},
    {"add", "2", "1 2 / 3 4", "1 2 / 3 _4_", "2 4 / 6 8", nullptr, ""},
    {"add", "2", "1 2 / 3 4", "1 2 / ~ 4", "2 # / # #", nullptr, "'' is not a valid floating point value."},
    // A cell's text is quoted as it is: markup stays plain text, blanks stay.
    {"add", "2", "<img_src=probe> 0 / 0 0", "0 0 / 0 0", "# # / # #", nullptr,
     "'<img src=probe>' is not a valid floating point value."},
    {"add", "2", "1_2 0 / 0 0", "0 0 / 0 0", "# # / # #", nullptr, "'1 2' is not a valid floating point value."},
    // Product: row r, column c, index k; the sum rounded to double each step;
    // the first bad read decides.
    {"multiply", "2", "1 2 / 3 4", "5 6 / 7 8", "19 22 / 43 50", nullptr, ""},
    {"multiply", "2", "1 2 / 3 4", "5 6 / 7 z", "19 # / # #", nullptr, "'z' is not a valid floating point value."},
    {"multiply", "2", "1 2 / 3 4", "5 6 / q 8", "# # / # #", nullptr, "'q' is not a valid floating point value."},
    {"multiply", "2", "1 2 / p 4", "5 6 / 7 8", "19 22 / # #", nullptr, "'p' is not a valid floating point value."},
    {"multiply", "2", "1 2 / 3 x", "1 0 / 0 1", "1 2 / # #", nullptr, "'x' is not a valid floating point value."},
    {"multiply", "2", "1 a / 3 4", "1 b / 0 1", "# # / # #", nullptr, "'a' is not a valid floating point value."},
    {"multiply", "2", "1 0 / 0 1e200", "1 0 / 0 1e200", "1 0 / 0 #", nullptr, "Floating point overflow."},
    {"multiply", "2", "1e200 0 / 0 1", "1e200 0 / 0 1", "# # / # #", nullptr, "Floating point overflow."},
    {"multiply", "2", "1e4000 0 / 0 0", "1e4000 0 / 0 0", "# # / # #", nullptr, "Floating point overflow."},
    {"multiply", "2", "0.1 0.2 / 0.3 0.4", "0.1 0.2 / 0.3 0.4", "0.07 0.1 / 0.15 0.22", nullptr, ""},
    // Determinant: column by column, cell (0, 1) before cell (1, 0); the
    // answer box keeps its text on an error.
    {"determinant", "2", "~ 1 / 2 3", "", nullptr, nullptr, "'' is not a valid floating point value."},
    {"determinant", "2", "1 2 / ~ 4", "", nullptr, nullptr, "'' is not a valid floating point value."},
    {"determinant", "2", "1 x / y 4", "", nullptr, nullptr, "'y' is not a valid floating point value."},
    {"determinant", "2", "1 y / x 4", "", nullptr, nullptr, "'x' is not a valid floating point value."},
    {"determinant", "2", "1e200 0 / 0 1e200", "", nullptr, nullptr, "Floating point overflow."},
    {"determinant", "2", "1e400 0 / 0 1", "", nullptr, nullptr, "Floating point overflow."},
    // Inverse: an error before the writes leaves M2 as it was.
    {"inverse", "2", "1 2 / 3 q", "", "# # / # #", nullptr, "'q' is not a valid floating point value."},
    {"inverse", "2", "1e200 0 / 0 1e200", "", "# # / # #", nullptr, "Floating point overflow."},
    {"inverse", "2", "1e150 0 / 0 1e-310", "", "# # / # #", nullptr, "Floating point overflow."},
    // The order box, read with ParseInteger and held to 2..4.
    {"determinant", " 3", "1 0 0 / 0 2 0 / 0 0 3", "", nullptr, "6", ""},
    {"determinant", "$2", "1 2 / 3 4", "", nullptr, "-2", ""},
    {"determinant", "5", "1 2 / 3 4", "", nullptr, nullptr, "'5' is not a valid integer value."},
    {"determinant", "1", "1 2 / 3 4", "", nullptr, nullptr, "'1' is not a valid integer value."},
    {"add", "", "1 2 / 3 4", "1 2 / 3 4", "# # / # #", nullptr, "'' is not a valid integer value."},
    {"inverse", "2 ", "1 2 / 3 4", "", "# # / # #", nullptr, "'2 ' is not a valid integer value."},
};

}  // namespace tablor::test
