// The accessible interface of a cell grid (Accessibility.h says what it
// tells): a table whose cells and hidden headers are its children, each cell
// named by its text and described by its place, the current cell taking the
// accessible focus on every move and when the grid gains the keyboard focus,
// and the SetFocus action on the grid.
#pragma once

#include <QString>

class QAccessibleInterface;

namespace tablor {

class TStringGrid;

// A cell's place as a screen reader speaks it: "строка 2, столбец 1".
QString Place(int row, int col);

// The grid's interface; also starts sending the current cell's focus events.
QAccessibleInterface* MakeGridAccessible(TStringGrid* grid);

}  // namespace tablor
