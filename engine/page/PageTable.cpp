// The table of the pages and the names of its rows.
#include "engine/page/PageTable.h"

#include <iterator>

namespace tablor {
namespace {

constexpr Grid kArithmeticInputs[] = {Grid::A1, Grid::A2};
constexpr Grid kArithmeticResult[] = {Grid::A3};
constexpr Grid kArithmeticGrids[] = {Grid::A1, Grid::A2, Grid::A3};
constexpr Grid kDeterminantGrids[] = {Grid::O};
constexpr Grid kInverseInput[] = {Grid::M1};
constexpr Grid kInverseResult[] = {Grid::M2};
constexpr Grid kInverseGrids[] = {Grid::M1, Grid::M2};
constexpr Grid kStartUpGrids[] = {Grid::A1, Grid::A2, Grid::A3, Grid::M1, Grid::M2, Grid::O};

// Indexed by Handler.
constexpr PageHandler kHandlers[] = {
    {Handler::BitBtn1Click, PageAction::Add, Box::Edit2, kArithmeticInputs, kArithmeticResult, Announced::FirstResultCell},
    {Handler::BitBtn2Click, PageAction::Subtract, Box::Edit2, kArithmeticInputs, kArithmeticResult, Announced::FirstResultCell},
    {Handler::BitBtn3Click, PageAction::Multiply, Box::Edit2, kArithmeticInputs, kArithmeticResult, Announced::FirstResultCell},
    {Handler::BitBtn4Click, PageAction::Determinant, Box::Edit3, kDeterminantGrids, {}, Announced::Answer},
    {Handler::BitBtn5Click, PageAction::Inverse, Box::Edit4, kInverseInput, kInverseResult, Announced::FirstResultCell},
    {Handler::UpDown1Click, PageAction::Reset, Box::Edit2, {}, kArithmeticGrids, Announced::Reset},
    {Handler::UpDown2Click, PageAction::Reset, Box::Edit3, {}, kDeterminantGrids, Announced::Reset},
    {Handler::UpDown3Click, PageAction::Reset, Box::Edit4, {}, kInverseGrids, Announced::Reset},
};

constexpr bool RowsInHandlerOrder() {
  for (std::size_t i = 0; i < std::size(kHandlers); ++i) {
    if (static_cast<std::size_t>(kHandlers[i].handler) != i) return false;
  }
  return std::size(kHandlers) == static_cast<std::size_t>(Handler::UpDown3Click) + 1;
}
static_assert(RowsInHandlerOrder());

constexpr std::string_view kHandlerNames[] = {"BitBtn1Click", "BitBtn2Click", "BitBtn3Click", "BitBtn4Click",
                                              "BitBtn5Click", "UpDown1Click", "UpDown2Click", "UpDown3Click"};
constexpr std::string_view kActionNames[] = {"add", "subtract", "multiply", "determinant", "inverse", "reset"};
constexpr std::string_view kGridNames[] = {"A1", "A2", "A3", "O", "M1", "M2"};
constexpr std::string_view kBoxNames[] = {"Edit1", "Edit2", "Edit3", "Edit4"};

constexpr std::string_view kGridAccessibleNames[] = {
    "Первая матрица", "Вторая матрица", "Результат", "Матрица для определителя",
    "Матрица для обращения", "Обратная матрица"};

template <typename Enum, std::size_t N>
std::optional<Enum> Named(const std::string_view (&names)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <typename Enum, typename Table>
const auto& At(const Table& table, Enum value) {
  return table[static_cast<std::size_t>(value)];
}

}  // namespace

const PageHandler& HandlerFor(Handler handler) { return At(kHandlers, handler); }

const PageHandler& HandlerFor(PageAction action) {
  for (const PageHandler& row : kHandlers) {
    if (row.action == action) return row;
  }
  return kHandlers[0];  // every action has a row
}

std::string_view NameOf(Handler handler) { return At(kHandlerNames, handler); }
std::string_view NameOf(PageAction action) { return At(kActionNames, action); }
std::string_view NameOf(Grid grid) { return At(kGridNames, grid); }
std::string_view NameOf(Box box) { return At(kBoxNames, box); }

std::optional<Handler> HandlerNamed(std::string_view name) { return Named<Handler>(kHandlerNames, name); }
std::optional<PageAction> ActionNamed(std::string_view name) { return Named<PageAction>(kActionNames, name); }
std::optional<Grid> GridNamed(std::string_view name) { return Named<Grid>(kGridNames, name); }

std::span<const Grid> StartUpGrids() { return kStartUpGrids; }

std::string_view AccessibleName(Grid grid) { return At(kGridAccessibleNames, grid); }

std::string_view AccessibleName(Box box) {
  constexpr std::string_view kBoxAccessibleNames[] = {
      "Определитель", "Порядок матриц", "Порядок матрицы для определителя", "Порядок обратной матрицы"};
  return At(kBoxAccessibleNames, box);
}

}  // namespace tablor
