// The controls the calculator's pages are built from: thin adapters over Qt
// widgets, named as the form names them, each adding only the behaviour the
// pages rely on.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace tablor {

using TObject = QObject;
using TEdit = QLineEdit;
using TLabel = QLabel;
using TMainMenu = QMenuBar;
using TMenuItem = QAction;
using TRichEdit = QTextEdit;

// Which arrow of a spinner was pressed.
enum class TUDBtnType { btNext = 0, btPrev = 1 };

// Enter, with no Shift, Ctrl or Alt: the key that clicks a default button.
bool IsPlainEnter(const QKeyEvent* event);

// Clicks the default button shown in `window`, if there is one. Controls that
// do not use Enter themselves hand it on to this.
bool ClickDefaultButton(QWidget* window);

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
// its cell. For screen readers the hidden header sections are labelled
// "Столбец n" and "Строка n", so a cell is announced with its position.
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class CellEditorDelegate;  // pastes a block for its editor

  void keepCurrentCell();
  void copyBlock() const;
  void pasteBlock();
  void labelSections();

  bool editing_ = false;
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

// Order spinner, wraps two arrow QToolButtons and drives a read-only
// QLineEdit, its `associate`, which the form binds explicitly. A step asks for
// position ± 1; beyond min..max nothing happens; otherwise the box shows the
// new position first and then Click is emitted. Up and Down in the box step
// it too.
class TUpDown : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int min READ min WRITE setMin)
  Q_PROPERTY(int max READ max WRITE setMax)
  Q_PROPERTY(int position READ position WRITE setPosition)
  Q_PROPERTY(bool wrap READ wrap WRITE setWrap)

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  bool wrap() const { return wrap_; }
  QLineEdit* associate() const { return associate_; }
  void setMin(int min) { min_ = min; }
  void setMax(int max) { max_ = max; }
  void setPosition(int position);
  void setWrap(bool wrap) { wrap_ = wrap; }
  void setAssociate(QLineEdit* box);

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  void clicked(tablor::TUDBtnType button);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void step(int delta);
  void showPosition();

  QToolButton* up_;
  QToolButton* down_;
  QPointer<QLineEdit> associate_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool wrap_ = false;
};

// Glyph button, wraps QPushButton. Kind bkOK gives the check-mark glyph and
// makes it its page's default button; bkCustom shows `glyph`. Enter on a
// focused button clicks it.
class TBitBtn : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(Kind kind READ kind WRITE setKind)
  Q_PROPERTY(Glyph glyph READ glyph WRITE setGlyph)

 public:
  enum Kind { bkCustom, bkOK };
  Q_ENUM(Kind)
  enum Glyph { NoGlyph, PlusGlyph, MinusGlyph, MultiplyGlyph };
  Q_ENUM(Glyph)

  explicit TBitBtn(QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  void setKind(Kind kind);
  Glyph glyph() const { return glyph_; }
  void setGlyph(Glyph glyph);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Kind kind_ = bkCustom;
  Glyph glyph_ = NoGlyph;
};

// Tab page, wraps QWidget. Children are placed inside a border of
// `borderWidth` pixels: their positions count from its inner edge.
class TTabSheet : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)

 public:
  explicit TTabSheet(QWidget* parent = nullptr);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int width) { borderWidth_ = width; }

 protected:
  bool event(QEvent* event) override;

 private:
  int borderWidth_ = 0;
  bool placed_ = false;
};

// Page control, wraps QTabWidget. Ctrl+Tab and Ctrl+Shift+Tab step through
// the pages with wrap-around while the focus is on it or inside it; when the
// focus was on the page left, it moves to the first control of the new page.
class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* parent = nullptr);
  void selectNextPage(bool forward);

 private:
  void focusFirstControl(int index);
};

// Status bar, wraps QStatusBar with one panel that spans the whole bar.
class TStatusBar : public QStatusBar {
  Q_OBJECT
  Q_PROPERTY(QString panelText READ panelText WRITE setPanelText)

 public:
  explicit TStatusBar(QWidget* parent = nullptr);
  QString panelText() const;
  void setPanelText(const QString& text);

 private:
  QLabel* panel_;
};

}  // namespace tablor
