// Block text of grid cells for the desktop's clipboard: the engine's text
// form for Qt's strings, and the SYLK form.
#include "window/GridText.h"

#include <algorithm>
#include <cmath>

#include "engine/DecimalSeparator.h"
#include "engine/Errors.h"
#include "engine/Extended.h"
#include "engine/ParseNumber.h"

namespace tablor {

QString JoinCells(const CellBlock& rows) {
  CellRows cells;
  cells.reserve(rows.size());
  for (const QStringList& row : rows) {
    auto& texts = cells.emplace_back();
    for (const QString& cell : row) texts.push_back(cell.toStdString());
  }
  return QString::fromStdString(tablor::JoinCells(cells));
}

CellBlock SplitCells(QStringView text, int maxRows, int maxCols) {
  CellBlock rows;
  for (const auto& cells : tablor::SplitCells(text.toUtf8().toStdString(), maxRows, maxCols)) {
    QStringList& row = rows.emplace_back();
    for (const std::string& cell : cells) row.append(QString::fromStdString(cell));
  }
  return rows;
}

bool IsBlockText(QStringView text) { return tablor::IsBlockText(text.toUtf8().toStdString()); }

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
