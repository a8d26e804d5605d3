// A seeded monkey against the real window: random but valid user events (keys
// to the focused control, clicks on the shown page's buttons, spinner arrows,
// cells and tabs), every modal box closed as it appears. After every event it
// checks that each grid matches its page's order, that the result grids hold
// only texts the number formatter can produce, that every box shows one of
// the program's own texts, and that no exception reached the event loop.
//
//   TABLOR_MONKEY_SEED=7 TABLOR_MONKEY_EVENTS=50000 tablor_monkey_test [DEFAULT_SEED]
//
// The seed from the environment wins over the one on the command line.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <thread>

#include "engine/DecimalSeparator.h"
#include "engine/Errors.h"
#include "engine/FormatNumber.h"
#include "engine/Inverse.h"
#include "engine/ParseNumber.h"
#include "support/ModalWatcher.h"
#include "window/Application.h"
#include "window/Unit1.h"

namespace tablor {
namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

class Monkey;
Monkey* g_monkey = nullptr;

class Monkey : public QObject {
 public:
  Monkey(TForm1& form, unsigned long seed) : form_(form), seed_(seed), random_(seed) {
    g_monkey = this;
    startTimer(0);  // closes modal boxes from inside their own event loop
  }

  int Run(unsigned long events) {
    const auto start = std::chrono::steady_clock::now();
    for (event_ = 0; event_ < events && failure_.isEmpty(); ++event_) {
      ++heartbeat;
      Step();
      QCoreApplication::processEvents();
      Check();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!failure_.isEmpty()) {
      std::fprintf(stderr, "monkey: FAILED at event %lu with seed %lu: %s\nlast events:\n", event_,
                   seed_, qPrintable(failure_));
      for (const QString& e : recent_) std::fprintf(stderr, "  %s\n", qPrintable(e));
      return 1;
    }
    std::printf("monkey: seed %lu, %lu events in %.1f s, %d error boxes, %d information dialogs\n",
                seed_, event_, seconds, errorBoxes_, infoDialogs_);
    return 0;
  }

  std::atomic<unsigned long> heartbeat{0};
  unsigned long seed() const { return seed_; }
  unsigned long event() const { return event_; }

