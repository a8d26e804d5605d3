// Block copy and paste on the cell grids, through real key events and the
// application's clipboard (the block text itself: tests/engine/BlockTextTest).
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QMimeData>

#include "support/SeparatorGuard.h"
#include "support/WindowTest.h"
#include "window/GridText.h"

namespace tablor::test {

class ClipboardTest : public FormFixture {
  Q_OBJECT

  QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

  // Selects the block from one cell to another as the mouse does.
  [[nodiscard]] bool SelectCells(TStringGrid* grid, int col0, int row0, int col1, int row1) {
    TABLOR_CHECK(ClickCell(grid, col0, row0));
    const QRect last = grid->cellRect(col1, row1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, last.center());
    return true;
  }

 private slots:
  void offscreenClipboardWorks() {
    Clipboard()->setText(QStringLiteral("a\tb"));
    QCOMPARE(Clipboard()->text(), QStringLiteral("a\tb"));
  }

  void paste_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");  // with Ctrl, or Shift for Insert
    QTest::addColumn<QString>("cells");
    const int v = Qt::Key_V;
    const int ins = Qt::Key_Insert;
    QTest::newRow("3 x 3 from a spreadsheet, comma decimals, CRLF")
        << 3 << 0 << 0 << "1,5\t-2\t3e2\r\n0,25\t5\t6\r\n7\t8\t-0,125\r\n" << v
        << "1,5 -2 3e2 / 0,25 5 6 / 7 8 -0,125";
    QTest::newRow("larger than the grid") << 2 << 0 << 0 << "1\t2\t3\n4\t5\t6\n7\t8\t9\n" << v << "1 2 / 4 5";
    QTest::newRow("from the current cell, clipped") << 3 << 1 << 1 << "a\tb\tc\nd\te\tf\ng\th\ti" << v
                                                    << "0 0 0 / 0 a b / 0 d e";
    QTest::newRow("Shift+Insert") << 2 << 1 << 0 << "7\n8" << ins << "0 7 / 0 8";
    QTest::newRow("blanks, commas, semicolons kept") << 2 << 0 << 0 << " 1,5 ; 2 \tx y\n" << v
                                                     << "_1,5_;_2_ x_y / 0 0";
    QTest::newRow("short rows leave the rest") << 3 << 0 << 0 << "1\n2\t3\t4\n" << v << "1 0 0 / 2 3 4 / 0 0 0";
    QTest::newRow("empty line empties a cell") << 2 << 0 << 0 << "1\n\n" << v << "1 0 / ~ 0";
    QTest::newRow("empty clipboard changes nothing") << 2 << 0 << 0 << "" << v << "0 0 / 0 0";
  }

