// The three computing pages, driven through their grids, buttons and
// spinners: results, the error box with the cells written before the error,
// and the information dialog of a matrix without inverse.
#include "engine/Inverse.h"
#include "tests/shared/MatrixCases.h"
#include "tests/shared/PageCases.h"
#include "tests/window/WindowTest.h"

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
    QTest::newRow("1 2 / 3 4 + 5 6 / 7 8") << 2 << "+" << "1 2 / 3 4" << "5 6 / 7 8" << "6 8 / 10 12";
    QTest::newRow("1 2 / 3 4 - 5 6 / 7 8") << 2 << "-" << "1 2 / 3 4" << "5 6 / 7 8" << "-4 -4 / -4 -4";
    QTest::newRow("1 2 / 3 4 x 5 6 / 7 8") << 2 << "x" << "1 2 / 3 4" << "5 6 / 7 8" << "19 22 / 43 50";
    QTest::newRow("5 6 / 7 8 x 1 2 / 3 4") << 2 << "x" << "5 6 / 7 8" << "1 2 / 3 4" << "23 34 / 31 46";
    QTest::newRow("fractions 0.5 + 0.25") << 2 << "+" << "0.5 1 / 1 1" << "0.25 0 / 0 0" << "0.75 1 / 1 1";
    QTest::newRow("1/3 shown to 15 digits") << 2 << "x" << "1 0 / 0 1" << "0.333333333333333333 0 / 0 2"
                                            << "0.333333333333333 0 / 0 2";
    // Sums stay extended: beyond the double range without an error.
    QTest::newRow("1e4000 + 1e4000") << 2 << "+" << "1e4000 0 / 0 0" << "1e4000 0 / 0 0" << "2E4000 0 / 0 0";
    QTest::newRow("order 3 product") << 3 << "x" << "1 2 3 / 4 5 6 / 7 8 9" << "1 0 0 / 0 1 0 / 0 0 2"
                                     << "1 2 6 / 4 5 12 / 7 8 18";
    QTest::newRow("order 4 difference") << 4 << "-" << "1 1 1 1 / 1 1 1 1 / 1 1 1 1 / 1 1 1 1"
                                        << "0 1 2 3 / 0 1 2 3 / 0 1 2 3 / 0 1 2 3"
                                        << "1 0 -1 -2 / 1 0 -1 -2 / 1 0 -1 -2 / 1 0 -1 -2";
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

  void arithmeticErrors_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("result");  // A3 after the error; it held 9s before
    // Sum and difference walk column by column, the A1 cell first.
    QTest::newRow("abc in A2 at column 1 row 0") << "+" << "1 2 / 3 4" << "5 abc / 7 8"
                                                  << "'abc' is not a valid floating point value."
                                                  << "6 9 / 10 9";
    QTest::newRow("empty A1 cell") << "-" << "~ 2 / 3 4" << "5 6 / 7 8"
                                   << "'' is not a valid floating point value." << "9 9 / 9 9";
    QTest::newRow("A1 before A2 at one position") << "+" << "1 p / 3 4" << "5 q / 7 8"
                                                  << "'p' is not a valid floating point value."
                                                  << "6 9 / 10 9";
    // The product reads row r, column c, index k; the first bad read decides.
    QTest::newRow("product fails in row 1") << "x" << "1 2 / 3 x" << "1 0 / 0 1"
                                            << "'x' is not a valid floating point value." << "1 2 / 9 9";
    QTest::newRow("product reads A1 before A2") << "x" << "1 a / 3 4" << "1 b / 0 1"
                                                << "'a' is not a valid floating point value." << "9 9 / 9 9";
    QTest::newRow("sum beyond the extended range") << "+" << "1 1e4932 / 1 1" << "1 1e4932 / 1 1"
                                                   << "Floating point overflow." << "2 9 / 2 9";
    QTest::newRow("product running sum beyond double") << "x" << "1e200 0 / 0 1" << "1e200 0 / 0 1"
                                                       << "Floating point overflow." << "9 9 / 9 9";
    QTest::newRow("markup stays plain text") << "+" << "<img_src=probe> 0 / 0 0" << "0 0 / 0 0"
                                             << "'<img src=probe>' is not a valid floating point value."
                                             << "9 9 / 9 9";
    QTest::newRow("blanks quoted unchanged") << "+" << "1_2 0 / 0 0" << "0 0 / 0 0"
                                             << "'1 2' is not a valid floating point value." << "9 9 / 9 9";
  }

  void arithmeticErrors() {
    QFETCH(QString, op);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, message);
    QFETCH(QString, result);
    // Cells of A3 that the failing handler does not reach keep these.
    QVERIFY(Fill(F().A1, QStringLiteral("4 4 / 4 4")));
    QVERIFY(Fill(F().A2, QStringLiteral("5 5 / 5 5")));
    QVERIFY(Click(F().BitBtn1));
    QCOMPARE(Rows(F().A3), QStringLiteral("9 9 / 9 9"));

    QVERIFY(Fill(F().A1, Local(left)));
    QVERIFY(Fill(F().A2, Local(right)));
    watcher.Expect();
    QVERIFY(Click(Operation(op)));
    QVERIFY(VerifyErrorBox(OnlyBox(), message));
    QCOMPARE(Rows(F().A3), result);

    // The program goes on: corrected cells compute normally.
    QVERIFY(Fill(F().A1, QStringLiteral("1 1 / 1 1")));
    QVERIFY(Fill(F().A2, QStringLiteral("1 1 / 1 1")));
    QVERIFY(Click(F().BitBtn1));
    QCOMPARE(Rows(F().A3), QStringLiteral("2 2 / 2 2"));
    QCOMPARE(watcher.shown.size(), 1);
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

  void determinantErrors_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty cell in the first column") << "1 2 / ~ 4" << "'' is not a valid floating point value.";
    // Column by column: cell (0, 1) is read before cell (1, 0).
    QTest::newRow("two bad cells") << "1 y / x 4" << "'x' is not a valid floating point value.";
    QTest::newRow("determinant beyond double") << "1e200 0 / 0 1e200" << "Floating point overflow.";
    QTest::newRow("cell beyond double") << "1e400 0 / 0 1" << "Floating point overflow.";
  }

  void determinantErrors() {
    QFETCH(QString, rows);
    QFETCH(QString, message);
    QVERIFY(ShowPage(1));
    QVERIFY(Fill(F().O, Local(rows)));
    watcher.Expect();
    QVERIFY(Click(F().BitBtn4));
    QVERIFY(VerifyErrorBox(OnlyBox(), message));
    QCOMPARE(F().Edit1->text(), QStringLiteral("Ответ"));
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
        for (int r = 0; r < n; ++r) result->setCell(c, r, Local(QStringLiteral(".")));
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
  }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::PagesTest)
#include "PagesTest.moc"
