// What the window tests share: a fixture that opens a fresh calculator
// window for each test under a watcher that reads and closes every modal box
// (ModalWatcher.h), and helpers that drive it the way a user does, with mouse
// and keys.
#pragma once

#include <QApplication>
#include <QtTest>
#include <memory>

#include "engine/DecimalSeparator.h"
#include "support/ModalWatcher.h"
#include "shared/GridNotation.h"
#include "window/Application.h"
#include "window/Unit1.h"

// A check inside a fixture helper: on failure it is reported like QVERIFY
// and the helper returns false.
#define TABLOR_CHECK(condition)                                                  \
  do {                                                                           \
    if (!QTest::qVerify(static_cast<bool>(condition), #condition, "", __FILE__, \
                        __LINE__)) {                                             \
      return false;                                                              \
    }                                                                            \
  } while (false)

// The same for a comparison, reported like QCOMPARE with both values.
#define TABLOR_CHECK_EQ(actual, expected)                                        \
  do {                                                                           \
    if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__,         \
                         __LINE__)) {                                            \
      return false;                                                              \
    }                                                                            \
  } while (false)

namespace tablor::test {

// The number text in the notation of the running locale: tests write "." and
// the comma locale turns it into ",".
inline QString Local(QString text) {
  const char32_t separator = DecimalSeparator();
  return text.replace(u'.', QString::fromUcs4(&separator, 1));
}

// A grid in the tests' notation (GridNotation.h): "1 2 / ~ _3".
inline QString Rows(const TStringGrid* grid) {
  std::vector<std::vector<std::string>> rows(grid->rowCount());
  for (int r = 0; r < grid->rowCount(); ++r) {
    for (int c = 0; c < grid->colCount(); ++c) rows[r].push_back(grid->cell(c, r).toStdString());
  }
  return QString::fromStdString(Grid(std::move(rows)).Rows());
}

class FormFixture : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<TForm1> form;
  ModalWatcher watcher;
  int expectedUnguarded = 0;

  TForm1& F() { return *form; }

  // The helpers return false once a check inside them has failed, and every
  // caller wraps them in QVERIFY, so a failing helper ends its test there.
  [[nodiscard]] bool Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    TABLOR_CHECK(focus != nullptr);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    return true;
  }

  // Each character to whichever control has the focus at that moment, as the
  // keyboard would deliver it.
  [[nodiscard]] bool Type(const QString& text) {
    for (const QChar ch : text) {
      QWidget* focus = QApplication::focusWidget();
      TABLOR_CHECK(focus != nullptr);
      QTest::keyClicks(focus, QString(ch));
    }
    return true;
  }

  // A box that the click opened gives the activation back to the window
  // when it closes, through the window system's queue.
  [[nodiscard]] bool Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    if (form != nullptr && form->isVisible() && !form->isActiveWindow()) {
      TABLOR_CHECK(QTest::qWaitForWindowActive(form.get()));
    }
    return true;
  }

  [[nodiscard]] bool ClickCell(TStringGrid* grid, int col, int row) {
    TABLOR_CHECK(col < grid->colCount() && row < grid->rowCount());
    const QRect cell = grid->cellRect(col, row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    return true;
  }

  // Replaces the cell's text by typing: a key opens the editor over the whole
  // text, Backspace empties it.
  [[nodiscard]] bool TypeIntoCell(TStringGrid* grid, int col, int row, const QString& text) {
    TABLOR_CHECK(ClickCell(grid, col, row));
    TABLOR_CHECK(QApplication::focusWidget() == grid);
    TABLOR_CHECK(text.isEmpty() ? Key(Qt::Key_Backspace) : Type(text));
    return Key(Qt::Key_Escape);  // close the editor; the text is already stored
  }

  // Types a grid written in the tests' notation (GridNotation.h), row 0 first.
  [[nodiscard]] bool Fill(TStringGrid* grid, const QString& rows) {
    const QStringList lines = rows.split(u'/');
    for (int r = 0; r < lines.size(); ++r) {
      const QStringList cells = lines[r].split(u' ', Qt::SkipEmptyParts);
      for (int c = 0; c < cells.size(); ++c) {
        TABLOR_CHECK(TypeIntoCell(grid, c, r, QString::fromStdString(Grid::CellText(cells[c].toStdString()))));
      }
    }
    return true;
  }

  [[nodiscard]] bool ShowPage(int index) {
    TABLOR_CHECK(Click(F().PageControl1));  // nothing focused yet on some pages
    QTest::mouseClick(F().PageControl1->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      F().PageControl1->tabBar()->tabRect(index).center());
    TABLOR_CHECK(F().PageControl1->currentIndex() == index);
    return true;
  }

  [[nodiscard]] bool ClickUp(TUpDown* spinner, int times = 1) {
    for (int i = 0; i < times; ++i) TABLOR_CHECK(Click(spinner->upButton()));
    return true;
  }
  [[nodiscard]] bool ClickDown(TUpDown* spinner, int times = 1) {
    for (int i = 0; i < times; ++i) TABLOR_CHECK(Click(spinner->downButton()));
    return true;
  }

 private slots:
  void init() {
    watcher.shown.clear();
    watcher.unexpected.clear();
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void cleanup() {
    form.reset();
    QCOMPARE(watcher.unexpected.size(), 0);
    QCOMPARE(TApplication::unguardedExceptions(), expectedUnguarded);
  }
};

}  // namespace tablor::test

// Every window test runs under the real application object, which holds the
// dispatch boundary and the application title.
#define TABLOR_WINDOW_TEST_MAIN(TestClass)            \
  int main(int argc, char** argv) {                   \
    tablor::TApplication app(argc, argv);             \
    tablor::TApplication::setQuitOnLastWindowClosed(false); \
    TestClass test;                                   \
    return QTest::qExec(&test, argc, argv);           \
  }
