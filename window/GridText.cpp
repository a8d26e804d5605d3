// Block text of grid cells: splitting clipboard text into rows and cells,
// and joining cells back into it.
#include "window/GridText.h"

#include <algorithm>
#include <cmath>

#include "engine/Errors.h"
#include "engine/Extended.h"
#include "engine/NumberText.h"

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

bool IsBlockText(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; });
}

namespace {

// The SYLK value of a number cell, or empty when the cell is to go as text.
QByteArray SylkNumber(const QString& text) {
  const QString trimmed = [&] {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ') ++from;
    while (to > from && text[to - 1] == u' ') --to;
    return text.sliced(from, to - from);
  }();
  Extended value;
  try {
    value = ParseNumber(trimmed.toStdString());
  } catch (const EConvertError&) {
    return {};  // not a number: a text cell
  }
  unsigned status = 0;
  const double shown = ToDouble(value, status);
  const bool zero = (value.significand == 0);
  if (!std::isfinite(shown) || (shown == 0 && !zero)) return {};
  const char32_t separator = DecimalSeparator();
  return QString(trimmed).replace(QString::fromUcs4(&separator, 1), QStringLiteral(".")).toLatin1();
}

bool IsPrintableAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
}

}  // namespace

QByteArray SylkCells(const CellBlock& rows) {
  QByteArray out("ID;PTablor\r\n");
  for (qsizetype r = 0; r < rows.size(); ++r) {
    for (qsizetype c = 0; c < rows[r].size(); ++c) {
      const QString& text = rows[r][c];
      out += "C;X" + QByteArray::number(c + 1) + ";Y" + QByteArray::number(r + 1) + ";K";
      const QByteArray number = text.isEmpty() ? QByteArray() : SylkNumber(text);
      if (!number.isEmpty()) {
        out += number;
      } else {
        if (!IsPrintableAscii(text)) return {};
        out += '"' + text.toLatin1().replace(";", ";;") + '"';
      }
      out += "\r\n";
    }
  }
  out += "E\r\n";
  return out;
}

}  // namespace tablor