  void paste() {
    QFETCH(int, order);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, cells);
    QVERIFY(ClickUp(F().UpDown1, order - 2));
    Clipboard()->setText(text);
    QVERIFY(ClickCell(F().A1, col, row));
    QVERIFY(Key(key, key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier));
    QCOMPARE(Rows(F().A1), cells);
    QCOMPARE(QApplication::focusWidget(), F().A1);  // no editor opened
    QCOMPARE(F().Edit2->text(), QString::number(order));
    QCOMPARE(Rows(F().A2), Rows(F().A3));  // both untouched zeros
  }

  // Only what fits is read: a text far beyond any grid is cut to the grid
  // and each cell to what an editor holds.
  // So also with an editor open.
  void pasteHugeText_data() {
    QTest::addColumn<bool>("editorOpen");
    QTest::newRow("grid") << false;
    QTest::newRow("editor open") << true;
  }

  void pasteHugeText() {
    QFETCH(bool, editorOpen);
    const QString longCell(1'000'000, u'9');
    Clipboard()->setText(longCell + u'\t' + longCell + QStringLiteral("\n1\n").repeated(200'000));
    QVERIFY(ClickCell(F().A1, 0, 0));
    if (editorOpen) QVERIFY(Key(Qt::Key_Return));
    QVERIFY(Key(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(QApplication::focusWidget(), F().A1);
    QCOMPARE(F().A1->cell(0, 0), QString(kMaxCellText, u'9'));
    QCOMPARE(F().A1->cell(1, 0), QString(kMaxCellText, u'9'));
    QCOMPARE(F().A1->cell(0, 1), QStringLiteral("1"));
    QCOMPARE(F().A1->rowCount(), 2);
    QCOMPARE(F().A1->colCount(), 2);
  }

  void pasteIntoResultGridDoesNothing() {
    for (int key : {int(Qt::Key_V), int(Qt::Key_Insert)}) {
      for (TStringGrid* grid : {F().A3, F().M2}) {
        QVERIFY(ShowPage(grid == F().A3 ? 0 : 2));
        Clipboard()->setText(QStringLiteral("1\t2\n3\t4"));
        QVERIFY(ClickCell(grid, 0, 0));
        QCOMPARE(QApplication::focusWidget(), grid);
        QVERIFY(Key(key, key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier));
        QCOMPARE(Rows(grid), QStringLiteral("0 0 / 0 0"));
      }
    }
  }

  // With an editor open, a block goes into the grid from the edited cell and
  // closes the editor; a text without tab or line break goes into the editor
  // at the cursor, and from there into the cell at once.
  void pasteWithEditorOpen_data() {
    QTest::addColumn<QString>("typed");  // into cell (1, 0), opening its editor
    QTest::addColumn<int>("left");       // Left presses before the paste
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");        // with Ctrl, or Shift for Insert
    QTest::addColumn<QString>("cells");
    QTest::addColumn<bool>("editorOpen");
    const int v = Qt::Key_V;
    const int ins = Qt::Key_Insert;
    QTest::newRow("block with tabs, clipped") << "5" << 0 << "7\t8\n9\t1\n" << v << "0 7 / 0 9" << false;
    QTest::newRow("column, Shift+Insert") << "5" << 0 << "7\r\n8" << ins << "0 7 / 0 8" << false;
    QTest::newRow("CR alone is a break") << "5" << 0 << "7\r8" << v << "0 7 / 0 8" << false;
    QTest::newRow("one cell with a final break") << "5" << 0 << "-2,5\n" << v << "0 -2,5 / 0 0" << false;
    QTest::newRow("lone break empties the cell") << "5" << 0 << "\n" << v << "0 ~ / 0 0" << false;
    QTest::newRow("one-cell text at the cursor") << "19" << 1 << "42" << v << "0 1429 / 0 0" << true;
    QTest::newRow("one-cell text, Shift+Insert") << "5" << 0 << " -3;x" << ins << "0 5_-3;x / 0 0" << true;
  }

  void pasteWithEditorOpen() {
    QFETCH(QString, typed);
    QFETCH(int, left);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, cells);
    QFETCH(bool, editorOpen);
    Clipboard()->setText(text);
    QVERIFY(ClickCell(F().A1, 1, 0));
    QVERIFY(Type(typed));
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(F().A1->cell(1, 0), typed);
    for (int i = 0; i < left; ++i) QVERIFY(Key(Qt::Key_Left));
    QVERIFY(Key(key, key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier));
    QCOMPARE(Rows(F().A1), cells);
    if (editorOpen) {
      QCOMPARE(QApplication::focusWidget(), editor);
      QCOMPARE(editor->text(), F().A1->cell(1, 0));
    } else {
      QCOMPARE(QApplication::focusWidget(), F().A1);
      QTRY_VERIFY(editor.isNull());
      QCOMPARE(F().A1->currentCol(), 1);
      QCOMPARE(F().A1->currentRow(), 0);
      // The grid goes on as before: typing opens a fresh editor.
      QVERIFY(Type(QStringLiteral("3")));
      QCOMPARE(F().A1->cell(1, 0), QStringLiteral("3"));
    }
    QCOMPARE(Rows(F().A2), QStringLiteral("0 0 / 0 0"));
  }

  // The editor's context menu pastes as Ctrl+V does.
  void pasteThroughEditorMenu_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<bool>("editorOpen");
    QTest::newRow("block closes the editor") << "7\t8\n9\t1\n" << "0 7 / 0 9" << false;
    QTest::newRow("one value at the cursor") << "42" << "0 542 / 0 0" << true;
  }

  void pasteThroughEditorMenu() {
    QFETCH(QString, text);
    QFETCH(QString, cells);
    QFETCH(bool, editorOpen);
    Clipboard()->setText(text);
    QVERIFY(ClickCell(F().A1, 1, 0));
    QVERIFY(Type(QStringLiteral("5")));
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    bool chosen = false;
    QTimer::singleShot(50, this, [&chosen] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) paste = action;
      }
      if (paste == nullptr) {
        menu->close();
        return;
      }
      chosen = true;
      menu->setActiveAction(paste);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), editor->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(editor, &menuKey);
    QVERIFY(chosen);
    QCOMPARE(Rows(F().A1), cells);
    if (editorOpen) {
      // The window gets its activation back from the menu's window, as a
      // window system gives it (offscreen, the menu may keep it).
      F().activateWindow();
      QTRY_COMPARE(QApplication::focusWidget(), editor.data());
    }
    else QTRY_VERIFY(editor.isNull());
  }

  // The SYLK form of a one-cell block: the value of its C record, or "-"
  // where the block has no SYLK form.
  void sylkCells_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("comma negative") << "," << "-1,5" << QByteArray("-1.5");
    QTest::newRow("comma exponent") << "," << "1,5E-20" << QByteArray("1.5E-20");
    QTest::newRow("point fraction") << "." << "0.25" << QByteArray("0.25");
    QTest::newRow("odd separator") << "?" << "-2?5e3" << QByteArray("-2.5e3");
    QTest::newRow("written as typed, blanks trimmed") << "," << "  +,5e " << QByteArray("+.5e");
    QTest::newRow("point text in a comma locale") << "," << "0.5" << QByteArray("\"0.5\"");
    QTest::newRow("comma text in a point locale") << "." << "0,5" << QByteArray("\"0,5\"");
    QTest::newRow("beyond double: text") << "," << "2,5E308" << QByteArray("\"2,5E308\"");
    QTest::newRow("zero in double: text") << "." << "1E-400" << QByteArray("\"1E-400\"");
    QTest::newRow("denormal double: number") << "." << "1E-310" << QByteArray("1E-310");
    QTest::newRow("zero") << "." << "-0" << QByteArray("-0");
    QTest::newRow("semicolons doubled") << "." << "a;b;" << QByteArray("\"a;;b;;\"");
    QTest::newRow("quotes as they are") << "." << "\"q\";\"" << QByteArray("\"\"q\";;\"\"");
    QTest::newRow("formula-like text") << "." << "=1+1" << QByteArray("\"=1+1\"");
    QTest::newRow("blanks only") << "." << "  " << QByteArray("\"  \"");
    QTest::newRow("empty") << "." << "" << QByteArray("\"\"");
    QTest::newRow("Cyrillic: no SYLK") << "," << QStringLiteral("ответ") << QByteArray("-");
    QTest::newRow("Latin-1: no SYLK") << "," << QStringLiteral("caf\u00e9") << QByteArray("-");
    QTest::newRow("control character: no SYLK") << "." << "a\x1b:" << QByteArray("-");
  }

  void sylkCells() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(QByteArray, value);
    const SeparatorGuard guard(separator.at(0).unicode());
    const QByteArray sylk = SylkCells({{text}});
    QCOMPARE(sylk, value == "-" ? QByteArray() : "ID;PTablor\r\nC;X1;Y1;K" + value + "\r\nE\r\n");
  }

  void sylkCellsOrder() {
    QCOMPARE(SylkCells({{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, {QStringLiteral("4")}}),
             QByteArray("ID;PTablor\r\nC;X1;Y1;K1\r\nC;X2;Y1;K2\r\nC;X3;Y1;K3\r\nC;X1;Y2;K4\r\nE\r\n"));
    QCOMPARE(SylkCells({}), QByteArray("ID;PTablor\r\nE\r\n"));
  }

  // Through the real keys: the copy offers exactly the text and SYLK, and the
  // SYLK bytes are the same in either locale.
  void copyOffersSylk() {
    QVERIFY(ClickUp(F().UpDown1));
    QVERIFY(Fill(F().A1, Local(QStringLiteral("-1.5 1.5E-20 0.25 / x;\"y ~ 1e"))));
    QVERIFY(Fill(F().A1, QStringLiteral("/ / 0,5 0.5 2")));  // both notations in either locale
    QVERIFY(ClickCell(F().A1, 0, 0));
    QVERIFY(Key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(Key(Qt::Key_C, Qt::ControlModifier));
    const QMimeData* data = Clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->formats(), (QStringList{QStringLiteral("text/plain"), QString::fromLatin1(kSylkMimeType)}));
    QCOMPARE(data->text(), Local(QStringLiteral("-1.5\t1.5E-20\t0.25\nx;\"y\t\t1e\n")) + QStringLiteral("0,5\t0.5\t2"));
    // "0,5" and "0.5": one of them is a number, the other a text.
    const QByteArray row3 = DecimalSeparator() == U','
                                ? "C;X1;Y3;K0.5\r\nC;X2;Y3;K\"0.5\"\r\n"
                                : "C;X1;Y3;K\"0,5\"\r\nC;X2;Y3;K0.5\r\n";
    QCOMPARE(data->data(QString::fromLatin1(kSylkMimeType)),
             "ID;PTablor\r\n"
             "C;X1;Y1;K-1.5\r\nC;X2;Y1;K1.5E-20\r\nC;X3;Y1;K0.25\r\n"
             "C;X1;Y2;K\"x;;\"y\"\r\nC;X2;Y2;K\"\"\r\nC;X3;Y2;K1e\r\n" +
                 row3 + "C;X3;Y3;K2\r\nE\r\n");
  }

  // A text no SYLK reader would read back as typed goes as text alone.
  void copyWithoutSylk() {
    Clipboard()->setText(QStringLiteral("ответ\t1"));
    QVERIFY(ClickCell(F().A1, 0, 0));
    QVERIFY(Key(Qt::Key_V, Qt::ControlModifier));
    QVERIFY(Key(Qt::Key_C, Qt::ControlModifier));
    QCOMPARE(Clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(Clipboard()->text(), QStringLiteral("ответ"));
  }

  void copy_data() {
    QTest::addColumn<int>("grid");  // 0: A1, input; 1: A3, result
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // A1 holds 1.5 -2 / 0.25 x, A2 holds 1 1 / 1 1, and A3 is their sum.
    QTest::newRow("range of an input grid") << 0 << QRect(0, 0, 2, 2) << int(Qt::Key_C) << "1.5\t-2\n0.25\tx";
    QTest::newRow("one input cell") << 0 << QRect(1, 1, 1, 1) << int(Qt::Key_C) << "x";
    QTest::newRow("column of a result grid") << 1 << QRect(0, 0, 1, 2) << int(Qt::Key_C) << "2.5\n1.25";
    QTest::newRow("one result cell, Ctrl+Insert") << 1 << QRect(1, 0, 1, 1) << int(Qt::Key_Insert) << "-1";
  }

  void copy() {
    QFETCH(int, grid);
    QFETCH(QRect, cells);
    QFETCH(int, key);
    QFETCH(QString, text);
    QVERIFY(Fill(F().A1, Local(QStringLiteral("1.5 -2 / 0.25 1"))));
    QVERIFY(Fill(F().A2, QStringLiteral("1 1 / 1 1")));
    QVERIFY(Click(F().BitBtn1));
    QVERIFY(TypeIntoCell(F().A1, 1, 1, QStringLiteral("x")));
    TStringGrid* from = grid == 0 ? F().A1 : F().A3;
    const QString before = Rows(F().A1) + u'#' + Rows(F().A3);
    if (cells.width() * cells.height() == 1) {
      QVERIFY(ClickCell(from, cells.x(), cells.y()));
    } else {
      QVERIFY(SelectCells(from, cells.left(), cells.top(), cells.right(), cells.bottom()));
    }
    Clipboard()->clear();
    QVERIFY(Key(key, Qt::ControlModifier));
    QCOMPARE(Clipboard()->text(), Local(text));
    QCOMPARE(Rows(F().A1) + u'#' + Rows(F().A3), before);
  }

  // With nothing selected, the current cell is what is copied.
  void copyCurrentCellWithoutSelection() {
    QVERIFY(TypeIntoCell(F().A1, 1, 0, QStringLiteral("5")));
    F().A1->clearSelection();
    QVERIFY(Key(Qt::Key_C, Qt::ControlModifier));
    QCOMPARE(Clipboard()->text(), QStringLiteral("5"));
  }

  // A result copied out and pasted into an input grid arrives as shown.
  void roundTripFromResultToInput() {
    QVERIFY(ClickUp(F().UpDown1, 1));
    QVERIFY(Fill(F().A1, Local(QStringLiteral("0.1 0.2 0.3 / 1e300 -4 5 / 1 2 3"))));
    QVERIFY(Fill(F().A2, Local(QStringLiteral("0.7 1 0 / 1e10 0.3 0 / 0 0 1"))));
    QVERIFY(Click(F().BitBtn3));
    const QString result = Rows(F().A3);
    QVERIFY(result.contains(DecimalSeparator() == U',' ? u',' : u'.'));
    QVERIFY(ClickCell(F().A3, 0, 0));
    QVERIFY(Key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(Key(Qt::Key_C, Qt::ControlModifier));
    QVERIFY(ClickCell(F().A1, 0, 0));
    QVERIFY(Key(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(Rows(F().A1), result);
    QCOMPARE(Rows(F().A3), result);
  }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::ClipboardTest)
#include "ClipboardTest.moc"
