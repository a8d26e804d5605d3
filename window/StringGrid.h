// The cell grid of the calculator's pages.
#pragma once

#include <QClipboard>
#include <QTableView>

#include "window/GridCells.h"

namespace tablor {

class CellEditorDelegate;

// Cell grid, wraps QTableView over a model of its own cells. Cells are
// addressed column first, both counted from 0: cell(c, r) is the text in
// column c, row r; a cell never written is empty. No header row or column.
//
// The view takes the cells as its model when it is first shown or focused:
// a grid on a page never shown holds its texts and sizes only. The grid's
// own functions work either way and never connect the view themselves, so
// asking them changes nothing (assistive tools ask at any time); code that
// asks the view itself (current index, visualRect, indexAt, model) calls
// connectView() first.
//
// An input grid (`editing` true) takes typing: a printable key or Backspace
// opens the current cell's editor and passes the key on, Enter opens it
// (EnterKey.h), and every change in the editor is stored into the cell at
// once. A result grid takes focus and selection but no typing. Nothing is
// filtered.
//
// With no editor open, Ctrl+C or Ctrl+Insert copies the selected range, or
// else the current cell, to the clipboard as block text (GridText.h); Ctrl+V
// or Shift+Insert pastes block text into an input grid from the current cell
// on, leaving out what falls outside the grid. The copy offers SYLK too, for
// spreadsheets. An open editor takes a pasted text at its cursor, unless the
// text has a tab or a line break: then it closes and the block is pasted from
// its cell; the editor's context menu and the middle button paste the same
// way.
//
// A cell's text is drawn on one line; a text wider than its cell is cut as
// engine/page/FitText.h says, and pointing at the cell, or making it current,
// shows the whole text in a tip (WholeTextTip.h). The current cell of a focused
// grid is framed by the focus ring. Screen readers hear a cell's position from its accessible
// interface (GridAccessible.h), which names the hidden header sections
// "Столбец n" and "Строка n".
class TStringGrid : public QTableView {
  Q_OBJECT
  Q_PROPERTY(bool editing READ editing WRITE setEditing)
  Q_PROPERTY(int colCount READ colCount WRITE setColCount)
  Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
  Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
  Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)

 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  QString cell(int col, int row) const { return cells_.text(col, row); }
  void setCell(int col, int row, const QString& text) { cells_.setText(col, row, text); }

  int colCount() const { return cells_.columnCount(); }
  int rowCount() const { return cells_.rowCount(); }
  void setColCount(int count);
  void setRowCount(int count);

  // The current cell; the first one until the view is connected.
  int currentCol() const;
  int currentRow() const;
  // Where the cell is drawn, in the viewport's coordinates.
  QRect cellRect(int col, int row) const;
  // The cell at a point of the viewport: false where there is none.
  bool cellAt(const QPoint& point, int* col, int* row) const;
  // The view's selection; none until the view is connected.
  const QItemSelectionModel* cellSelection() const { return viewConnected() ? selectionModel() : nullptr; }
  bool isCellSelected(int col, int row) const;
  // The text drawn in a cell: its own, or its cut form where it does not fit.
  QString shownText(int col, int row) const;

  bool editing() const { return editing_; }
  void setEditing(bool editing);

  // Width and height of a cell without its grid line, as designed.
  int defaultColWidth() const { return designedCell_.width(); }
  int defaultRowHeight() const { return designedCell_.height(); }
  void setDefaultColWidth(int width);
  void setDefaultRowHeight(int height);
  // Room beyond the grid's designed size, shared equally by its columns and
  // by its rows; none at the designed size.
  void setExtraRoom(QSize extra);

  // Opens the current cell's editor; the first cell is current if none is.
  void editCurrentCell();

  // Gives the view its cells, if it has not got them yet.
  void connectView();

  // Moves the focus to the next or previous control of the window.
  void focusNeighbour(bool next) { focusNextPrevChild(next); }

  using QTableView::edit;

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class CellEditorDelegate;  // stores its editor's text, pastes a block for it

  bool viewConnected() const { return model() != nullptr; }
  bool hasCells() const { return colCount() > 0 && rowCount() > 0; }
  void keepCurrentCell();
  void storeEditorText(QWidget* editor) { commitData(editor); }
  void copyBlock() const;
  void pasteBlock(QClipboard::Mode mode = QClipboard::Clipboard);
  void showCurrentWholeText();
  void sizeCells();
  // A cell's width and height now, without its grid line.
  int colWidth() const;
  int rowHeight() const;

  // Destroyed before the view, which lets go of it then.
  GridCells cells_;
  bool editing_ = false;
  QSize designedCell_{36, 36};
  QSize extraRoom_;
  CellEditorDelegate* editorDelegate_ = nullptr;  // from the first edit on
};

}  // namespace tablor
