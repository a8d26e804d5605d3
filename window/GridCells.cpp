// The texts of a grid's cells, row by row.
#include "window/GridCells.h"

#include <algorithm>

namespace tablor {

QVariant GridCells::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return text(index.column(), index.row());
}

bool GridCells::setData(const QModelIndex& index, const QVariant& value, int role) {
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !holds(index.column(), index.row())) return false;
  setText(index.column(), index.row(), value.toString());
  return true;
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
  if (!holds(index.column(), index.row())) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QString GridCells::text(int col, int row) const {
  return holds(col, row) ? texts_[qsizetype(row) * cols_ + col] : QString();
}

void GridCells::setText(int col, int row, const QString& text) {
  if (!holds(col, row)) return;
  QString& stored = texts_[qsizetype(row) * cols_ + col];
  // Storing the same text again tells nobody: the editor echoes each keystroke.
  if (stored == text) return;
  stored = text;
  const QModelIndex changed = index(row, col);
  emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void GridCells::setColCount(int count) {
  if (count < 0 || count == cols_) return;
  const bool growing = count > cols_;
  if (growing) beginInsertColumns({}, cols_, count - 1);
  else beginRemoveColumns({}, count, cols_ - 1);
  QList<QString> texts(qsizetype(rows_) * count);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < std::min(cols_, count); ++c) texts[qsizetype(r) * count + c] = texts_[qsizetype(r) * cols_ + c];
  }
  texts_ = std::move(texts);
  cols_ = count;
  if (growing) endInsertColumns();
  else endRemoveColumns();
}

void GridCells::setRowCount(int count) {
  if (count < 0 || count == rows_) return;
  const bool growing = count > rows_;
  if (growing) beginInsertRows({}, rows_, count - 1);
  else beginRemoveRows({}, count, rows_ - 1);
  texts_.resize(qsizetype(count) * cols_);
  rows_ = count;
  if (growing) endInsertRows();
  else endRemoveRows();
}

}  // namespace tablor
