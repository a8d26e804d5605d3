// The announcements' texts.
#include "engine/page/Announcement.h"

namespace tablor {

std::string CellPlace(int row, int column) {
  return "строка " + std::to_string(row + 1) + ", столбец " + std::to_string(column + 1);
}

std::string AnswerAnnouncement(std::string_view answer) {
  return std::string(AccessibleName(Box::Edit1)) + ": " + std::string(answer);
}

std::string FirstCellAnnouncement(Grid grid, std::string_view firstCell) {
  return std::string(AccessibleName(grid)) + ", " + CellPlace(0, 0) + ": " + std::string(firstCell);
}

std::string ResetAnnouncement(Grid grid, int order) {
  const std::string n = std::to_string(order);
  return std::string(AccessibleName(grid)) + ": " + n + " на " + n + ", нули";
}

}  // namespace tablor
