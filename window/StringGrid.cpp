// The cell grid: cells addressed column first, typing into input grids and
// the clipboard keys.
#include "window/StringGrid.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <algorithm>

#include "window/CellEditorDelegate.h"
#include "window/EnterKey.h"
#include "window/GridText.h"
#include "window/Keys.h"
#include "window/WholeTextTip.h"

namespace tablor {
namespace {

// Qt draws a grid line inside its section; the form's cell widths exclude it.
constexpr int kGridLine = 1;

}  // namespace

// The headers stay hidden: a shown header measures its sections in a bold
// font that the window never draws.
TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  sizeCells();
  cells_.setColCount(2);
  cells_.setRowCount(2);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the grid for the next control, as in the rest of the window.
  setTabKeyNavigation(false);
  // A number is never broken over lines; the delegate cuts it instead.
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setEditing(false);
}

// Qt's model, header and selection wiring is the bulk of a grid's set-up; a
// grid on a page nobody opens never does it.
void TStringGrid::connectView() {
  if (viewConnected()) return;
  setModel(&cells_);
  editorDelegate_ = new CellEditorDelegate(this);
  setItemDelegate(editorDelegate_);
  // The first current cell is no move of the user's: the view is not told,
  // so no screen reader hears of a focus that a grid has not got.
  const QSignalBlocker quiet(selectionModel());
  keepCurrentCell();
}

bool TStringGrid::event(QEvent* event) {
  // Before the view lays itself out to be shown, and on the focus, which the
  // accessibility bus's SetFocus gives a grid on a hidden page too.
  if (event->type() == QEvent::Show || event->type() == QEvent::FocusIn) connectView();
  const bool handled = QTableView::event(event);
  if (event->type() == QEvent::FocusIn) showCurrentWholeText();
  return handled;
}

int TStringGrid::currentCol() const {
  if (!viewConnected()) return hasCells() ? 0 : -1;
  return currentIndex().column();
}

int TStringGrid::currentRow() const {
  if (!viewConnected()) return hasCells() ? 0 : -1;
  return currentIndex().row();
}

// A grid never shown has not scrolled, and its sections all have the
// default sizes.
QRect TStringGrid::cellRect(int col, int row) const {
  if (viewConnected()) return visualRect(cells_.index(row, col));
  if (col < 0 || row < 0 || col >= colCount() || row >= rowCount()) return {};
  const int width = colWidth() + kGridLine;
  const int height = rowHeight() + kGridLine;
  return QRect(col * width, row * height, colWidth(), rowHeight());
}

bool TStringGrid::cellAt(const QPoint& point, int* col, int* row) const {
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < colCount(); ++c) {
      if (cellRect(c, r).contains(point)) {
        *col = c;
        *row = r;
        return true;
      }
    }
  }
  return false;
}

bool TStringGrid::isCellSelected(int col, int row) const {
  return viewConnected() && selectionModel()->isSelected(cells_.index(row, col));
}

QString TStringGrid::shownText(int col, int row) const {
  return CellEditorDelegate::ShownText(cellRect(col, row), cell(col, row), font());
}

bool TStringGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    int col = 0;
    int row = 0;
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    if (cellAt(at, &col, &row) && shownText(col, row) != cell(col, row)) {
      WholeTextTip::ShowFor(viewport(), cellRect(col, row), cell(col, row), WholeTextTip::ByHover);
    } else {
      WholeTextTip::HideFor(viewport());
    }
    return true;
  }
  return QTableView::viewportEvent(event);
}

// The whole text of the current cell beside it, while the grid has the focus.
void TStringGrid::showCurrentWholeText() {
  const int col = currentCol();
  const int row = currentRow();
  if (hasFocus() && state() != EditingState && col >= 0 && shownText(col, row) != cell(col, row)) {
    WholeTextTip::ShowFor(viewport(), cellRect(col, row), cell(col, row), WholeTextTip::ByFocus);
  } else {
    WholeTextTip::HideFor(viewport());
  }
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  showCurrentWholeText();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  WholeTextTip::HideFor(viewport());
}

