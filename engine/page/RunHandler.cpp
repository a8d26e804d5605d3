// Running a page's handler.
#include "engine/page/RunHandler.h"

#include "engine/Arithmetic.h"
#include "engine/Errors.h"
#include "engine/FormatNumber.h"
#include "engine/Matrix.h"
#include "engine/ParseInteger.h"
#include "engine/page/Announcement.h"

namespace tablor {

int ReadOrder(std::string_view text) {
  const int n = ParseInteger(text);
  if (n < 2 || n > 4) RaiseInvalidInteger(text);
  return n;
}

namespace {

// One run: the handler's row, its page and order, and the first cell it
// wrote, which the announcement speaks.
struct Run {
  const PageHandler& row;
  PageControls& page;
  int n;
  std::string firstCell;

  auto Input(std::size_t index) const {
    return [this, grid = row.inputs[index]](int c, int r) { return page.Cell(grid, c, r); };
  }

  auto Result() {
    return [this](int c, int r, const NumberText& text) {
      page.SetCell(row.outputs.front(), c, r, text.View());
      if (c == 0 && r == 0) firstCell = text.View();
    };
  }
};

std::string ComputeDeterminant(Run& run) {
  TMatrix m;  // only the leading n × n block is written and read
  LoadMatrix(m, run.n, run.Input(0));
  const NumberText answer = FormatNumber(ToDoubleChecked(Determinant(m, run.n)));
  run.page.SetText(Box::Edit1, answer.View());
  return AnswerAnnouncement(answer.View());
}

void ComputeInverse(Run& run, InfoMessenger& messenger) {
  TMatrix in;
  TMatrix out;
  ClearMatrix(in);
  ClearMatrix(out);
  LoadMatrix(in, run.n, run.Input(0));
  Inverse(in, out, run.n, messenger);
  StoreMatrix(out, run.n, run.Result());  // a singular matrix leaves zeros
}

void FillZeros(PageControls& page, std::span<const Grid> grids, int n) {
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      for (const Grid grid : grids) page.SetCell(grid, c, r, "0");
    }
  }
}

std::string Reset(const Run& run) {
  for (const Grid grid : run.row.outputs) run.page.Resize(grid, run.n);
  FillZeros(run.page, run.row.outputs, run.n);
  return ResetAnnouncement(run.row.outputs.front(), run.n);
}

// The result grid's pages.
void Compute(Run& run, InfoMessenger& messenger) {
  switch (run.row.action) {
    case PageAction::Add:
      return CombineElementwise(ElementOp::Add, run.n, run.Input(0), run.Input(1), run.Result());
    case PageAction::Subtract:
      return CombineElementwise(ElementOp::Subtract, run.n, run.Input(0), run.Input(1), run.Result());
    case PageAction::Multiply:
      return MultiplyMatrices(run.n, run.Input(0), run.Input(1), run.Result());
    case PageAction::Inverse:
      return ComputeInverse(run, messenger);
    case PageAction::Determinant:
    case PageAction::Reset:
      return;
  }
}

}  // namespace

std::string RunHandler(Handler handler, PageControls& page, InfoMessenger& messenger) {
  const PageHandler& row = HandlerFor(handler);
  Run run{row, page, ReadOrder(page.Text(row.order)), {}};
  if (row.action == PageAction::Determinant) return ComputeDeterminant(run);
  if (row.action == PageAction::Reset) return Reset(run);
  Compute(run, messenger);
  return FirstCellAnnouncement(row.outputs.front(), run.firstCell);
}

void FillAtStart(PageControls& page) { FillZeros(page, StartUpGrids(), 2); }

}  // namespace tablor
