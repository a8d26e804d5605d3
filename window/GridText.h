// Blocks of grid cells as plain text, in the form spreadsheets and text
// editors exchange through the clipboard: a tab between cells, a line break
// between rows.
#pragma once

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

}  // namespace tablor
