// What a screen reader is told, in Russian, without the focus moving: a
// cell's place, and what a handler that ended without an error announces.
#pragma once

#include <string>
#include <string_view>

#include "engine/page/PageTable.h"

namespace tablor {

// A cell's place as spoken, counted from 1: "строка 2, столбец 1".
std::string CellPlace(int row, int column);

// "Определитель: -2"
std::string AnswerAnnouncement(std::string_view answer);
// "Результат, строка 1, столбец 1: 6"
std::string FirstCellAnnouncement(Grid grid, std::string_view firstCell);
// "Первая матрица: 3 на 3, нули"
std::string ResetAnnouncement(Grid grid, int order);

}  // namespace tablor
