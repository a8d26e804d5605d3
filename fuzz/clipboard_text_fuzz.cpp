// Clipboard text of any bytes through SplitCells and JoinCells: nothing
// crashes, the block keeps to its limits, no cell holds a tab or a line
// break, joining the cells and splitting them again gives them back, and
// their SYLK form keeps one record a line.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "window/GridText.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& text) {
  std::fprintf(stderr, "FAIL: %s\n  text: %s\n", what, text.toUtf8().toPercentEncoding().constData());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tablor;
  FuzzedDataProvider input(data, size);
  const int maxRows = input.ConsumeIntegralInRange(0, 6);
  const int maxCols = input.ConsumeIntegralInRange(0, 6);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));

  const CellBlock cells = SplitCells(text, maxRows, maxCols);
  if (cells.size() > maxRows) Fail("more rows than the limit", text);
  for (const QStringList& row : cells) {
    if (row.isEmpty() || row.size() > maxCols) Fail("a row outside 1..maxCols cells", text);
    for (const QString& cell : row) {
      if (cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r')) {
        Fail("a cell holds a tab or a line break", text);
      }
      if (cell.size() > kMaxCellText) Fail("a cell longer than an editor holds", text);
    }
  }
  if (SplitCells(JoinCells(cells), maxRows, maxCols) != cells) {
    Fail("split, joined and split again differs", text);
  }
  // The SYLK form, where there is one, is one record a line: ID, a C record
  // per cell, E.
  const QByteArray sylk = SylkCells(cells);
  if (!sylk.isEmpty()) {
    qsizetype count = 0;
    for (const QStringList& row : cells) count += row.size();
    if (sylk.count("\r\n") != count + 2 || sylk.count('\n') != count + 2 || !sylk.endsWith("E\r\n")) {
      Fail("a SYLK record spans lines", text);
    }
  }
  return 0;
}
