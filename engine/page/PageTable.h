// The table of the pages: which order box, input grids and result grid or
// answer box each handler of the form uses, which grids a change of order
// resets, and what is announced afterwards. Both windows bind their
// controls to these names and hold no table of their own.
//
//   handler        action       order  reads      writes        announces
//   BitBtn1Click   add          Edit2  A1, A2     A3            A3's first cell
//   BitBtn2Click   subtract     Edit2  A1, A2     A3            A3's first cell
//   BitBtn3Click   multiply     Edit2  A1, A2     A3            A3's first cell
//   BitBtn4Click   determinant  Edit3  O          Edit1         Edit1's text
//   BitBtn5Click   inverse      Edit4  M1         M2            M2's first cell
//   UpDown1Click   reset        Edit2  -          A1, A2, A3    A1 reset
//   UpDown2Click   reset        Edit3  -          O             O reset
//   UpDown3Click   reset        Edit4  -          M1, M2        M1 reset
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tablor {

// The form's grids and boxes, by their control names.
enum class Grid { A1, A2, A3, O, M1, M2 };
enum class Box { Edit1, Edit2, Edit3, Edit4 };  // the answer box, then the order boxes
inline constexpr Grid kGrids[] = {Grid::A1, Grid::A2, Grid::A3, Grid::O, Grid::M1, Grid::M2};
inline constexpr Box kBoxes[] = {Box::Edit1, Box::Edit2, Box::Edit3, Box::Edit4};

// What a handler computes.
enum class PageAction { Add, Subtract, Multiply, Determinant, Inverse, Reset };

// The form's handlers that run a page.
enum class Handler {
  BitBtn1Click, BitBtn2Click, BitBtn3Click, BitBtn4Click, BitBtn5Click,
  UpDown1Click, UpDown2Click, UpDown3Click
};

// What a screen reader hears after a handler that ended without an error.
enum class Announced { FirstResultCell, Answer, Reset };

struct PageHandler {
  Handler handler;
  PageAction action;
  Box order;
  std::span<const Grid> inputs;   // in the order the page logic numbers them
  std::span<const Grid> outputs;  // the result grid, or the grids a reset fills
  Announced announced;            // of outputs.front(), or of Edit1
};

const PageHandler& HandlerFor(Handler handler);
// The first handler that runs `action` (a reset: the arithmetic page's).
const PageHandler& HandlerFor(PageAction action);

// The names the web window's module and the shared case tables use:
// "BitBtn1Click", "add", "A1", "Edit2".
std::string_view NameOf(Handler handler);
std::string_view NameOf(PageAction action);
std::string_view NameOf(Grid grid);
std::string_view NameOf(Box box);
std::optional<Handler> HandlerNamed(std::string_view name);
std::optional<PageAction> ActionNamed(std::string_view name);
std::optional<Grid> GridNamed(std::string_view name);

// The grids the form fills with "0" at start-up, 2 x 2, in this order.
std::span<const Grid> StartUpGrids();

// The accessible (Russian) names of the grids and of the boxes.
std::string_view AccessibleName(Grid grid);
std::string_view AccessibleName(Box box);

}  // namespace tablor
