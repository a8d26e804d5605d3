// How a grid's cells are drawn and edited.
#pragma once

#include <QClipboard>
#include <QStyledItemDelegate>

class QLineEdit;

namespace tablor {

class TStringGrid;

// Draws a grid's cells (one line, cut to fit, the focus ring on the current
// cell) and makes the cell editor of an input grid: a QLineEdit whose every
// change reaches the cell at once. Enter goes as EnterKey.h says; Tab
// leaves the grid.
class CellEditorDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit CellEditorDelegate(TStringGrid* grid);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // What a cell of `rect` shows of `text` in `font`: the whole text where it
  // fits within a margin of one pixel, else its cut form, which fits there
  // drawn in the font condensed, and always holds the mark.
  static QString ShownText(const QRect& rect, const QString& text, const QFont& font);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void closeAndPaste(QLineEdit* editor, QClipboard::Mode mode) const;
  bool pasteByMenu(QLineEdit* editor, const QPoint& global) const;

  TStringGrid* grid_;
  // While the editor's own menu is open, the window losing its activation
  // to the menu (as some window systems give it) does not close the editor.
  mutable bool menuOpen_ = false;
};

}  // namespace tablor
