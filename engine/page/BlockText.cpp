// Block text of grid cells: splitting clipboard text into rows and cells,
// and joining cells back into it.
#include "engine/page/BlockText.h"

#include <algorithm>
#include <cstddef>

namespace tablor {

std::string JoinCells(const CellRows& rows) {
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r != 0) text += '\n';
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (c != 0) text += '\t';
      text += rows[r][c];
    }
  }
  // A last row of one empty cell would otherwise leave no trace at the end.
  if (!rows.empty() && rows.back() == std::vector<std::string>{std::string()}) text += '\n';
  return text;
}

namespace {

// The longest start of `cell` within kMaxCellText UTF-16 units, ending
// before a character's lead byte: a character beyond U+FFFF (a four-byte
// lead) takes two units, every other character one.
std::string_view CutToCellLimit(std::string_view cell) {
  if (cell.size() <= static_cast<std::size_t>(kMaxCellText)) return cell;
  int units = 0;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cell[i]);
    if ((byte & 0xC0) == 0x80) continue;  // continues the character before
    units += byte >= 0xF0 ? 2 : 1;
    if (units > kMaxCellText) return cell.substr(0, i);
  }
  return cell;
}

std::vector<std::string> SplitRow(std::string_view line, int maxCols) {
  std::vector<std::string> cells;
  std::size_t pos = 0;
  while (cells.size() < static_cast<std::size_t>(maxCols)) {
    std::size_t tab = line.find('\t', pos);
    if (tab == std::string_view::npos) tab = line.size();
    cells.emplace_back(CutToCellLimit(line.substr(pos, tab - pos)));
    if (tab == line.size()) break;
    pos = tab + 1;
  }
  return cells;
}

}  // namespace

CellRows SplitCells(std::string_view text, int maxRows, int maxCols) {
  CellRows rows;
  if (maxCols <= 0) return rows;
  std::size_t pos = 0;
  while (pos < text.size() && rows.size() < static_cast<std::size_t>(std::max(maxRows, 0))) {
    std::size_t end = text.find_first_of("\n\r", pos);
    if (end == std::string_view::npos) end = text.size();
    rows.push_back(SplitRow(text.substr(pos, end - pos), maxCols));
    pos = end;
    if (pos < text.size()) pos += text.substr(pos).starts_with("\r\n") ? 2 : 1;
  }
  return rows;
}

bool IsBlockText(std::string_view text) { return text.find_first_of("\t\n\r") != std::string_view::npos; }

}  // namespace tablor