void TStringGrid::copyBlock() const {
  QRect area;  // x counts columns, y rows
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    area |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
  }
  if (area.isEmpty()) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    area = QRect(current.column(), current.row(), 1, 1);
  }
  CellBlock rows;
  for (int r = area.top(); r <= area.bottom(); ++r) {
    QStringList cells;
    for (int c = area.left(); c <= area.right(); ++c) cells.append(cell(c, r));
    rows.append(cells);
  }
  auto* data = new QMimeData;
  data->setText(JoinCells(rows));
  // Beside the text, not instead of it: a spreadsheet takes SYLK first and
  // pastes numbers without its import dialog. No HTML, which it would prefer.
  const QByteArray sylk = SylkCells(rows);
  if (!sylk.isEmpty()) data->setData(QString::fromLatin1(kSylkMimeType), sylk);
  QGuiApplication::clipboard()->setMimeData(data);
}

void TStringGrid::pasteBlock(QClipboard::Mode mode) {
  keepCurrentCell();
  const QModelIndex start = currentIndex();
  if (!start.isValid()) return;
  const QString text = QGuiApplication::clipboard()->text(mode);
  const CellBlock rows = SplitCells(text, rowCount() - start.row(), colCount() - start.column());
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) setCell(start.column() + c, start.row() + r, rows[r][c]);
  }
}

void TStringGrid::editCurrentCell() {
  keepCurrentCell();
  edit(currentIndex());
}

// There is always a current cell to type into, so typing never goes nowhere.
void TStringGrid::keepCurrentCell() {
  if (!currentIndex().isValid() && hasCells()) {
    selectionModel()->setCurrentIndex(cells_.index(0, 0), QItemSelectionModel::NoUpdate);
  }
}

void TStringGrid::setEditing(bool editing) {
  editing_ = editing;
  setEditTriggers(editing ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed)
                          : QAbstractItemView::NoEditTriggers);
}

int TStringGrid::colWidth() const { return horizontalHeader()->defaultSectionSize() - kGridLine; }
int TStringGrid::rowHeight() const { return verticalHeader()->defaultSectionSize() - kGridLine; }

void TStringGrid::setDefaultColWidth(int width) {
  designedCell_.setWidth(width);
  sizeCells();
}

void TStringGrid::setDefaultRowHeight(int height) {
  designedCell_.setHeight(height);
  sizeCells();
}

void TStringGrid::setExtraRoom(QSize extra) {
  extraRoom_ = extra;
  sizeCells();
}

void TStringGrid::setColCount(int count) {
  cells_.setColCount(count);
  sizeCells();
}

void TStringGrid::setRowCount(int count) {
  cells_.setRowCount(count);
  sizeCells();
}

// Every section has the default size, which the header gives them all; a
// size set again unchanged tells nobody.
void TStringGrid::sizeCells() {
  const int width = designedCell_.width() + extraRoom_.width() / std::max(1, colCount());
  const int height = designedCell_.height() + extraRoom_.height() / std::max(1, rowCount());
  if (width != colWidth()) horizontalHeader()->setDefaultSectionSize(width + kGridLine);
  if (height != rowHeight()) verticalHeader()->setDefaultSectionSize(height + kGridLine);
}

// Every way into a cell editor passes here, a key sent to a grid never shown
// or focused too: the view gets its cells and their delegate first.
bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  connectView();
  const bool editing = QTableView::edit(index, trigger, event);
  if (editing) WholeTextTip::HideFor(viewport());
  return editing;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  connectView();  // a key sent straight to a grid never shown or focused
  if (state() != QAbstractItemView::EditingState) {
    if (IsCopyKey(event)) {
      copyBlock();
      event->accept();
      return;
    }
    if (IsPasteKey(event)) {
      if (editing_) pasteBlock();
      event->accept();
      return;
    }
    if (EnterOnGrid(this, event)) {
      event->accept();
      return;
    }
    if (IsTypingKey(event)) {
      keepCurrentCell();
      // A result grid swallows typing; Qt would otherwise jump to a cell
      // whose text starts with the key.
      if (editing_) edit(currentIndex(), QAbstractItemView::AnyKeyPressed, event);
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

}  // namespace tablor
