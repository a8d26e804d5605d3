// The page handlers, the order box's reading and the error box's text.
#include "engine/page/Page.h"

#include "engine/Arithmetic.h"
#include "engine/Errors.h"
#include "engine/FormatNumber.h"
#include "engine/Matrix.h"
#include "engine/ParseInteger.h"

namespace tablor {

int ReadOrder(std::string_view text) {
  const int n = ParseInteger(text);
  if (n < 2 || n > 4) RaiseInvalidInteger(text);
  return n;
}

namespace {

auto CellsOf(const PageControls& page, int grid) {
  return [&page, grid](int c, int r) { return page.InputCell(grid, c, r); };
}

auto ResultCells(PageControls& page) {
  return [&page](int c, int r, const NumberText& text) { page.WriteCell(c, r, text.View()); };
}

void ComputeDeterminant(PageControls& page, int n) {
  TMatrix m;  // only the leading n × n block is written and read
  LoadMatrix(m, n, CellsOf(page, 0));
  page.WriteAnswer(FormatNumber(ToDoubleChecked(Determinant(m, n))).View());
}

void ComputeInverse(PageControls& page, int n, InfoMessenger& messenger) {
  TMatrix in;
  TMatrix out;
  ClearMatrix(in);
  ClearMatrix(out);
  LoadMatrix(in, n, CellsOf(page, 0));
  Inverse(in, out, n, messenger);
  StoreMatrix(out, n, ResultCells(page));  // a singular matrix leaves zeros
}

void Reset(PageControls& page, int n) {
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) page.WriteCell(c, r, "0");
  }
}

}  // namespace

void RunPageAction(PageAction action, PageControls& page, InfoMessenger& messenger) {
  const int n = ReadOrder(page.OrderText());
  page.OrderRead(n);
  switch (action) {
    case PageAction::Add:
      return CombineElementwise(ElementOp::Add, n, CellsOf(page, 0), CellsOf(page, 1), ResultCells(page));
    case PageAction::Subtract:
      return CombineElementwise(ElementOp::Subtract, n, CellsOf(page, 0), CellsOf(page, 1), ResultCells(page));
    case PageAction::Multiply:
      return MultiplyMatrices(n, CellsOf(page, 0), CellsOf(page, 1), ResultCells(page));
    case PageAction::Determinant:
      return ComputeDeterminant(page, n);
    case PageAction::Inverse:
      return ComputeInverse(page, n, messenger);
    case PageAction::Reset:
      return Reset(page, n);
  }
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tablor
