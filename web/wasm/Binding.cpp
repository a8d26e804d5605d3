// The engine's page logic for the web window, through embind: one call per
// button or spinner, the block text of copy and paste, and the cut form of a
// text wider than its box. Every error stays on this side: its error box text
// goes into the reply.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/DecimalSeparator.h"
#include "engine/Errors.h"
#include "engine/page/BlockText.h"
#include "engine/page/FitText.h"
#include "engine/page/Page.h"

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

// The page's controls as the call passes them; result cells and the answer
// go straight into the reply, so what was written before an error stays.
class ReplyPage final : public PageControls, public InfoMessenger {
 public:
  ReplyPage(std::string order, CellRows a, CellRows b)
      : order_(std::move(order)), grids_{std::move(a), std::move(b)} {}

  std::string OrderText() const override { return order_; }
  // A cell the page did not pass reads as an empty text.
  std::string InputCell(int grid, int c, int r) const override {
    const CellRows& rows = grids_[grid];
    if (r >= static_cast<int>(rows.size()) || c >= static_cast<int>(rows[r].size())) return {};
    return rows[r][c];
  }
  void OrderRead(int n) override { reply_.set("order", n); }
  void WriteCell(int c, int r, std::string_view text) override {
    val write = val::object();
    write.set("col", c);
    write.set("row", r);
    write.set("text", std::string(text));
    writes_.call<void>("push", write);
  }
  void WriteAnswer(std::string_view text) override { reply_.set("answer", std::string(text)); }
  void ShowInfoMessage(std::string_view text) override { reply_.set("info", std::string(text)); }

  val& Reply() { return reply_; }

 private:
  std::string order_;
  CellRows grids_[2];
  val writes_ = val::array();
  val reply_ = [this] {
    val reply = val::object();
    reply.set("writes", writes_);
    reply.set("answer", std::string());
    reply.set("info", std::string());
    reply.set("error", std::string());
    reply.set("order", 0);
    return reply;
  }();
};

bool ActionNamed(const std::string& name, PageAction& action) {
  static constexpr std::pair<std::string_view, PageAction> kActions[] = {
      {"add", PageAction::Add},         {"subtract", PageAction::Subtract},
      {"multiply", PageAction::Multiply}, {"determinant", PageAction::Determinant},
      {"inverse", PageAction::Inverse}, {"reset", PageAction::Reset}};
  for (const auto& [text, value] : kActions) {
    if (name == text) {
      action = value;
      return true;
    }
  }
  return false;
}

val Run(const std::string& actionName, const std::string& order, const val& a, const val& b) {
  ReplyPage page(order, RowsFrom(a), RowsFrom(b));
  try {
    PageAction action;
    if (!ActionNamed(actionName, action)) throw Exception("Unknown page action '" + actionName + "'");
    RunPageAction(action, page, page);
  } catch (const EAbort&) {
    // a silent error: nothing to show
  } catch (const Exception& error) {
    page.Reply().set("error", ErrorBoxText(error.Message()));
  } catch (...) {
    page.Reply().set("error", ErrorBoxText(""));
  }
  return page.Reply();
}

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
  emscripten::function("splitCells", &tablor::Split);
  emscripten::function("isBlockText", &tablor::IsBlock);
  emscripten::function("joinCells", &tablor::Join);
  emscripten::function("fitText", &tablor::Fit);
}
