// The error box and the information dialog: the title rule, the closing
// point, the dispatch boundary and its backstop, the entry guard, and the
// dialog's layout.
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "engine/Errors.h"
#include "engine/Inverse.h"
#include "shared/ErrorBoxCases.h"
#include "support/WindowTest.h"
#include "window/Display.h"
#include "window/InfoDialog.h"

namespace tablor::test {

class DisplayTest : public FormFixture {
  Q_OBJECT

 private slots:
  void title_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("/usr/bin/tablor") << "/usr/bin/tablor" << "tablor";
    QTest::newRow("CALC.V2.EXE") << "CALC.V2.EXE" << "Calc";
    QTest::newRow("cut at the first point") << "/opt/My.Calc.bin" << "My";
    QTest::newRow("first character keeps its case") << "mYCalc" << "mycalc";
    QTest::newRow("cyrillic") << "/tmp/МАТРИЦА.x" << "Матрица";
    QTest::newRow("starts with a point") << "/tmp/.hidden" << "";
  }

  void title() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TitleFromExecutable(path), title);
  }

  void closingPoint_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    for (const ErrorBoxCase& row : kErrorBoxCases) {
      QTest::newRow(row.why) << QString::fromUtf8(row.message) << QString::fromUtf8(row.text);
    }
  }

  // An error raised inside a handler, shown by the dispatch boundary.
  void closingPoint() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    watcher.Expect();
    Dispatch([&] { throw Exception(message.toStdString()); });
    QCOMPARE(watcher.shown.size(), 1);
    const ShownModal& box = watcher.shown.front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, TApplication::title());
    QCOMPARE(box.title, QStringLiteral("tablor_display_test"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
  }

  void dispatchBoundary() {
    // Not an Exception: a box with no text.
    watcher.Expect();
    Dispatch([] { throw 42; });
    watcher.Expect();
    Dispatch([] { throw std::runtime_error("not ours"); });
    QCOMPARE(watcher.shown.size(), 2);
    QCOMPARE(watcher.shown[0].text, QString());
    QCOMPARE(watcher.shown[1].text, QString());
    QCOMPARE(watcher.shown[1].icon, QMessageBox::Critical);

    // EAbort is silent.
    Dispatch([] { throw EAbort(); });
    QTest::qWait(30);
    QCOMPARE(watcher.shown.size(), 2);

    watcher.Expect();
    Dispatch([] { throw EOverflow(); });
    QCOMPARE(watcher.shown.back().text, QStringLiteral("Floating point overflow."));
  }

  void backstopCountsUnguardedExceptions() {
    const int before = TApplication::unguardedExceptions();
    watcher.Expect();
    QTimer::singleShot(0, [] { throw EZeroDivide(); });
    QTRY_COMPARE(TApplication::unguardedExceptions(), before + 1);
    QTRY_COMPARE(watcher.shown.size(), 1);
    QCOMPARE(watcher.shown.front().text, QStringLiteral("Floating point division by zero."));
    expectedUnguarded = before + 1;
  }

  void entryGuard() {
    auto& app = *static_cast<TApplication*>(qApp);
    QCOMPARE(app.runGuarded([] {}), 0);
    watcher.Expect();
    QCOMPARE(app.runGuarded([] { throw EConvertError("the form could not be loaded"); }), 1);
    watcher.Expect();
    QCOMPARE(app.runGuarded([] { throw 7; }), 1);
    QCOMPARE(watcher.shown.size(), 2);
    QCOMPARE(watcher.shown[0].text, QStringLiteral("the form could not be loaded."));
    QCOMPARE(watcher.shown[1].text, QString());
    QCOMPARE(watcher.shown[1].title, TApplication::title());
  }

  void infoDialogLayout_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "Hi";
    QTest::newRow("the singular message") << QString::fromUtf8(kNoInverseMessage.data(), kNoInverseMessage.size());
    QTest::newRow("very long") << QString(QStringLiteral("слово ")).repeated(200);
  }

  void infoDialogLayout() {
    QFETCH(QString, text);
    InfoDialog dialog(text);
    const QRect desk = dialog.screen()->geometry();
    QCOMPARE(dialog.windowTitle(), TApplication::title());
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.label()->textFormat(), Qt::PlainText);
    QVERIFY(dialog.label()->wordWrap());
    QCOMPARE(dialog.button()->text(), QStringLiteral("OK"));
    QVERIFY(dialog.button()->isDefault());
    // Centred on the screen, the button centred under the text.
    QVERIFY(qAbs(dialog.geometry().center().x() - desk.center().x()) <= 1);
    QVERIFY(qAbs(dialog.geometry().center().y() - desk.center().y()) <= 1);
    QVERIFY(qAbs(dialog.button()->geometry().center().x() - dialog.width() / 2) <= 1);
    QVERIFY(dialog.button()->geometry().top() > dialog.label()->geometry().bottom());
    // Wraps at half the screen's width; never narrower than the button and
    // its margins.
    QVERIFY(dialog.label()->width() <= desk.width() / 2);
    QVERIFY(dialog.width() > dialog.button()->width() + dialog.label()->x());
    const QFontMetrics metrics(dialog.font());
    if (text.size() > 1000) QVERIFY(dialog.label()->height() > 5 * metrics.height());
    if (text.size() < 10) QCOMPARE(dialog.width(), dialog.button()->width() + 2 * dialog.label()->x());
  }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::DisplayTest)
#include "DisplayTest.moc"
