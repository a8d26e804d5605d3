// The three computing pages, driven through their grids, buttons and
// spinners: results, the error box with the cells written before the error,
// and the information dialog of a matrix without inverse.
#include "engine/Inverse.h"
#include "shared/MatrixCases.h"
#include "shared/PageCases.h"
#include "shared/GridNotation.h"
#include "shared/WindowCases.h"
#include "support/WindowTest.h"

namespace tablor::test {

class PagesTest : public FormFixture {
  Q_OBJECT

  TBitBtn* Operation(const QString& op) {
    if (op == u"+") return F().BitBtn1;
    if (op == u"-") return F().BitBtn2;
    return F().BitBtn3;
  }

  // The box that the last click showed, which must be the only one.
  ShownModal OnlyBox() {
    if (watcher.shown.size() != 1) {
      qWarning("expected one box, saw %d", int(watcher.shown.size()));
      return {};
    }
    return watcher.shown.front();
  }

  // An n by n grid with `d` on the diagonal and zeros elsewhere.
  static QString Diagonal(int n, const QString& d) {
    QStringList rows;
    for (int r = 0; r < n; ++r) {
      QStringList cells;
      for (int c = 0; c < n; ++c) cells.append(c == r ? d : QStringLiteral("0"));
      rows.append(cells.join(u' '));
    }
    return rows.join(QStringLiteral(" / "));
  }

  [[nodiscard]] bool VerifyErrorBox(const ShownModal& box, const QString& text) {
    TABLOR_CHECK_EQ(box.title, TApplication::title());
    TABLOR_CHECK_EQ(box.text, text);
    TABLOR_CHECK_EQ(box.icon, QMessageBox::Critical);
    TABLOR_CHECK_EQ(box.format, Qt::PlainText);
    TABLOR_CHECK_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    return true;
  }

 private slots:
  void arithmetic_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("result");
    for (const ArithmeticCase& row : kArithmeticCases) {
      QTest::newRow(row.why) << row.order << QString(QChar(row.op)) << row.left << row.right << row.result;
    }
  }