 protected:
  void timerEvent(QTimerEvent*) override {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    CheckModal(modal);
    // Enter and Esc both close every box the program shows.
    test::PressOnModal(modal, Pick(2) == 0 ? Qt::Key_Return : Qt::Key_Escape);
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Note(const QString& what) {
    recent_.push_back(what);
    if (recent_.size() > 12) recent_.pop_front();
  }

  void Fail(const QString& why) {
    if (failure_.isEmpty()) failure_ = why;
  }

  QWidget* ShownPage() const { return form_.PageControl1->currentWidget(); }

  template <typename T>
  QList<T*> Visible() const {
    QList<T*> shown;
    for (T* w : ShownPage()->findChildren<T*>()) {
      if (w->isVisible()) shown.append(w);
    }
    return shown;
  }

  void Step() {
    switch (Pick(10)) {
      case 0: case 1: case 2: case 3: return PressKey();
      case 4: return ClickButton();
      case 5: return ClickSpinner();
      case 6: return ClickCell();
      case 7: return ClickTab();
      default: return TypeNumber();  // reaches the compute paths more often
    }
  }

  void PressKey() {
    struct KeyChoice {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
    };
    static const KeyChoice kKeys[] = {
        {Qt::Key_0, {}, "0"}, {Qt::Key_1, {}, "1"}, {Qt::Key_5, {}, "5"}, {Qt::Key_9, {}, "9"},
        {Qt::Key_A, {}, "a"}, {Qt::Key_E, {}, "e"}, {Qt::Key_X, {}, "x"},
        {Qt::Key_E, Qt::ShiftModifier, "E"}, {Qt::Key_Period, {}, "."}, {Qt::Key_Comma, {}, ","},
        {Qt::Key_Minus, {}, "-"}, {Qt::Key_Plus, {}, "+"}, {Qt::Key_Space, {}, " "},
        {Qt::Key_Backspace, {}, ""}, {Qt::Key_Delete, {}, ""}, {Qt::Key_Return, {}, ""},
        {Qt::Key_Enter, {}, ""}, {Qt::Key_Tab, {}, ""}, {Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {Qt::Key_Tab, Qt::ControlModifier, ""},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, ""},
        {Qt::Key_Up, {}, ""}, {Qt::Key_Down, {}, ""}, {Qt::Key_Left, {}, ""},
        {Qt::Key_Right, {}, ""}, {Qt::Key_Escape, {}, ""}, {Qt::Key_F2, {}, ""},
    };
    const KeyChoice& k = kKeys[Pick(std::size(kKeys))];
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form_;
    Note(QStringLiteral("key %1 mod %2 to %3")
             .arg(QKeySequence(k.key).toString())
             .arg(int(k.modifiers))
             .arg(target->objectName()));
    QTest::keyClick(target, k.key, k.modifiers);
  }

  void ClickButton() {
    const QList<TBitBtn*> buttons = Visible<TBitBtn>();
    if (buttons.isEmpty()) return PressKey();
    TBitBtn* button = buttons[Pick(buttons.size())];
    Note(QStringLiteral("click %1").arg(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void ClickSpinner() {
    const QList<TUpDown*> spinners = Visible<TUpDown>();
    if (spinners.isEmpty()) return PressKey();
    TUpDown* spinner = spinners[Pick(spinners.size())];
    const bool up = Pick(2) == 0;
    Note(QStringLiteral("%1 %2").arg(spinner->objectName(), up ? "up" : "down"));
    QTest::mouseClick(up ? spinner->upButton() : spinner->downButton(), Qt::LeftButton);
  }

  TStringGrid* SomeGrid(bool inputOnly) {
    QList<TStringGrid*> grids;
    for (TStringGrid* g : Visible<TStringGrid>()) {
      if (!inputOnly || g->editing()) grids.append(g);
    }
    return grids.isEmpty() ? nullptr : grids[Pick(grids.size())];
  }

  void ClickCellOf(TStringGrid* grid) {
    const int col = Pick(grid->colCount());
    const int row = Pick(grid->rowCount());
    const QRect cell = grid->cellRect(col, row);
    Note(QStringLiteral("click %1 cell %2,%3").arg(grid->objectName()).arg(col).arg(row));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  void ClickCell() {
    if (TStringGrid* grid = SomeGrid(false)) return ClickCellOf(grid);
    PressKey();
  }

  void ClickTab() {
    QTabBar* bar = form_.PageControl1->tabBar();
    const int tab = Pick(bar->count());
    Note(QStringLiteral("tab %1").arg(tab));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
  }

  QString SomeNumber() {
    const char32_t separator = DecimalSeparator();
    const QString sep = QString::fromUcs4(&separator, 1);
    switch (Pick(8)) {
      case 0: return QString::number(Pick(21) - 10);
      case 1: return QString::number(Pick(100)) + sep + QString::number(Pick(1000));
      case 2: return QStringLiteral("-") + sep + QString::number(Pick(100));
      case 3: return QString::number(Pick(9) + 1) + QStringLiteral("e") + QString::number(Pick(700) - 350);
      case 4: return QStringLiteral("1e") + QString::number(Pick(2) == 0 ? 4000 : -4000);
      case 5: return QStringLiteral("1e-320");
      case 6: return QStringLiteral("0");
      default: return QStringLiteral("  ") + QString::number(Pick(1000)) + QStringLiteral(" ");
    }
  }

  void TypeNumber() {
    TStringGrid* grid = SomeGrid(true);
    if (grid == nullptr) return PressKey();
    ClickCellOf(grid);
    if (QApplication::focusWidget() != grid) return;
    const QString text = SomeNumber();
    Note(QStringLiteral("type '%1'").arg(text));
    QTest::keyClick(grid, Qt::Key_Backspace);  // opens the editor on an empty text
    QWidget* editor = QApplication::focusWidget();
    if (editor != nullptr && editor != grid) QTest::keyClicks(editor, text);
    if (editor != nullptr) QTest::keyClick(editor, Qt::Key_Escape);
  }

  void CheckModal(QWidget* modal) {
    static const QRegularExpression kConvert(
        QStringLiteral("^'.*' is not a valid floating point value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      ++errorBoxes_;
      const QString text = box->text();
      const bool own = kConvert.match(text).hasMatch() || text == u"Floating point overflow." ||
                       text == u"Floating point division by zero." ||
                       text == u"Invalid floating point operation.";
      if (!own) Fail(QStringLiteral("error box with a foreign text: ") + text);
      if (box->textFormat() != Qt::PlainText) Fail(QStringLiteral("error box not plain text"));
      return;
    }
    ++infoDialogs_;
    const QString expected = QString::fromUtf8(kNoInverseMessage.data(),
                                                static_cast<qsizetype>(kNoInverseMessage.size()));
    bool found = false;
    for (const QLabel* label : modal->findChildren<QLabel*>()) found |= label->text() == expected;
    if (!found) Fail(QStringLiteral("a dialog without the program's message"));
  }

  void CheckOrder(const QLineEdit* box, std::initializer_list<const TStringGrid*> grids) {
    const int order = box->text().toInt();
    if (order < 2 || order > 4) Fail(QStringLiteral("order box shows ") + box->text());
    for (const TStringGrid* grid : grids) {
      if (grid->colCount() != order || grid->rowCount() != order) {
        Fail(QStringLiteral("%1 is %2 x %3 but the order is %4")
                 .arg(grid->objectName())
                 .arg(grid->colCount())
                 .arg(grid->rowCount())
                 .arg(order));
      }
    }
  }

  // A result text is one FormatNumber could have written: it reads back and
  // formats to itself.
  void CheckResults(const TStringGrid* grid) {
    for (int c = 0; c < grid->colCount(); ++c) {
      for (int r = 0; r < grid->rowCount(); ++r) {
        const std::string text = grid->cell(c, r).toStdString();
        bool ok = true;
        try {
          ok = std::string(FormatNumber(ParseNumber(text)).View()) == text;
        } catch (const Exception&) {
          ok = false;
        }
        if (!ok) Fail(QStringLiteral("%1 cell %2,%3 holds '%4'")
                          .arg(grid->objectName()).arg(c).arg(r).arg(grid->cell(c, r)));
      }
    }
  }

  void Check() {
    CheckOrder(form_.Edit2, {form_.A1, form_.A2, form_.A3});
    CheckOrder(form_.Edit3, {form_.O});
    CheckOrder(form_.Edit4, {form_.M1, form_.M2});
    CheckResults(form_.A3);
    CheckResults(form_.M2);
    if (TApplication::unguardedExceptions() != 0) Fail(QStringLiteral("an exception reached notify()"));
    if (!form_.isVisible()) Fail(QStringLiteral("the window closed"));
  }

  TForm1& form_;
  unsigned long seed_;
  std::mt19937 random_;
  unsigned long event_ = 0;
  std::deque<QString> recent_;
  QString failure_;
  int errorBoxes_ = 0;
  int infoDialogs_ = 0;
};

// Ends the run with the seed when no event has completed for a while: a hang.
void StartWatchdog(Monkey& monkey, int seconds) {
  std::thread([&monkey, seconds] {
    unsigned long last = monkey.heartbeat.load();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(seconds));
      const unsigned long now = monkey.heartbeat.load();
      if (now == last) {
        std::fprintf(stderr, "monkey: HUNG at event %lu with seed %lu\n", monkey.event(),
                     monkey.seed());
        std::_Exit(2);
      }
      last = now;
    }
  }).detach();
}

}  // namespace
}  // namespace tablor

// The offscreen platform warns on every dialog ("does not support
// propagateSizeHints()"); tens of thousands of lines would bury a failure.
void QuietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietWarnings);
  tablor::TApplication app(argc, argv);
  tablor::TApplication::setQuitOnLastWindowClosed(false);
  const unsigned long seed =
      tablor::EnvNumber("TABLOR_MONKEY_SEED", argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1);
  const unsigned long events = tablor::EnvNumber("TABLOR_MONKEY_EVENTS", 50000);
  tablor::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fprintf(stderr, "monkey: the window did not become active\n");
    return 1;
  }
  tablor::Monkey monkey(form, seed);
  tablor::StartWatchdog(monkey, 20);
  return monkey.Run(events);
}
