#include "window/GridText.h"

#include <algorithm>

namespace tablor {

QString JoinCells(const CellBlock& rows) {
  QStringList lines;
  lines.reserve(rows.size());
  for (const QStringList& cells : rows) lines.append(cells.join(u'\t'));
  return lines.join(u'\n');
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
