// What assistive tools are told about a cell grid: a table of cells and
// hidden headers, the current cell as the accessible focus.
#include "window/GridAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include "engine/page/Announcement.h"
#include "window/StringGrid.h"

namespace tablor {

QString Place(int row, int col) { return QString::fromStdString(CellPlace(row, col)); }

namespace {

class GridAccessible;

// A child of a grid that has no widget and no children of its own: a header
// section or a cell.
class GridChild : public QAccessibleInterface {
 public:
  explicit GridChild(GridAccessible* grid) : grid_(grid) {}
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 protected:
  GridAccessible* grid_;
};

// A hidden header section: "Строка n" or "Столбец n", as the grid labels them.
class HeaderAccessible : public GridChild {
 public:
  HeaderAccessible(GridAccessible* grid, Qt::Orientation orientation, int section)
      : GridChild(grid), orientation_(orientation), section_(section) {}
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override {
    return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = true;  // the headers are hidden from sight
    return s;
  }
  Qt::Orientation orientation() const { return orientation_; }
  int section() const { return section_; }

 private:
  Qt::Orientation orientation_;
  int section_;
};

// One cell of a grid, addressed by row and column.
class CellAccessible : public GridChild, public QAccessibleTableCellInterface {
 public:
  CellAccessible(GridAccessible* grid, int row, int col) : GridChild(grid), row_(row), col_(col) {}
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  TStringGrid* grid() const;
  int row_;
  int col_;
};

// The grid as a table. Cells and headers are made on first use and kept,
// so each keeps one identity on the bus, for as long as its place exists:
// only a change of size that takes the place away deletes it, and only the
// grid's own handlers change a size. No query changes the grid or its view,
// so no query can delete the interface that is answering it.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  ~GridAccessible() override { dropChildren(); }

  TStringGrid* grid() const { return static_cast<TStringGrid*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description && grid()->accessibleDescription().isEmpty()) {
      return grid()->editing() ? QStringLiteral("числа вводятся в ячейки")
                               : QStringLiteral("только для чтения");
    }
    return QAccessibleWidget::text(t);
  }

  // Children are laid out as Qt's own item views number them, with the
  // hidden headers counted: index (r + 1) * (columns + 1) + c + 1 is the
  // cell in row r, column c; row -1 holds the column headers, column -1 the
  // row headers, and index 0, the corner, is empty. Qt's focus events on a
  // grid name the current cell by that index.
  static int indexOf(int row, int col, int cols) { return (row + 1) * (cols + 1) + col + 1; }

  int childCount() const override { return (grid()->rowCount() + 1) * (grid()->colCount() + 1); }

  QAccessibleInterface* child(int index) const override {
    const int stride = grid()->colCount() + 1;
    if (index <= 0 || index >= childCount()) return nullptr;
    const int row = index / stride - 1;
    const int col = index % stride - 1;
    if (row < 0) return header(Qt::Horizontal, col);
    if (col < 0) return header(Qt::Vertical, row);
    return cellAt(row, col);
  }

  int indexOfChild(const QAccessibleInterface* child) const override;

