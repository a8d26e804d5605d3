// The window itself: what it shows at start, where its controls stand, how
// keys move through it, the spinners, typing into grids, Enter, Ctrl+Tab and
// closing.
#include <QClipboard>
#include <QLabel>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>

#include "engine/Errors.h"
#include "shared/EnterCases.h"
#include "support/WindowTest.h"
#include "window/Glyphs.h"

namespace tablor::test {

class FormTest : public FormFixture {
  Q_OBJECT

  QWidget* Named(const QString& name) {
    if (name == u"tab bar") return F().PageControl1->tabBar();
    return F().findChild<QWidget*>(name);
  }

  TStringGrid* Grid(const QString& name) { return F().findChild<TStringGrid*>(name); }

  bool EditorOpen(const TStringGrid* grid) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->parentWidget() == grid->viewport() &&
           qobject_cast<QLineEdit*>(focus) != nullptr;
  }

 private slots:
  void startState() {
    QCOMPARE(F().windowTitle(), QStringLiteral("Tablor v.2"));
    QCOMPARE(F().PageControl1->currentIndex(), 0);
    for (TStringGrid* grid : {F().A1, F().A2, F().A3, F().O, F().M1, F().M2}) {
      QCOMPARE(Rows(grid), QStringLiteral("0 0 / 0 0"));
    }
    for (QLineEdit* box : {F().Edit2, F().Edit3, F().Edit4}) {
      QCOMPARE(box->text(), QStringLiteral("2"));
      QVERIFY(box->isReadOnly());
    }
    QCOMPARE(F().Edit1->text(), QStringLiteral("Ответ"));
    QVERIFY(!F().Edit1->isReadOnly());
    QCOMPARE(F().StatusBar1->panelText(),
             QStringLiteral("Эта программа, и многое другое - на https://example.org/tablor"));

    const QStringList captions{QStringLiteral("Арифметические операции"), QStringLiteral("Вычисление определителя"),
                               QStringLiteral("Вычисление обратной матрицы"), QStringLiteral("Справка")};
    for (int i = 0; i < captions.size(); ++i) QCOMPARE(F().PageControl1->tabText(i), captions[i]);
    QCOMPARE(F().PageControl1->count(), 4);
    QCOMPARE(F().BitBtn4->text(), QStringLiteral("Вычислить"));
    QCOMPARE(F().BitBtn5->text(), QStringLiteral("Вычислить"));
    QVERIFY(F().BitBtn4->isDefault() && F().BitBtn5->isDefault());
    QVERIFY(!F().BitBtn1->isDefault() && !F().BitBtn2->isDefault() && !F().BitBtn3->isDefault());
    QCOMPARE(F().Label1->text(), QStringLiteral("="));
    QCOMPARE(F().Label1->focusPolicy(), Qt::NoFocus);

    const QList<QAction*> menu = F().MainMenu1->actions();
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.front(), F().N2);
    QCOMPARE(F().N2->text(), QStringLiteral("Выход"));
    QVERIFY(F().N2->menu() == nullptr);
    QVERIFY(F().N2->shortcut().isEmpty());

