// The cell texts behind a grid's view.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace tablor {

// The texts of a grid's cells, row by row: the model its view draws and
// edits. A cell never written, or outside the grid, is empty.
class GridCells : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QString text(int col, int row) const;
  void setText(int col, int row, const QString& text);
  // A negative count changes nothing; cells cut off are gone.
  void setColCount(int count);
  void setRowCount(int count);

 private:
  bool holds(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

  int rows_ = 0;
  int cols_ = 0;
  QList<QString> texts_;  // rows_ × cols_, row by row
};

}  // namespace tablor