  QAccessibleInterface* childAt(int x, int y) const override {
    int col = 0;
    int row = 0;
    if (!grid()->cellAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)), &col, &row)) {
      return nullptr;
    }
    return cellAt(row, col);
  }

  QAccessibleInterface* focusChild() const override {
    if (!grid()->hasFocus() || grid()->currentCol() < 0) return nullptr;
    return cellAt(grid()->currentRow(), grid()->currentCol());
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }

  QAccessibleInterface* cellAt(int row, int col) const override {
    if (row < 0 || col < 0 || row >= grid()->rowCount() || col >= grid()->colCount()) return nullptr;
    return remember(cells_, cellKey(row, col), [&] { return new CellAccessible(self(), row, col); });
  }

  QAccessibleInterface* header(Qt::Orientation orientation, int section) const {
    const int sections = orientation == Qt::Horizontal ? grid()->colCount() : grid()->rowCount();
    if (section < 0 || section >= sections) return nullptr;
    return remember(headers_, headerKey(orientation, section),
                    [&] { return new HeaderAccessible(self(), orientation, section); });
  }

  int selectedCellCount() const override { return int(selectedIndexes().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : selectedIndexes()) cells.append(cellAt(index.row(), index.column()));
    return cells;
  }
  QString columnDescription(int col) const override { return QStringLiteral("Столбец ") + QString::number(col + 1); }
  QString rowDescription(int row) const override { return QStringLiteral("Строка ") + QString::number(row + 1); }
  int selectedColumnCount() const override { return int(selectedColumns().size()); }
  int selectedRowCount() const override { return int(selectedRows().size()); }
  int columnCount() const override { return grid()->colCount(); }
  int rowCount() const override { return grid()->rowCount(); }
  QList<int> selectedColumns() const override {
    QList<int> cols;
    for (int c = 0; c < columnCount(); ++c) {
      if (isColumnSelected(c)) cols.append(c);
    }
    return cols;
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    for (int r = 0; r < rowCount(); ++r) {
      if (isRowSelected(r)) rows.append(r);
    }
    return rows;
  }
  bool isColumnSelected(int col) const override {
    const QItemSelectionModel* selection = grid()->cellSelection();
    return selection != nullptr && selection->isColumnSelected(col, grid()->rootIndex());
  }
  bool isRowSelected(int row) const override {
    const QItemSelectionModel* selection = grid()->cellSelection();
    return selection != nullptr && selection->isRowSelected(row, grid()->rootIndex());
  }
  // Selecting from outside is not offered: the keyboard and mouse do it.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }

  void modelChange(QAccessibleTableModelChangeEvent*) override { dropChildrenOutside(); }

 private:
  GridAccessible* self() const { return const_cast<GridAccessible*>(this); }

  QModelIndexList selectedIndexes() const {
    const QItemSelectionModel* selection = grid()->cellSelection();
    return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
  }

  static int cellKey(int row, int col) { return row * kStride + col; }
  static int headerKey(Qt::Orientation orientation, int section) {
    return (orientation == Qt::Horizontal ? 0 : kStride) + section;
  }

  // Deletes the cells and headers whose place the grid no longer has.
  void dropChildrenOutside() {
    const int rows = grid()->rowCount();
    const int cols = grid()->colCount();
    dropWhere(cells_, [&](int key) { return key / kStride >= rows || key % kStride >= cols; });
    dropWhere(headers_, [&](int key) { return key % kStride >= (key < kStride ? cols : rows); });
  }

  template <typename Gone>
  static void dropWhere(QHash<int, QAccessible::Id>& ids, Gone gone) {
    for (auto it = ids.begin(); it != ids.end();) {
      if (gone(it.key())) {
        QAccessible::deleteAccessibleInterface(it.value());
        it = ids.erase(it);
      } else {
        ++it;
      }
    }
  }

  template <typename Make>
  static QAccessibleInterface* remember(QHash<int, QAccessible::Id>& ids, int key, Make make) {
    if (const auto found = ids.constFind(key); found != ids.constEnd()) {
      if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*found)) return iface;
    }
    QAccessibleInterface* iface = make();
    ids.insert(key, QAccessible::registerAccessibleInterface(iface));
    return iface;
  }

  void dropChildren() {
    for (QHash<int, QAccessible::Id>* ids : {&cells_, &headers_}) {
      for (const QAccessible::Id id : std::as_const(*ids)) QAccessible::deleteAccessibleInterface(id);
      ids->clear();
    }
  }

  // Wider than any grid: a key holds a row (or an orientation) and a column.
  static constexpr int kStride = 1 << 16;
  mutable QHash<int, QAccessible::Id> cells_;
  mutable QHash<int, QAccessible::Id> headers_;
};

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->parent() != this) return -1;
  const int cols = grid()->colCount();
  if (const auto* cell = dynamic_cast<const CellAccessible*>(child)) {
    return indexOf(cell->rowIndex(), cell->columnIndex(), cols);
  }
  if (const auto* header = dynamic_cast<const HeaderAccessible*>(child)) {
    return header->orientation() == Qt::Horizontal ? indexOf(-1, header->section(), cols)
                                                   : indexOf(header->section(), -1, cols);
  }
  return -1;
}

