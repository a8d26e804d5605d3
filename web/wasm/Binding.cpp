// The page layer for the web window, through embind: one call per handler
// of the form, the start-up fill, the controls' accessible names and a
// cell's place, the block text of copy and paste, and the cut form of a text
// wider than its box. Every error stays on this side: its error box text
// goes into the reply.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/DecimalSeparator.h"
#include "engine/Errors.h"
#include "engine/page/Announcement.h"
#include "engine/page/BlockText.h"
#include "engine/page/ErrorText.h"
#include "engine/page/FitText.h"
#include "engine/page/PageTable.h"
#include "engine/page/RunHandler.h"

namespace tablor {
namespace {

using emscripten::val;

// Rows of cells from a JS array of arrays of strings.
CellRows RowsFrom(const val& rows) {
  CellRows out;
  if (!rows.isArray()) return out;
  const auto count = rows["length"].as<unsigned>();
  out.resize(count);
  for (unsigned r = 0; r < count; ++r) {
    const val cells = rows[r];
    if (!cells.isArray()) continue;
    const auto width = cells["length"].as<unsigned>();
    for (unsigned c = 0; c < width; ++c) out[r].push_back(cells[c].as<std::string>());
  }
  return out;
}

val ArrayOf(const CellRows& rows) {
  val out = val::array();
  for (const auto& cells : rows) {
    val row = val::array();
    for (const std::string& cell : cells) row.call<void>("push", cell);
    out.call<void>("push", row);
  }
  return out;
}

// The form's controls as the call reads them; every write goes straight
// into the reply, so what was written before an error stays.
class ReplyPage final : public PageControls, public InfoMessenger {
 public:
  explicit ReplyPage(val read) : read_(std::move(read)) {}

  std::string Text(Box box) const override { return Read(NameOf(box), 0, 0); }
  std::string Cell(Grid grid, int c, int r) const override { return Read(NameOf(grid), c, r); }
  void Resize(Grid grid, int n) override {
    val size = val::object();
    size.set("grid", std::string(NameOf(grid)));
    size.set("order", n);
    resized_.call<void>("push", size);
  }
  void SetCell(Grid grid, int c, int r, std::string_view text) override {
    val write = val::object();
    write.set("grid", std::string(NameOf(grid)));
    write.set("col", c);
    write.set("row", r);
    write.set("text", std::string(text));
    writes_.call<void>("push", write);
  }
  void SetText(Box, std::string_view text) override { reply_.set("answer", std::string(text)); }
  void ShowInfoMessage(std::string_view text) override { reply_.set("info", std::string(text)); }

  val& Reply() { return reply_; }

 private:
  // A read that gives no string reads as an empty text.
  std::string Read(std::string_view control, int c, int r) const {
    if (read_.typeOf().as<std::string>() != "function") return {};
    const val text = read_(std::string(control), c, r);
    return text.isString() ? text.as<std::string>() : std::string();
  }

  val read_;
  val writes_ = val::array();
  val resized_ = val::array();
  val reply_ = [this] {
    val reply = val::object();
    reply.set("writes", writes_);
    reply.set("resized", resized_);
    reply.set("answer", std::string());
    reply.set("info", std::string());
    reply.set("error", std::string());
    reply.set("announce", std::string());
    return reply;
  }();
};

val Run(const std::string& handlerName, const val& read) {
  ReplyPage page(read);
  try {
    const std::optional<Handler> handler = HandlerNamed(handlerName);
    if (!handler) throw Exception("Unknown handler '" + handlerName + "'");
    page.Reply().set("announce", RunHandler(*handler, page, page));
  } catch (...) {
    page.Reply().set("error", ErrorBoxTextOf(std::current_exception()).value_or(""));
  }
  return page.Reply();
}

val StartUp() {
  ReplyPage page(val::undefined());
  FillAtStart(page);
  return page.Reply();
}

// Every grid's and box's accessible name, by its control name.
val AccessibleNames() {
  val names = val::object();
  for (const Grid grid : kGrids) names.set(std::string(NameOf(grid)), std::string(AccessibleName(grid)));
  for (const Box box : kBoxes) names.set(std::string(NameOf(box)), std::string(AccessibleName(box)));
  return names;
}

std::string Place(int row, int col) { return CellPlace(row, col); }

// One character: the string's first code point, when it is the whole string.
void SetSeparator(const val& separator) {
  if (!separator.isString()) return;
  const val code = separator.call<val>("codePointAt", 0);
  if (code.isUndefined()) return;
  const auto point = code.as<unsigned>();
  if (separator["length"].as<unsigned>() != (point > 0xFFFF ? 2u : 1u)) return;
  SetDecimalSeparator(static_cast<char32_t>(point));
}

val Split(const std::string& text, int maxRows, int maxCols) { return ArrayOf(SplitCells(text, maxRows, maxCols)); }

bool IsBlock(const std::string& text) { return IsBlockText(text); }

std::string Join(const val& rows) { return JoinCells(RowsFrom(rows)); }

// The page measures each candidate in the box's font; a width that is not a
// number counts as too wide.
std::string Fit(const std::string& text, double room, const val& measure) {
  if (measure.typeOf().as<std::string>() != "function") return std::string(kCutMark);
  return FitText(text, room, [&measure](std::string_view part) {
    const val width = measure(std::string(part));
    return width.isNumber() ? width.as<double>() : std::numeric_limits<double>::infinity();
  });
}

}  // namespace
}  // namespace tablor

EMSCRIPTEN_BINDINGS(tablor_engine) {
  emscripten::function("setSeparator", &tablor::SetSeparator);
  emscripten::function("run", &tablor::Run);
  emscripten::function("startUp", &tablor::StartUp);
  emscripten::function("accessibleNames", &tablor::AccessibleNames);
  emscripten::function("cellPlace", &tablor::Place);
  emscripten::function("splitCells", &tablor::Split);
  emscripten::function("isBlockText", &tablor::IsBlock);
  emscripten::function("joinCells", &tablor::Join);
  emscripten::function("fitText", &tablor::Fit);
}
