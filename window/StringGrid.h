// The cell grid of the calculator's pages and its cell editor.
#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

namespace tablor {

class CellEditorDelegate;

// Cell grid, wraps QTableWidget. Cells are addressed column first, both
// counted from 0: cell(c, r) is the text in column c, row r; a cell never
// written is empty. No header row or column.
//
// An input grid (`editing` true) takes typing: a printable key or Backspace
// opens the current cell's editor and passes the key on, Enter opens it, and
// every change in the editor is stored into the cell at once. A result grid
// takes focus and selection but no typing. Nothing is filtered.
//
// With no editor open, Ctrl+C or Ctrl+Insert copies the selected range, or
// else the current cell, to the clipboard as block text (GridText.h); Ctrl+V
// or Shift+Insert pastes block text into an input grid from the current cell
// on, leaving out what falls outside the grid. The copy offers SYLK too, for
// spreadsheets. An open editor takes a pasted text at its cursor, unless the
// text has a tab or a line break: then it closes and the block is pasted from
// its cell. Screen readers hear a cell's position from its accessible
// interface (GridAccessible.h), which names the hidden header sections
// "Столбец n" and "Строка n".
class TStringGrid : public QTableWidget {
  Q_OBJECT
  Q_PROPERTY(bool editing READ editing WRITE setEditing)
  Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
  Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)

 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  QString cell(int col, int row) const;
  void setCell(int col, int row, const QString& text);

  int colCount() const { return columnCount(); }
  void setColCount(int count) { setColumnCount(count); }

  bool editing() const { return editing_; }
  void setEditing(bool editing);

  // Width and height of a cell without its grid line.
  int defaultColWidth() const;
  int defaultRowHeight() const;
  void setDefaultColWidth(int width);
  void setDefaultRowHeight(int height);

  // Moves the focus to the next or previous control of the window.
  void focusNeighbour(bool next) { focusNextPrevChild(next); }

  using QTableWidget::edit;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class CellEditorDelegate;  // stores its editor's text, pastes a block for it

  void keepCurrentCell();
  void storeEditorText(QWidget* editor) { commitData(editor); }
  void copyBlock() const;
  void pasteBlock();

  bool editing_ = false;
  CellEditorDelegate* editorDelegate_ = nullptr;  // from the first edit on
};

// Cell editor of an input grid: a QLineEdit whose every change reaches the
// cell at once. Enter clicks the page's default button and leaves the editor
// open; where there is none, Enter closes the editor. Tab leaves the grid.
class CellEditorDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit CellEditorDelegate(TStringGrid* grid);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TStringGrid* grid_;
};

}  // namespace tablor