bool HeaderAccessible::isValid() const { return grid_->isValid(); }
QWindow* GridChild::window() const { return grid_->window(); }
QAccessibleInterface* GridChild::parent() const { return grid_; }
QString HeaderAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return orientation_ == Qt::Horizontal ? grid_->columnDescription(section_) : grid_->rowDescription(section_);
}

bool CellAccessible::isValid() const {
  return grid_->isValid() && row_ < grid()->rowCount() && col_ < grid()->colCount();
}
QAccessibleInterface* CellAccessible::table() const { return grid_; }
TStringGrid* CellAccessible::grid() const { return grid_->grid(); }

QString CellAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
    case QAccessible::Value: return grid()->cell(col_, row_);
    // A result grid says so on every cell: a screen reader speaks a cell's
    // description, not its grid's, while the focus moves within the grid.
    case QAccessible::Description:
      return grid()->editing() ? Place(row_, col_) : Place(row_, col_) + QStringLiteral(", только для чтения");
    default: return {};
  }
}

void CellAccessible::setText(QAccessible::Text t, const QString& text) {
  if ((t == QAccessible::Name || t == QAccessible::Value) && grid()->editing()) grid()->setCell(col_, row_, text);
}

QRect CellAccessible::rect() const {
  const QRect local = grid()->cellRect(col_, row_);
  return QRect(grid()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State s;
  const TStringGrid* grid = this->grid();
  const bool current = grid->currentCol() == col_ && grid->currentRow() == row_;
  s.focusable = true;
  s.selectable = true;
  s.focused = grid->hasFocus() && current;
  s.active = current;
  s.selected = grid->isCellSelected(col_, row_);
  s.editable = grid->editing();
  s.readOnly = !grid->editing();
  s.invisible = !grid->isVisible() || !grid->viewport()->rect().intersects(grid->cellRect(col_, row_));
  return s;
}

bool CellAccessible::isSelected() const { return grid()->isCellSelected(col_, row_); }
// A screen reader speaks a cell's headers, with their role, before the cell
// whenever the column or row changes; the description already tells the
// place, so a cell names no headers and its place is heard once.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const { return {}; }
QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const { return {}; }

// Tells the bus that the current cell holds the focus.
void FocusCurrentCell(TStringGrid* grid) {
  const QModelIndex current = grid->currentIndex();
  if (!current.isValid() || !grid->hasFocus()) return;
  QAccessibleEvent event(grid, QAccessible::Focus);
  event.setChild((current.row() + 1) * (grid->colCount() + 1) + current.column() + 1);
  QAccessible::updateAccessibility(&event);
}

// Watches a grid for the keyboard focus arriving: once Qt has announced the
// grid itself, the current cell follows.
class GridFocusWatcher : public QObject {
 public:
  explicit GridFocusWatcher(TStringGrid* grid) : QObject(grid) { grid->installEventFilter(this); }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      QPointer<TStringGrid> grid = static_cast<TStringGrid*>(object);
      QTimer::singleShot(0, this, [grid] {
        if (grid != nullptr) FocusCurrentCell(grid);
      });
    }
    return false;
  }
};

}  // namespace

QAccessibleInterface* MakeGridAccessible(TStringGrid* grid) {
  new GridFocusWatcher(grid);
  return new GridAccessible(grid);
}

}  // namespace tablor
