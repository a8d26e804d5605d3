// Block text of grid cells: splitting clipboard text into rows and cells,
// and joining cells back into it.
#include "window/GridText.h"

#include <algorithm>

namespace tablor {

QString JoinCells(const CellBlock& rows) {
  QStringList lines;
  lines.reserve(rows.size());
  for (const QStringList& cells : rows) lines.append(cells.join(u'\t'));
  QString text = lines.join(u'\n');
  // A last row of one empty cell would otherwise leave no trace at the end.
  if (!rows.isEmpty() && rows.back() == QStringList{QString()}) text += u'\n';
  return text;
}

namespace {

QStringList SplitRow(QStringView line, int maxCols) {
  QStringList cells;
  qsizetype pos = 0;
  while (cells.size() < maxCols) {
    qsizetype tab = line.indexOf(u'\t', pos);
    if (tab < 0) tab = line.size();
    cells.append(line.sliced(pos, std::min(tab - pos, kMaxCellText)).toString());
    if (tab == line.size()) break;
    pos = tab + 1;
  }
  return cells;
}

}  // namespace

CellBlock SplitCells(QStringView text, int maxRows, int maxCols) {
  CellBlock rows;
  if (maxCols <= 0) return rows;
  qsizetype pos = 0;
  while (pos < text.size() && rows.size() < maxRows) {
    qsizetype end = pos;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
    rows.append(SplitRow(text.sliced(pos, end - pos), maxCols));
    pos = end;
    if (pos < text.size()) pos += text.sliced(pos).startsWith(u"\r\n") ? 2 : 1;
  }
  return rows;
}

}  // namespace tablor
