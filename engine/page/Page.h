// The page handlers both windows run: each reads its page's order box with
// ParseInteger, reads its input cells in its page's order, computes, and
// writes each result as soon as it is known. An error ends the handler where
// it arises, as an exception; what was written before it stays.
//
// Cells are addressed column first, both counted from 0; texts are UTF-8.
//
//   Add, Subtract  column by column, the A1 cell of a position before the A2
//                  cell; each sum or difference written into A3 at once.
//   Multiply       row r, column c, index k: A1 (k, r) then A2 (c, k); cell
//                  (c, r) of A3 written when its sum is complete.
//   Determinant    O column by column into a working matrix; the answer box
//                  gets the determinant rounded to double.
//   Inverse        M1 column by column; a matrix with no inverse gets the
//                  messenger's message and then M2 all "0"; M2 written by
//                  StoreMatrix (Matrix.h).
//   Reset          the page's grids resized to the order, then "0" into
//                  every cell, column by column.
#pragma once

#include <string>
#include <string_view>

#include "engine/Inverse.h"

namespace tablor {

enum class PageAction { Add, Subtract, Multiply, Determinant, Inverse, Reset };

// A page's controls as its handler sees them; each window supplies its own.
class PageControls {
 public:
  virtual ~PageControls() = default;
  // The order box's text.
  virtual std::string OrderText() const = 0;
  // The cell at column c, row r of input grid `grid`: 0 is A1, O or M1;
  // 1 is A2.
  virtual std::string InputCell(int grid, int c, int r) const = 0;
  // The order has been read (2..4), before any cell; a reset resizes its
  // page's grids here.
  virtual void OrderRead(int n) = 0;
  // A result cell: A3 or M2; on a reset, the cell of each of the page's
  // grids, in the order the page lists them.
  virtual void WriteCell(int c, int r, std::string_view text) = 0;
  // The determinant page's answer box.
  virtual void WriteAnswer(std::string_view text) = 0;
};

// The order shown in an order box. The box is read-only and its spinner
// stays within 2..4, so anything else is reported like any text that is not
// an integer rather than read past a matrix's end.
int ReadOrder(std::string_view text);

// Runs one handler on `page`; the inverse tells `messenger` when there is no
// inverse. Errors leave as the engine's exceptions.
void RunPageAction(PageAction action, PageControls& page, InfoMessenger& messenger);

// The error box's text: the message with a closing point, unless it is empty
// or its last character is at or below the point's code ('.', '!', ')',
// '\'', ',', '-', a blank, a control character). Every character above 0x7F
// is above the point, so the last UTF-8 byte decides.
//   "abc" -> "abc."   "why?" -> "why?."   "stop!" -> "stop!"   "" -> ""
std::string ErrorBoxText(std::string_view message);

}  // namespace tablor
