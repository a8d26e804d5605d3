// Where Enter goes, for every control of the window and its dialogs. Each
// control's key handler asks here first; true means Enter has been used and
// goes no further. The key tests themselves are in Keys.h.
//
// - A focused button: Enter without Shift, Ctrl or Alt clicks that button.
// - An input grid with no editor open: Enter (Shift may be held, not Ctrl or
//   Alt) opens the current cell's editor.
// - A cell editor: Enter without Shift, Ctrl or Alt clicks the shown page's
//   default button and leaves the editor open; on a page without one, Qt's
//   delegate closes the editor.
// - Every other control (the tab strip, the order boxes, the answer box, a
//   result grid) does not use Enter: Qt hands it on to the window, where
//   Enter without Shift, Ctrl or Alt clicks the shown page's default button.
//   The help box keeps Enter for a new line.
// - A dialog (the error box, the information dialog): Enter presses its OK.
//
// A page's default button is its bkOK TBitBtn; only the shown page's counts,
// since a button on a hidden page is not visible.
#pragma once

class QKeyEvent;
class QPushButton;
class QWidget;

namespace tablor {

class TStringGrid;

// A key that reached a focused button.
bool EnterOnButton(QPushButton* button, const QKeyEvent* event);
// A key that reached a grid with no editor open.
bool EnterOnGrid(TStringGrid* grid, const QKeyEvent* event);
// A key that reached a cell editor, before Qt's delegate sees it.
bool EnterInCellEditor(QWidget* editor, const QKeyEvent* event);
// A key that no control of the window used.
bool EnterOnWindow(QWidget* window, const QKeyEvent* event);

// Makes `ok` the button Enter presses in its dialog, wherever the dialog's
// focus is.
void PressOkOnEnter(QPushButton* ok);

}  // namespace tablor
