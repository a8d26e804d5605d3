// Click to result: from a press of "Вычислить" on a 4 x 4 inverse to the
// result grid repainted, on the offscreen platform (real painting into the
// backing store). Each iteration first changes an input cell (untimed), so
// that every click changes the result and must repaint it; the counter
// "repaints" is the result grid's paints per click, which should be 1.
//
//   QT_QPA_PLATFORM=offscreen click_to_result_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest>
#include <chrono>

#include "window/Application.h"
#include "window/Unit1.h"

namespace tablor {
namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void ShowInversePage(TForm1& form) {
  form.show();
  if (!QTest::qWaitForWindowActive(&form)) qFatal("the window did not become active");
  form.PageControl1->setCurrentIndex(2);
  QTest::mouseClick(form.UpDown3->upButton(), Qt::LeftButton);
  QTest::mouseClick(form.UpDown3->upButton(), Qt::LeftButton);
  const char* const rows[4][4] = {{"4", "1", "0", "2"}, {"1", "3", "1", "0"},
                                  {"0", "1", "5", "1"}, {"2", "0", "1", "6"}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) form.M1->setCell(c, r, QString::fromLatin1(rows[r][c]));
  }
  QCoreApplication::processEvents();
}

void ClickToResult(benchmark::State& state) {
  TForm1 form;
  ShowInversePage(form);
  PaintCounter counter;
  form.M2->viewport()->installEventFilter(&counter);
  long clicks = 0;
  for (auto _ : state) {
    form.M1->setCell(0, 0, clicks % 2 == 0 ? QStringLiteral("4") : QStringLiteral("5"));
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(form.BitBtn5, Qt::LeftButton);
    QCoreApplication::processEvents();  // delivers the coalesced repaint
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++clicks;
  }
  state.counters["repaints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
  if (form.M2->cell(0, 0).isEmpty()) state.SkipWithError("no result written");
}
BENCHMARK(ClickToResult)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tablor

int main(int argc, char** argv) {
  tablor::TApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
