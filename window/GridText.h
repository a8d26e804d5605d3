// Blocks of grid cells as the desktop's clipboard carries them: as plain
// text (the engine's block text, for Qt's strings), and as SYLK, which a
// spreadsheet pastes as numbers without asking how to read them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "engine/page/BlockText.h"

namespace tablor {

// Rows of cell texts, top row first.
using CellBlock = QList<QStringList>;

// The block text of engine/page/BlockText.h (JoinCells, SplitCells,
// IsBlockText, kMaxCellText) for Qt's strings, through UTF-8.
QString JoinCells(const CellBlock& rows);
CellBlock SplitCells(QStringView text, int maxRows, int maxCols);
bool IsBlockText(QStringView text);

// The clipboard format under which LibreOffice Calc reads SYLK.
inline constexpr char kSylkMimeType[] = "application/x-openoffice-sylk;windows_formatname=\"Sylk\"";

// The block as a SYLK file: an ID record, one C record per cell (X counts
// columns, Y rows, both from 1), an E record, each ending in CRLF.
// - A cell ParseNumber reads under the current decimal separator is a
//   number: its own text without the surrounding blanks, the separator
//   turned into a point, so the reader gets exactly the value shown.
// - Other cells are texts, K"..."; a ";" inside is doubled, a quote stays as
//   it is (the reader ends the text at a quote followed by a single ";" or by
//   the end of the record).
// - A number beyond the double range, or one that would read as zero there,
//   is written as text, so that no reader turns it into INF or 0.
// - An empty cell is an empty text, K"", so that the block lands whole: the
//   reader clears the cell it lands on, where a missing record would leave
//   what was there.
// A reader decodes SYLK in its own locale's encoding (Calc: UTF-8 in a UTF-8
// locale, else a single-byte code page), so only ASCII is read back the same
// everywhere: a block with a text outside printable ASCII has no SYLK form,
// the result is empty, and only the text form is to be offered.
//   {{"-1,5", "1,5E-20"}, {"a;\"b", ""}}  (comma)  ->
//   ID;PTablor / C;X1;Y1;K-1.5 / C;X2;Y1;K1.5E-20 / C;X1;Y2;K"a;;"b" /
//   C;X2;Y2;K"" / E            (each record followed by CRLF)
QByteArray SylkCells(const CellBlock& rows);

}  // namespace tablor
