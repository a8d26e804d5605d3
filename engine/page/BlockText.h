// Blocks of grid cells as plain text, in the form spreadsheets and text
// editors exchange through the clipboard: a tab between cells, a line break
// between rows. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablor {

// Rows of cell texts, top row first.
using CellRows = std::vector<std::vector<std::string>>;

// The longest text a cell holds, in UTF-16 code units: the desktop's cell
// editor's limit, and the unit of a browser's string length. A pasted cell
// keeps no more than typing could have put there.
inline constexpr int kMaxCellText = 32767;

// The rows joined by line feeds and each row's cells by tabs, every text as
// it is; no line break after the last row, unless that row is one empty cell,
// so that SplitCells gives back exactly these rows.
//   {{"1,5", "2"}, {"3", ""}}  ->  "1,5\t2\n3\t"
//   {{"1"}, {""}}              ->  "1\n\n"
std::string JoinCells(const CellRows& rows);

// The block `text` holds, cut to at most `maxRows` rows of at most `maxCols`
// cells; only that much of the text is scanned. A row ends at LF, CRLF or CR,
// and one line break at the very end closes the last row instead of opening
// an empty one. A cell ends at a tab only: commas (the decimal separator),
// semicolons and blanks are part of its text, which is kept as it stands,
// leading and trailing blanks included, up to kMaxCellText UTF-16 units; a
// character that would not fit whole is left out with the rest.
// Rows may have different numbers of cells.
//   "1,5\t2\r\n3\t4\r\n"  ->  {{"1,5", "2"}, {"3", "4"}}
//   " 1; 2\n\n"           ->  {{" 1; 2"}, {""}}     // the second break opens a row
//   "\n"                  ->  {{""}}                // one empty cell
//   ""                    ->  {}                    // nothing at all
CellRows SplitCells(std::string_view text, int maxRows, int maxCols);

// Whether pasting `text` fills a block rather than one cell: it holds a tab
// or a line break (LF or CR).
bool IsBlockText(std::string_view text);

}  // namespace tablor
