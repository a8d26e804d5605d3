// Running one handler of the page table (PageTable.h) over a window's
// controls: it reads the order box with ParseInteger, reads its input cells
// in its page's order, computes, and writes each result as soon as it is
// known. An error ends the handler where it arises, as an exception; what
// was written before it stays.
//
// Cells are addressed column first, both counted from 0; texts are UTF-8.
//
//   add, subtract  column by column, the A1 cell of a position before the A2
//                  cell; each sum or difference written into A3 at once.
//   multiply       row r, column c, index k: A1 (k, r) then A2 (c, k); cell
//                  (c, r) of A3 written when its sum is complete.
//   determinant    O column by column into a working matrix; the answer box
//                  gets the determinant rounded to double.
//   inverse        M1 column by column; a matrix with no inverse gets the
//                  messenger's message and then M2 all "0"; M2 written by
//                  StoreMatrix (Matrix.h).
//   reset          each of the page's grids resized to the order, then "0"
//                  into every cell, column by column, each grid in turn.
#pragma once

#include <string>
#include <string_view>

#include "engine/Inverse.h"
#include "engine/page/PageTable.h"

namespace tablor {

// The form's controls as the page logic sees them; each window supplies its
// own.
class PageControls {
 public:
  virtual ~PageControls() = default;
  // An order box's text.
  virtual std::string Text(Box box) const = 0;
  virtual std::string Cell(Grid grid, int c, int r) const = 0;
  // Makes `grid` n columns by n rows.
  virtual void Resize(Grid grid, int n) = 0;
  virtual void SetCell(Grid grid, int c, int r, std::string_view text) = 0;
  // The answer box.
  virtual void SetText(Box box, std::string_view text) = 0;
};

// The order shown in an order box. The box is read-only and its spinner
// stays within 2..4, so anything else is reported like any text that is not
// an integer rather than read past a matrix's end.
int ReadOrder(std::string_view text);

// Runs `handler` on `page`; the inverse tells `messenger` when there is no
// inverse. Returns what is then announced (Announcement.h). Errors leave as
// the engine's exceptions, and then nothing is announced.
std::string RunHandler(Handler handler, PageControls& page, InfoMessenger& messenger);

// The form's start-up: "0" in the first 2 x 2 cells of every grid, column by
// column, each grid of StartUpGrids in turn.
void FillAtStart(PageControls& page);

}  // namespace tablor
