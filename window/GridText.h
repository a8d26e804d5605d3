// Blocks of grid cells as plain text, in the form spreadsheets and text
// editors exchange through the clipboard: a tab between cells, a line break
// between rows; and as SYLK, which a spreadsheet pastes as numbers without
// asking how to read them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tablor {

// Rows of cell texts, top row first.
using CellBlock = QList<QStringList>;

// The longest text a cell editor holds (QLineEdit's limit); a pasted cell
// keeps no more than typing could have put there.
inline constexpr qsizetype kMaxCellText = 32767;

// The rows joined by line feeds and each row's cells by tabs, every text as
// it is; no line break after the last row, unless that row is one empty cell,
// so that SplitCells gives back exactly these rows.
//   {{"1,5", "2"}, {"3", ""}}  ->  "1,5\t2\n3\t"
//   {{"1"}, {""}}              ->  "1\n\n"
QString JoinCells(const CellBlock& rows);

// The block `text` holds, cut to at most `maxRows` rows of at most `maxCols`
// cells; only that much of the text is scanned. A row ends at LF, CRLF or CR,
// and one line break at the very end closes the last row instead of opening
// an empty one. A cell ends at a tab only: commas (the decimal separator),
// semicolons and blanks are part of its text, which is kept as it stands,
// leading and trailing blanks included, up to kMaxCellText characters.
// Rows may have different numbers of cells.
//   "1,5\t2\r\n3\t4\r\n"  ->  {{"1,5", "2"}, {"3", "4"}}
//   " 1; 2\n\n"           ->  {{" 1; 2"}, {""}}     // the second break opens a row
//   "\n"                  ->  {{""}}                // one empty cell
//   ""                    ->  {}                    // nothing at all
CellBlock SplitCells(QStringView text, int maxRows, int maxCols);

// Whether pasting `text` fills a block rather than one cell: it holds a tab
// or a line break (LF or CR).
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