    const QStringList help = F().RichEdit1->toPlainText().split(u'\n');
    QCOMPARE(help.size(), 14);
    for (int line = 0; line < 14; ++line) QCOMPARE(help[line].isEmpty(), line == 6 || line == 10 || line == 12);
    QVERIFY(F().RichEdit1->toPlainText().contains(QStringLiteral("tablor@example.org")));
  }

  void geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // in the parent, the page border included
    QTest::newRow("A1") << "A1" << QRect(1, 9, 153, 153);
    QTest::newRow("A2") << "A2" << QRect(185, 9, 153, 153);
    QTest::newRow("A3") << "A3" << QRect(361, 9, 153, 153);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(153, 33, 33, 33);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(153, 68, 33, 33);
    QTest::newRow("BitBtn3") << "BitBtn3" << QRect(153, 102, 33, 33);
    QTest::newRow("Label1") << "Label1" << QRect(345, 73, 11, 24);
    QTest::newRow("Edit2") << "Edit2" << QRect(529, 73, 33, 21);
    QTest::newRow("UpDown1") << "UpDown1" << QRect(562, 73, 15, 21);
    QTest::newRow("O") << "O" << QRect(9, 9, 153, 153);
    QTest::newRow("BitBtn4") << "BitBtn4" << QRect(169, 17, 89, 25);
    QTest::newRow("Edit1") << "Edit1" << QRect(169, 49, 121, 21);
    QTest::newRow("Edit3") << "Edit3" << QRect(169, 81, 33, 21);
    QTest::newRow("UpDown2") << "UpDown2" << QRect(202, 81, 15, 21);
    QTest::newRow("M1") << "M1" << QRect(1, 1, 153, 153);
    QTest::newRow("M2") << "M2" << QRect(249, 1, 153, 153);
    QTest::newRow("BitBtn5") << "BitBtn5" << QRect(161, 9, 83, 25);
    QTest::newRow("Edit4") << "Edit4" << QRect(161, 41, 33, 21);
    QTest::newRow("UpDown3") << "UpDown3" << QRect(194, 41, 15, 21);
  }

  void geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QCOMPARE(Named(name)->geometry(), rect);
    // A larger window gives its room to the grids and the answer box
    // (ScreenTest); back at the designed size every control is as designed.
    const QSize designed = F().size();
    F().resize(900, 600);
    QTRY_COMPARE(F().size(), QSize(900, 600));
    F().resize(designed);
    QTRY_COMPARE(F().size(), designed);
    QCOMPARE(Named(name)->geometry(), rect);
  }

  // A desktop font twice the size: the status bar grows with it, holds its
  // line whole, and the pages keep their designed height above it.
  void statusBarHoldsALargerFont() {
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(large);
    TForm1 window;
    QApplication::setFont(before);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* panel = window.StatusBar1->findChild<QLabel*>(QStringLiteral("panel"));
    QVERIFY(panel != nullptr);
    const int line = QFontMetrics(window.StatusBar1->font()).height();
    QVERIFY(line > 19);
    QVERIFY(window.StatusBar1->height() >= line + 5);
    QTRY_VERIFY(panel->height() >= line);
    QVERIFY(panel->geometry().bottom() < window.StatusBar1->height());
    QCOMPARE(window.StatusBar1->geometry().top(), window.MainMenu1->height() + 222);
  }

  void frame() {
    const int menu = F().MainMenu1->height();
    QCOMPARE(F().size(), QSize(592, menu + 241));
    QCOMPARE(F().StatusBar1->geometry(), QRect(0, menu + 222, 592, 19));
    QCOMPARE(F().centralWidget(), F().PageControl1);
    F().resize(900, 600);
    QTRY_COMPARE(F().StatusBar1->geometry(), QRect(0, 600 - 19, 900, 19));
    QCOMPARE(F().PageControl1->geometry(), QRect(0, menu, 900, 600 - 19 - menu));
    QCOMPARE(F().A1->pos(), QPoint(1, 9));  // grown, from where it was
    QVERIFY(F().A1->width() > 153 && F().A1->height() > 153);
    F().PageControl1->setCurrentIndex(3);
    QTRY_COMPARE(F().RichEdit1->size(), F().TabSheet4->size());
    for (TStringGrid* grid : {F().A1, F().O, F().M2}) {
      QCOMPARE(grid->defaultColWidth(), 36);
      QCOMPARE(grid->defaultRowHeight(), 36);
    }
  }

  void tabOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");  // from the tab strip on
    QTest::newRow("arithmetic") << 0 << QStringList{"A1", "A2", "A3", "BitBtn1", "BitBtn2", "BitBtn3", "Edit2", "tab bar"};
    QTest::newRow("determinant") << 1 << QStringList{"O", "BitBtn4", "Edit1", "Edit3", "tab bar"};
    QTest::newRow("inverse") << 2 << QStringList{"M1", "M2", "BitBtn5", "Edit4", "tab bar"};
    QTest::newRow("help") << 3 << QStringList{"RichEdit1", "tab bar"};
  }

  void tabOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    F().PageControl1->setCurrentIndex(page);
    F().PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    for (const QString& name : order) {
      QVERIFY(Key(Qt::Key_Tab));
      QCOMPARE(QApplication::focusWidget(), Named(name));
    }
  }

  void spinner_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("steps");  // u, d: arrow clicks; U, D: arrow keys in the box
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("events");
    QTest::newRow("up from 2") << 0 << "u" << "3" << 1;
    QTest::newRow("up up") << 1 << "uu" << "4" << 2;
    QTest::newRow("up at 4") << 2 << "uuu" << "4" << 2;
    QTest::newRow("down at 2") << 0 << "d" << "2" << 0;
    QTest::newRow("up down") << 1 << "ud" << "2" << 2;
    QTest::newRow("key up") << 2 << "U" << "3" << 1;
    QTest::newRow("keys at the limits") << 0 << "DUUUU" << "4" << 2;
    QTest::newRow("key down after clicks") << 1 << "uuD" << "3" << 3;
  }

  void spinner() {
    QFETCH(int, page);
    QFETCH(QString, steps);
    QFETCH(QString, order);
    QFETCH(int, events);
    const QList<TUpDown*> spinners{F().UpDown1, F().UpDown2, F().UpDown3};
    const QList<QLineEdit*> boxes{F().Edit2, F().Edit3, F().Edit4};
    const QList<QList<TStringGrid*>> grids{{F().A1, F().A2, F().A3}, {F().O}, {F().M1, F().M2}};
    TUpDown* spinner = spinners[page];
    QLineEdit* box = boxes[page];
    QVERIFY(ShowPage(page));

    // The box shows the new order before the event is raised.
    QStringList seen;
    connect(spinner, &TUpDown::clicked, this, [&] { seen.append(box->text()); });
    QString expectedSeen;
    int position = 2;
    for (const QChar step : steps) {
      for (TStringGrid* grid : grids[page]) grid->setCell(0, 0, QStringLiteral("7"));
      const int before = seen.size();
      if (step == u'u') QVERIFY(ClickUp(spinner));
      if (step == u'd') QVERIFY(ClickDown(spinner));
      if (step == u'U' || step == u'D') {
        QVERIFY(Click(box));
        QVERIFY(Key(step == u'U' ? Qt::Key_Up : Qt::Key_Down));
      }
      const int next = position + (step.toLower() == u'u' ? 1 : -1);
      if (next >= 2 && next <= 4) {
        position = next;
        QCOMPARE(seen.size(), before + 1);
        QCOMPARE(seen.back(), QString::number(position));
      }
      // A change resets every grid of the page; no change leaves them alone.
      for (TStringGrid* grid : grids[page]) {
        QCOMPARE(grid->colCount(), position);
        QCOMPARE(grid->rowCount(), position);
        QCOMPARE(grid->cell(0, 0), seen.size() > before ? QStringLiteral("0") : QStringLiteral("7"));
        if (seen.size() > before) QCOMPARE(grid->cell(position - 1, position - 1), QStringLiteral("0"));
      }
    }
    QCOMPARE(box->text(), order);
    QCOMPARE(seen.size(), events);
    // The other pages' grids are untouched.
    for (int other = 0; other < 3; ++other) {
      if (other == page) continue;
      for (TStringGrid* grid : grids[other]) QCOMPARE(Rows(grid), QStringLiteral("0 0 / 0 0"));
    }
  }

  void orderBoxTakesNoText() {
    QVERIFY(Click(F().Edit2));
    QVERIFY(Type(QStringLiteral("3x")));
    QVERIFY(Key(Qt::Key_Backspace));
    QGuiApplication::clipboard()->setText(QStringLiteral("4"));
    QVERIFY(Key(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(F().Edit2->text(), QStringLiteral("2"));
    QCOMPARE(F().A1->colCount(), 2);
  }

  void typingIntoGrids() {
    // Each key is in the cell at once, without Enter; letters are welcome.
    QVERIFY(ClickCell(F().A1, 1, 0));
    QVERIFY(Type(QStringLiteral("1")));
    QVERIFY(EditorOpen(F().A1));
    QCOMPARE(F().A1->cell(1, 0), QStringLiteral("1"));
    QVERIFY(Type(QStringLiteral("2x")));
    QCOMPARE(F().A1->cell(1, 0), QStringLiteral("12x"));
    QVERIFY(Key(Qt::Key_Backspace));
    QCOMPARE(F().A1->cell(1, 0), QStringLiteral("12"));
    QVERIFY(Key(Qt::Key_Escape));
    QVERIFY(!EditorOpen(F().A1));
    QCOMPARE(F().A1->cell(1, 0), QStringLiteral("12"));

    // Backspace opens the editor over the whole text and empties it.
    QVERIFY(Key(Qt::Key_Backspace));
    QVERIFY(EditorOpen(F().A1));
    QCOMPARE(F().A1->cell(1, 0), QString());
    QVERIFY(Key(Qt::Key_Escape));

    // Enter on the focused grid opens the editor, keeping the text.
    QVERIFY(ClickCell(F().A1, 0, 1));
    QVERIFY(Key(Qt::Key_Return));
    QVERIFY(EditorOpen(F().A1));
    QCOMPARE(F().A1->cell(0, 1), QStringLiteral("0"));
    QVERIFY(Key(Qt::Key_End));
    QVERIFY(Type(QStringLiteral(",5")));
    QCOMPARE(F().A1->cell(0, 1), QStringLiteral("0,5"));
    // Tab leaves the grid for the next control.
    QVERIFY(Key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), F().A2);

    // A result grid takes the focus and arrow keys but no typing.
    QVERIFY(ClickCell(F().A3, 0, 0));
    QCOMPARE(QApplication::focusWidget(), F().A3);
    QVERIFY(Type(QStringLiteral("5")));
    QVERIFY(Key(Qt::Key_Backspace));
    QVERIFY(Key(Qt::Key_F2));
    QVERIFY(Key(Qt::Key_Right));
    QCOMPARE(F().A3->currentCol(), 1);
    QVERIFY(Type(QStringLiteral("0")));
    QCOMPARE(Rows(F().A3), QStringLiteral("0 0 / 0 0"));
    QCOMPARE(F().A3->currentCol(), 1);
    QVERIFY(!EditorOpen(F().A3));
  }

  // The cell editor comes with a grid's first edit: the first typing into
  // each input grid, on its page shown for the first time, gets the full
  // editor.
  void firstEditOfEachGrid_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("next");  // where Tab goes from the editor
    QTest::newRow("A1") << 0 << "A1" << "A2";
    QTest::newRow("A2") << 0 << "A2" << "A3";
    QTest::newRow("O") << 1 << "O" << "BitBtn4";
    QTest::newRow("M1") << 2 << "M1" << "M2";
  }

  void firstEditOfEachGrid() {
    QFETCH(int, page);
    QFETCH(QString, grid);
    QFETCH(QString, next);
    TStringGrid* target = Grid(grid);
    QVERIFY(target != nullptr);
    if (page != 0) QVERIFY(ShowPage(page));
    QVERIFY(ClickCell(target, 1, 0));
    QVERIFY(Type(QStringLiteral("7")));
    QVERIFY(EditorOpen(target));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(!editor->hasFrame());
    QCOMPARE(editor->accessibleName(), target->accessibleName() + QStringLiteral(", строка 1, столбец 2"));
    QCOMPARE(target->cell(1, 0), QStringLiteral("7"));  // stored without Enter
    QVERIFY(Type(QStringLiteral(".5")));
    QCOMPARE(target->cell(1, 0), QStringLiteral("7.5"));
    QVERIFY(Key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), Named(next));
    QCOMPARE(Rows(target), QStringLiteral("0 7.5 / 0 0"));
  }

  // A grid's view takes its cells when the page is first shown: what the
  // grid was given while its page was hidden is what the page then shows,
  // the first cell current.
  void gridChangedBeforeItsPageIsShown() {
    F().UpDown2->upButton()->click();  // as a reader's press reaches a hidden page
    QCOMPARE(F().Edit3->text(), QStringLiteral("3"));
    F().O->setCell(1, 2, QStringLiteral("5"));
    QVERIFY(ShowPage(1));
    // Drawn as the page opens: the 5 and the 0 beside it differ. A cell and
    // its grid line take 37 pixels.
    const auto drawn = [&](int col, int row) {
      return F().O->viewport()->grab(QRect(col * 37, row * 37, 36, 36)).toImage();
    };
    QVERIFY(drawn(1, 2) != drawn(0, 2));
    QCOMPARE(drawn(0, 2), drawn(2, 1));
    F().PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    QVERIFY(Key(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), F().O);
    QVERIFY(Type(QStringLiteral("9")));
    QVERIFY(EditorOpen(F().O));
    QVERIFY(Key(Qt::Key_Escape));
    QVERIFY(TypeIntoCell(F().O, 2, 2, QStringLiteral("7")));
    QCOMPARE(Rows(F().O), QStringLiteral("9 0 0 / 0 0 0 / 0 5 7"));
  }

  void enterRouting_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kEnterCases)); ++i) QTest::newRow(kEnterCases[i].why) << i;
  }

  void enterRouting() {
    QFETCH(int, index);
    const EnterCase& row = kEnterCases[index];
    for (const EnterInput& input : kEnterInputs) {
      TStringGrid* grid = Grid(QString::fromUtf8(input.grid));
      QVERIFY(ShowPage(grid == F().A1 || grid == F().A2 ? 0 : grid == F().O ? 1 : 2));
      QVERIFY(Fill(grid, Local(QString::fromUtf8(input.rows))));
    }
    QVERIFY(ShowPage(row.page));

    const QString focus = QString::fromUtf8(row.focus);
    const bool editor = focus.endsWith(QStringLiteral(" editor"));
    const QString name = focus.section(u' ', 0, 0);
    QWidget* target = Named(name == u"tabs" ? QStringLiteral("tab bar") : name);
    QVERIFY(target != nullptr);
    if (auto* grid = qobject_cast<TStringGrid*>(target)) {
      QVERIFY(ClickCell(grid, 0, 0));
      if (editor) {
        QVERIFY(Key(Qt::Key_F2));
        QVERIFY(EditorOpen(grid));
      }
    } else {
      target->setFocus(Qt::TabFocusReason);
    }
    const QString key = QString::fromUtf8(row.key);
    const Qt::KeyboardModifiers modifiers = key.startsWith(u"Shift") ? Qt::ShiftModifier
                                            : key.startsWith(u"Ctrl") ? Qt::ControlModifier
                                                                      : Qt::NoModifier;
    QVERIFY(Key(Qt::Key_Return, modifiers));

    const QString shown = row.page == 0 ? Rows(F().A3) : row.page == 1 ? F().Edit1->text() : Rows(F().M2);
    QCOMPARE(shown, Local(QString::fromUtf8(row.shown)));
    // Only the shown page's button ever answers Enter.
    if (row.page != 1) QCOMPARE(F().Edit1->text(), QStringLiteral("Ответ"));
    if (row.page != 2) QCOMPARE(Rows(F().M2), QStringLiteral("0 0 / 0 0"));
    if (row.page != 0) QCOMPARE(Rows(F().A3), QStringLiteral("0 0 / 0 0"));
    if (auto* grid = qobject_cast<TStringGrid*>(target)) QTRY_COMPARE(EditorOpen(grid), row.editorOpen);
  }

  void ctrlTab() {
    struct Step {
      Qt::KeyboardModifiers modifiers;
      Qt::Key key;
      int page;
      const char* focus;
    };
    QVERIFY(ClickCell(F().A1, 1, 1));
    const Step steps[] = {
        {Qt::ControlModifier, Qt::Key_Tab, 1, "O"},
        {Qt::ControlModifier, Qt::Key_Tab, 2, "M1"},
        {Qt::ControlModifier, Qt::Key_Tab, 3, "RichEdit1"},
        {Qt::ControlModifier, Qt::Key_Tab, 0, "A1"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab, 3, "RichEdit1"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab, 2, "M1"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab, 1, "O"},
    };
    for (const Step& step : steps) {
      QVERIFY(Key(step.key, step.modifiers));
      QCOMPARE(F().PageControl1->currentIndex(), step.page);
      QCOMPARE(QApplication::focusWidget(), Named(QString::fromLatin1(step.focus)));
    }
    // The first control, not the one focused last on that page.
    F().Edit1->setFocus(Qt::TabFocusReason);
    QVERIFY(Key(Qt::Key_Tab, Qt::ControlModifier));
    QVERIFY(Key(Qt::Key_Tab, Qt::ShiftModifier | Qt::ControlModifier));
    QCOMPARE(QApplication::focusWidget(), F().O);
    // From an open cell editor, and with the focus on the tab strip, which keeps it.
    QVERIFY(Key(Qt::Key_F2));
    QVERIFY(Key(Qt::Key_Tab, Qt::ControlModifier));
    QCOMPARE(F().PageControl1->currentIndex(), 2);
    F().PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    QVERIFY(Key(Qt::Key_Tab, Qt::ControlModifier));
    QCOMPARE(F().PageControl1->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), F().PageControl1->tabBar());
  }

  // The tabs take their captions and their scroll arrows only when the page
  // control is polished: a narrowed window still scrolls its tabs, a wide one
  // shows no arrows, and a caption set later shows at once.
  void tabsTakeCaptionsAndArrowsAtPolish() {
    QTabBar* bar = F().PageControl1->tabBar();
    auto* left = bar->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"));
    auto* right = bar->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"));
    QVERIFY(left != nullptr && right != nullptr);
    QVERIFY(F().PageControl1->usesScrollButtons());
    QVERIFY(!left->isVisible() && !right->isVisible());
    const int width = F().width();
    F().resize(260, F().height());
    QTRY_VERIFY(right->isVisible() && left->isVisible());
    QVERIFY(Click(right));
    QTRY_VERIFY(bar->tabRect(0).left() < 0);
    F().resize(width, F().height());
    QTRY_VERIFY(!right->isVisible() && !left->isVisible());

    F().TabSheet2->setCaption(QStringLiteral("Определитель"));
    QCOMPARE(F().PageControl1->tabText(1), QStringLiteral("Определитель"));
    QCOMPARE(F().TabSheet2->caption(), QStringLiteral("Определитель"));

    TPageControl unshown;
    auto* page = new TTabSheet;
    page->setCaption(QStringLiteral("Страница"));
    unshown.addTab(page, QString());
    unshown.ensurePolished();
    QCOMPARE(unshown.tabText(0), QStringLiteral("Страница"));
    QVERIFY(unshown.usesScrollButtons());
  }

  void helpPageIsEditable() {
    QVERIFY(ShowPage(3));
    const QString notice = F().RichEdit1->toPlainText();
    QVERIFY(Click(F().RichEdit1));
    QVERIFY(Key(Qt::Key_Home, Qt::ControlModifier));
    QVERIFY(Type(QStringLiteral("abc")));
    QVERIFY(Key(Qt::Key_Return));
    QCOMPARE(F().RichEdit1->toPlainText(), QStringLiteral("abc\n") + notice);
    TForm1 next;
    QCOMPARE(next.RichEdit1->toPlainText(), notice);
  }

  void exitMenuCloses() {
    QSignalSpy visibility(F().windowHandle(), &QWindow::visibleChanged);
    QTest::mouseClick(F().MainMenu1, Qt::LeftButton, Qt::NoModifier,
                      F().MainMenu1->actionGeometry(F().N2).center());
    QVERIFY(!F().isVisible());
    QCOMPARE(visibility.size(), 1);
    QCOMPARE(visibility.front().front().toBool(), false);
  }

  // The menu bar's overflow arrow, hidden while the menu fits, is read only
  // when it is first needed; it is then the chosen style's own, in every
  // size and mode.
  void menuOverflowArrow() {
    auto* arrow = F().MainMenu1->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(arrow != nullptr);
    QVERIFY(!arrow->isVisible());
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    const QIcon chosen =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, F().MainMenu1);
    QVERIFY(!chosen.isNull());
    QVERIFY(!arrow->icon().isNull());
    QCOMPARE(arrow->icon().availableSizes(), chosen.availableSizes());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
      for (const int side : {8, 12, 16, 32}) {
        QCOMPARE(arrow->icon().actualSize(QSize(side, side), mode), chosen.actualSize(QSize(side, side), mode));
        QCOMPARE(arrow->icon().pixmap(QSize(side, side), mode).toImage(),
                 chosen.pixmap(QSize(side, side), mode).toImage());
      }
    }
  }

  // A glyph keeps the pixmap it painted last, so the window icon is painted
  // once; asked again, or in another size or mode, it gives just what a
  // glyph that never painted gives.
  void glyphPixmapsAsPainted() {
    const std::pair<QIcon, QIcon (*)()> glyphs[] = {{QApplication::windowIcon(), &ApplicationIcon},
                                                    {F().BitBtn1->icon(), &PlusGlyphIcon},
                                                    {F().BitBtn4->icon(), &CheckGlyph}};
    for (const auto& [held, make] : glyphs) {
      for (const int side : {32, 16, 32}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Normal}) {
          const QImage painted = held.pixmap(QSize(side, side), mode).toImage();
          QCOMPARE(painted.size(), QSize(side, side));
          QCOMPARE(painted, make().pixmap(QSize(side, side), mode).toImage());
          QCOMPARE(held.pixmap(QSize(side, side), mode).toImage(), painted);
        }
      }
    }
    QVERIFY(ApplicationIcon().pixmap(QSize(32, 32)).toImage() !=
            ApplicationIcon().pixmap(QSize(32, 32), QIcon::Disabled).toImage());
  }

  // Every spinner of the form steps its page's box; a spinner without a box
  // is an error at start-up, not a spinner that silently does nothing.
  void spinnersBoundToTheirBoxes() {
    QCOMPARE(F().UpDown1->associate(), F().Edit2);
    QCOMPARE(F().UpDown2->associate(), F().Edit3);
    QCOMPARE(F().UpDown3->associate(), F().Edit4);
    RequireBoundSpinners(F());

    QWidget page;
    auto* unbound = new TUpDown(&page);
    unbound->setObjectName(QStringLiteral("UpDown9"));
    try {
      RequireBoundSpinners(page);
      QFAIL("an unbound spinner was accepted");
    } catch (const Exception& e) {
      QCOMPARE(QString::fromStdString(e.Message()),
               QStringLiteral("The order spinner UpDown9 has no order box"));
    }
    unbound->setAssociate(new QLineEdit(&page));
    RequireBoundSpinners(page);
  }

  void decimalSeparatorFromLocale() {
    const bool comma = qEnvironmentVariable("LC_ALL").startsWith(QStringLiteral("ru_RU"));
    QCOMPARE(DecimalSeparator(), comma ? U',' : U'.');
    // Qt announces a change of the system locale: the separator is read anew.
    SetDecimalSeparator(U'?');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(DecimalSeparator(), comma ? U',' : U'.');
  }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::FormTest)
#include "FormTest.moc"