  void arithmetic() {
    QFETCH(int, order);
    QFETCH(QString, op);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, result);
    QVERIFY(ClickUp(F().UpDown1, order - 2));
    QVERIFY(Fill(F().A1, Local(left)));
    QVERIFY(Fill(F().A2, Local(right)));
    QVERIFY(Click(Operation(op)));
    QCOMPARE(Rows(F().A3), Local(result));
    QCOMPARE(watcher.shown.size(), 0);
  }

  void otherSeparatorRejected() {
    const QString other = DecimalSeparator() == U',' ? QStringLiteral("0.5") : QStringLiteral("0,5");
    QVERIFY(TypeIntoCell(F().O, 0, 0, other));
    QVERIFY(ShowPage(1));
    watcher.Expect();
    QVERIFY(Click(F().BitBtn4));
    QVERIFY(VerifyErrorBox(OnlyBox(), u'\'' + other + QStringLiteral("' is not a valid floating point value.")));
  }

  // Through the real cells and the answer box; the rows the engine tests run too.
  void determinant_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("answer");
    for (const DeterminantCase& row : kDeterminantCases) {
      QTest::newRow(row.why) << OrderOf(row.rows) << row.rows << row.shown;
    }
  }

  void determinant() {
    QFETCH(int, order);
    QFETCH(QString, rows);
    QFETCH(QString, answer);
    QVERIFY(ShowPage(1));
    QVERIFY(ClickUp(F().UpDown2, order - 2));
    QVERIFY(Fill(F().O, Local(rows)));
    QVERIFY(Click(F().BitBtn4));
    QCOMPARE(F().Edit1->text(), Local(answer));
    QCOMPARE(watcher.shown.size(), 0);
  }

  // The rows the engine tests run too, and the identity, which only shows
  // here that every cell of the result grid is written.
  void inverse_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("inverse");
    for (const InverseCase& row : kInverseCases) {
      if (row.shown != nullptr) QTest::newRow(row.rows) << OrderOf(row.rows) << row.rows << row.shown;
    }
    QTest::newRow("identity 3") << 3 << "1 0 0 / 0 1 0 / 0 0 1" << "1 0 0 / 0 1 0 / 0 0 1";
  }

  void inverse() {
    QFETCH(int, order);
    QFETCH(QString, rows);
    QFETCH(QString, inverse);
    QVERIFY(ShowPage(2));
    QVERIFY(ClickUp(F().UpDown3, order - 2));
    QVERIFY(Fill(F().M1, Local(rows)));
    QVERIFY(Click(F().BitBtn5));
    QCOMPARE(Rows(F().M2), Local(inverse));
    QCOMPARE(watcher.shown.size(), 0);
  }

  // The engine's singular rows closed with Enter; the ways of closing the
  // dialog only the window has.
  void singularInverse_data() {
    QTest::addColumn<int>("closeWith");
    QTest::addColumn<QString>("rows");
    for (const InverseCase& row : kInverseCases) {
      if (row.shown == nullptr) QTest::newRow(row.rows) << int(Qt::Key_Return) << row.rows;
    }
    QTest::newRow("1 2 / 2 4, Esc") << int(Qt::Key_Escape) << "1 2 / 2 4";
    QTest::newRow("1 2 / 2 4, close box") << kCloseBox << "1 2 / 2 4";
  }

  void singularInverse() {
    QFETCH(int, closeWith);
    QFETCH(QString, rows);
    const int order = OrderOf(qPrintable(rows));
    QVERIFY(ShowPage(2));
    QVERIFY(ClickUp(F().UpDown3, order - 2));
    // An inverse first, so that the zeros afterwards are written, not left.
    QVERIFY(Fill(F().M1, Diagonal(order, QStringLiteral("2"))));
    QVERIFY(Click(F().BitBtn5));
    QCOMPARE(Rows(F().M2), Local(Diagonal(order, QStringLiteral("0.5"))));

    QVERIFY(Fill(F().M1, Local(rows)));
    watcher.Expect(closeWith);
    QVERIFY(Click(F().BitBtn5));
    const ShownModal dialog = OnlyBox();
    QCOMPARE(dialog.title, TApplication::title());
    QCOMPARE(dialog.text, QString::fromUtf8(kNoInverseMessage.data(), kNoInverseMessage.size()));
    QCOMPARE(dialog.format, Qt::PlainText);
    QVERIFY(!dialog.anyPixmap);
    QCOMPARE(dialog.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(Rows(F().M2), Diagonal(order, QStringLiteral("0")));
  }

  void inverseOverflow() {
    QVERIFY(ShowPage(2));
    QVERIFY(Fill(F().M1, QStringLiteral("4 7 / 2 6")));
    QVERIFY(Click(F().BitBtn5));
    QVERIFY(Fill(F().M1, QStringLiteral("1e200 0 / 0 1e200")));
    watcher.Expect();
    QVERIFY(Click(F().BitBtn5));
    QVERIFY(VerifyErrorBox(OnlyBox(), QStringLiteral("Floating point overflow.")));
    QCOMPARE(Rows(F().M2), Local(QStringLiteral("0.6 -0.7 / -0.2 0.4")));
  }

  void errorBoxCaptionIsTheExecutableTitle() {
    QVERIFY(Fill(F().A1, QStringLiteral("z 0 / 0 0")));
    watcher.Expect();
    QVERIFY(Click(F().BitBtn1));
    QCOMPARE(OnlyBox().title, QStringLiteral("tablor_pages_test"));
    QVERIFY(F().windowTitle() != OnlyBox().title);
  }

  // The page cases the engine tests run too, typed into the real page: the
  // result cells written before an error, the answer box, the error box.
  // The order box's odd texts cannot be typed; they are set, after the
  // spinner has sized the grids.
  void sharedPageCases_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kPageCases)); ++i) {
      const PageCase& row = kPageCases[i];
      QTest::newRow(qPrintable(QStringLiteral("%1 '%2' %3 | %4").arg(row.action, row.order, row.a, row.b))) << i;
    }
  }

  void sharedPageCases() {
    QFETCH(int, index);
    const PageCase& row = kPageCases[index];
    const QString action = QString::fromUtf8(row.action);
    const int page = action == u"determinant" ? 1 : action == u"inverse" ? 2 : 0;
    TUpDown* const spinner = page == 0 ? F().UpDown1 : page == 1 ? F().UpDown2 : F().UpDown3;
    TEdit* const order = page == 0 ? F().Edit2 : page == 1 ? F().Edit3 : F().Edit4;
    TStringGrid* const input = page == 0 ? F().A1 : page == 1 ? F().O : F().M1;
    TStringGrid* const result = page == 0 ? F().A3 : page == 2 ? F().M2 : nullptr;
    TBitBtn* const button = page == 1 ? F().BitBtn4 : page == 2 ? F().BitBtn5
                            : action == u"add" ? F().BitBtn1 : action == u"subtract" ? F().BitBtn2 : F().BitBtn3;
    const int n = OrderOf(row.a);
    QVERIFY(ShowPage(page));
    QVERIFY(ClickUp(spinner, n - 2));
    order->setText(QString::fromUtf8(row.order));
    QVERIFY(Fill(input, Local(row.a)));
    if (page == 0) QVERIFY(Fill(F().A2, Local(row.b)));
    // Marks in the result grid show which cells the handler wrote.
    if (result != nullptr) {
      for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) result->setCell(c, r, QString::fromUtf8(kUnwritten));
      }
    }
    if (*row.error != '\0') watcher.Expect();
    QVERIFY(Click(button));
    if (*row.error != '\0') {
      QVERIFY(VerifyErrorBox(OnlyBox(), QString::fromUtf8(row.error)));
    } else {
      QCOMPARE(watcher.shown.size(), 0);
    }
    if (result != nullptr) QCOMPARE(Rows(result), Local(row.result));
    if (page == 1) QCOMPARE(F().Edit1->text(), row.answer != nullptr ? Local(row.answer) : QStringLiteral("Ответ"));
    if (*row.error == '\0') return;

    // The window goes on: corrected cells compute without a box.
    order->setText(QString::number(n));
    QVERIFY(Fill(input, Diagonal(n, QStringLiteral("1"))));
    if (page == 0) QVERIFY(Fill(F().A2, Diagonal(n, QStringLiteral("1"))));
    QVERIFY(Click(button));
    QCOMPARE(watcher.shown.size(), 1);
    const QString diagonal = action == u"add" ? QStringLiteral("2") : action == u"subtract" ? QStringLiteral("0")
                                                                                            : QStringLiteral("1");
    if (result != nullptr) QCOMPARE(Rows(result), Diagonal(n, diagonal));
    if (page == 1) QCOMPARE(F().Edit1->text(), QStringLiteral("1"));
  }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::PagesTest)
#include "PagesTest.moc"
