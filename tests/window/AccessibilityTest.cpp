// What assistive tools are told: the grids as tables whose current cell
// holds the focus, the boxes' text runs, the order boxes as spin buttons, the
// pages, the whole-text tip, and the announcements after a compute or a
// change of order. Events themselves need the accessibility bus, which the
// offscreen platform lacks: what Orca makes of them is the screen-reader
// test's part.
#include <QAccessible>

#include "support/WindowTest.h"
#include "window/WholeTextTip.h"

namespace tablor::test {

class AccessibilityTest : public FormFixture {
  Q_OBJECT

  static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

  // The text of the last announcement: the notification's name.
  QString Announced() {
    auto* holder = F().findChild<QObject*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (holder == nullptr) return {};
    QAccessibleInterface* iface = Of(holder);
    return iface != nullptr && iface->role() == QAccessible::Notification ? iface->text(QAccessible::Name)
                                                                          : QStringLiteral("not a notification");
  }

 private slots:
  void gridIsATableOfCells() {
    QAccessibleInterface* grid = Of(F().A3);
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 2);
    F().A3->setCell(0, 1, QStringLiteral("7"));
    QAccessibleInterface* cell = table->cellAt(1, 0);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("7"));
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("строка 2, столбец 1, только для чтения"));
    // The place is told once, by the description: a cell names no header
    // for a screen reader to speak before it.
    QVERIFY(cell->tableCellInterface()->rowHeaderCells().isEmpty());
    QVERIFY(cell->tableCellInterface()->columnHeaderCells().isEmpty());
    // The hidden headers stay the grid's children, named as it labels them.
    QCOMPARE(grid->child(1)->role(), QAccessible::ColumnHeader);
    QCOMPARE(grid->child(1)->text(QAccessible::Name), QStringLiteral("Столбец 1"));
    QCOMPARE(grid->child(2 * 3)->role(), QAccessible::RowHeader);
    QCOMPARE(grid->child(2 * 3)->text(QAccessible::Name), QStringLiteral("Строка 2"));
    // Every child is found again at its own index, with one identity.
    for (int i = 0; i < grid->childCount(); ++i) {
      QAccessibleInterface* child = grid->child(i);
      if (child == nullptr) continue;
      QCOMPARE(grid->indexOfChild(child), i);
      QCOMPARE(child->parent(), grid);
    }
    QCOMPARE(table->cellAt(1, 0), cell);
    QVERIFY(cell->state().readOnly);
    QVERIFY(table->cellAt(0, 0) != nullptr && Of(F().A1)->tableInterface()->cellAt(0, 0)->state().editable);
    // A change of size drops the old cells; the new ones answer.
    QVERIFY(ClickUp(F().UpDown1));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Description), QStringLiteral("строка 3, столбец 3, только для чтения"));
    QCOMPARE(Of(F().A1)->tableInterface()->cellAt(2, 0)->text(QAccessible::Description),
             QStringLiteral("строка 3, столбец 1"));
    QCOMPARE(table->cellAt(3, 0), nullptr);
  }

  void currentCellHoldsTheFocus() {
    QAccessibleInterface* grid = Of(F().A1);
    QAccessibleActionInterface* actions = grid->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    F().BitBtn1->setFocus();  // the window starts with the focus on A1
    QTRY_VERIFY(!F().A1->hasFocus());
    QCOMPARE(grid->focusChild(), nullptr);
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(QApplication::focusWidget(), F().A1);
    QCOMPARE(grid->focusChild(), grid->tableInterface()->cellAt(0, 0));
    QVERIFY(grid->focusChild()->state().focused);
    QVERIFY(Type(QStringLiteral("5")));
    QCOMPARE(Announced(), QStringLiteral("Первая матрица, строка 1, столбец 1"));
    QVERIFY(Key(Qt::Key_Escape));
    QVERIFY(Key(Qt::Key_Down));
    QCOMPARE(grid->focusChild(), grid->tableInterface()->cellAt(1, 0));
  }

  // A page's grids are tables on the bus from the start, though their view
  // takes its cells only when the page is first shown: whatever a reader asks
  // first about a grid of a hidden page is answered as on a shown one.
  void gridOfAHiddenPage_data() {
    QTest::addColumn<QString>("first");
    QTest::newRow("selection") << "selection";
    QTest::newRow("state") << "state";
    QTest::newRow("place") << "place";
    QTest::newRow("cell at a point") << "point";
    QTest::newRow("focus") << "focus";
  }

  void gridOfAHiddenPage() {
    QFETCH(QString, first);
    QAccessibleInterface* grid = Of(F().O);
    QAccessibleTableInterface* table = grid->tableInterface();
    QAccessibleInterface* cell = table->cellAt(1, 1);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("0"));
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("строка 2, столбец 2"));
    // Cell (1, 1) starts after one 36-pixel cell and its grid line.
    const QPoint inside = F().O->viewport()->mapToGlobal(QPoint(37 + 18, 37 + 18));
    QRect place;
    if (first == u"selection") {
      QCOMPARE(table->selectedCellCount(), 0);
      QVERIFY(table->selectedCells().isEmpty());
      QVERIFY(!table->isRowSelected(1) && !table->isColumnSelected(1));
      QVERIFY(!cell->tableCellInterface()->isSelected());
    } else if (first == u"state") {
      QVERIFY(cell->state().invisible);
      QVERIFY(!cell->state().focused && !cell->state().active && cell->state().editable);
      QVERIFY(table->cellAt(0, 0)->state().active);  // the current cell
    } else if (first == u"place") {
      place = cell->rect();
      QCOMPARE(place.size(), QSize(36, 36));
      QVERIFY(place.contains(inside));
    } else if (first == u"point") {
      QCOMPARE(grid->childAt(inside.x(), inside.y()), cell);
    } else {
      grid->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
      QCOMPARE(QApplication::focusWidget(), F().O);
      QCOMPARE(grid->focusChild(), table->cellAt(0, 0));
      QVERIFY(Type(QStringLiteral("5")));
      QVERIFY(Key(Qt::Key_Escape));
      QCOMPARE(Rows(F().O), QStringLiteral("5 0 / 0 0"));
    }
    // Shown, the grid is the same table, its cells where they were said to be.
    QVERIFY(ShowPage(1));
    QCOMPARE(Of(F().O), grid);
    QCOMPARE(table->cellAt(1, 1), cell);
    QVERIFY(!cell->state().invisible);
    if (!place.isNull()) QCOMPARE(cell->rect(), place);
    QCOMPARE(grid->childAt(inside.x(), inside.y()), cell);
    QVERIFY(ClickCell(F().O, 1, 1));
    QCOMPARE(table->selectedCellCount(), 1);
    QVERIFY(cell->state().focused && cell->state().selected);
  }

  void boxesReportOneTextRun() {
    for (QLineEdit* box : {F().Edit1, F().Edit2}) {
      box->setText(QStringLiteral("10"));
      QAccessibleTextInterface* text = Of(box)->textInterface();
      QVERIFY(text != nullptr);
      QCOMPARE(text->characterCount(), 2);
      for (int offset : {0, 1, 2}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
      }
      QCOMPARE(text->text(0, 2), QStringLiteral("10"));
    }
    QCOMPARE(Of(F().Edit1)->role(), QAccessible::EditableText);
    QVERIFY(!Of(F().Edit1)->state().readOnly);
  }

  void orderBoxIsASpinButton() {
    QAccessibleInterface* box = Of(F().Edit4);
    QCOMPARE(box->role(), QAccessible::SpinBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Порядок обратной матрицы"));
    QVERIFY(!box->state().readOnly);
    QAccessibleValueInterface* value = box->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->minimumValue().toInt(), 2);
    QCOMPARE(value->maximumValue().toInt(), 4);
    QVERIFY(ShowPage(2));
    QVERIFY(ClickUp(F().UpDown3));
    QCOMPARE(value->currentValue().toInt(), 3);
    QCOMPARE(Announced(), QStringLiteral("Матрица для обращения: 3 на 3, нули"));
  }

  void computeIsAnnounced_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("cells");  // typed into the page's first grid
    QTest::addColumn<QString>("heard");
    QTest::newRow("determinant") << 1 << "7 5 / 6 8" << "Определитель: 26";
    QTest::newRow("inverse") << 2 << "2 0 / 0 4" << Local("Обратная матрица, строка 1, столбец 1: 0.5");
    QTest::newRow("sum") << 0 << "1 2 / 3 4" << "Результат, строка 1, столбец 1: 1";
  }

  void computeIsAnnounced() {
    QFETCH(int, page);
    QFETCH(QString, cells);
    QFETCH(QString, heard);
    QVERIFY(ShowPage(page));
    QVERIFY(Fill(page == 0 ? F().A1 : page == 1 ? F().O : F().M1, cells));
    QVERIFY(Click(page == 0 ? F().BitBtn1 : page == 1 ? F().BitBtn4 : F().BitBtn5));
    QCOMPARE(Announced(), heard);
  }

  void pagesAreNamedPanels() {
    QAccessibleInterface* page = Of(F().TabSheet2);
    QCOMPARE(page->role(), QAccessible::Pane);
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Вычисление определителя"));
    QAccessibleInterface* stack = page->parent();
    QCOMPARE(stack->role(), QAccessible::Client);
    QVERIFY(stack->text(QAccessible::Name).isEmpty());
  }

  // The tip of a cut cell is a tool tip that says the whole text.
  void tipIsAToolTipWithItsText() {
    const QString whole = QStringLiteral("123456789012345");
    QVERIFY(TypeIntoCell(F().A1, 1, 0, whole));
    QVERIFY(ClickCell(F().A1, 0, 0));
    QVERIFY(Key(Qt::Key_Right));
    QTRY_VERIFY(WholeTextTip::Shown() != nullptr);
    QAccessibleInterface* tip = Of(WholeTextTip::Shown());
    QVERIFY(tip != nullptr);
    QCOMPARE(tip->role(), QAccessible::ToolTip);
    QCOMPARE(tip->text(QAccessible::Name), whole);
    QCOMPARE(tip->childCount(), 0);
  }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::AccessibilityTest)
#include "AccessibilityTest.moc"
