// What the screen shows: boxes from their first character, cells cut so
// that they keep their value, the whole text in a tip, and a focus that can
// be seen in the light, a dark and a high-contrast palette.
#include <QPalette>
#include <cmath>

#include "support/WindowTest.h"
#include "window/CellEditorDelegate.h"
#include "window/WholeTextTip.h"

namespace tablor::test {
namespace {

double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pixels where two pictures of the same size differ by at least 3:1.
int PixelsAtThreeToOne(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) count += Contrast(a.pixel(x, y), b.pixel(x, y)) >= 3;
  }
  return count;
}

QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  p.setColor(QPalette::HighlightedText, Qt::white);
  return p;
}

QPalette HighContrastPalette() {
  QPalette p;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
    p.setColor(role, Qt::black);
  }
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(role, Qt::white);
  }
  p.setColor(QPalette::Highlight, QColor(0x00, 0xFF, 0xFF));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

}  // namespace

class ScreenTest : public FormFixture {
  Q_OBJECT

  [[nodiscard]] bool Compute3x3Determinant() {
    TABLOR_CHECK(ShowPage(1));
    TABLOR_CHECK(ClickUp(F().UpDown2));
    TABLOR_CHECK(Fill(F().O, Local("0.1 0.2 0.3 / 0.7 0.8 0.9 / 0.4 0.5 0.6")));
    return Click(F().BitBtn4);
  }

  QImage GrabCell(TStringGrid* grid, int col, int row) {
    return grid->viewport()->grab(grid->cellRect(col, row)).toImage();
  }

 private slots:
  // A negative determinant too long for the box: shown from its minus.
  void answerBoxFromItsStart() {
    QVERIFY(Compute3x3Determinant());
    QVERIFY(F().Edit1->text().startsWith(u'-'));
    QVERIFY(F().Edit1->isCut());
    QCOMPARE(F().Edit1->cursorPosition(), 0);
    // Typed text keeps the caret where the typing puts it.
    F().Edit1->setFocus();
    QTest::keyClick(F().Edit1, Qt::Key_End);
    QTest::keyClicks(F().Edit1, QStringLiteral("7"));
    QCOMPARE(F().Edit1->cursorPosition(), int(F().Edit1->text().size()));
  }

  void boxShowsItsWholeTextOnFocus() {
    QVERIFY(Compute3x3Determinant());
    F().Edit1->setFocus(Qt::TabFocusReason);
    // Selected whole, still shown from its minus.
    QCOMPARE(F().Edit1->selectedText(), F().Edit1->text());
    QCOMPARE(F().Edit1->cursorPosition(), 0);
    QTRY_VERIFY(WholeTextTip::Shown() != nullptr);
    QCOMPARE(WholeTextTip::Shown()->text(), F().Edit1->text());
    QTest::keyClick(F().Edit1, Qt::Key_Escape);  // dismissed without moving the focus
    QVERIFY(WholeTextTip::Shown() == nullptr);
    QVERIFY(F().Edit1->hasFocus());
  }

  // Two results that differ only in the exponent never look alike.
  void cutCellsKeepTheirExponent() {
    QVERIFY(ShowPage(2));
    F().M2->setCell(0, 0, Local("3.33333333333333E15"));
    F().M2->setCell(1, 0, Local("3.33333333333333E16"));
    QVERIFY(F().M2->shownText(0, 0).endsWith(QStringLiteral("…E15")));
    QVERIFY(F().M2->shownText(1, 0).endsWith(QStringLiteral("…E16")));
    QVERIFY(GrabCell(F().M2, 0, 0) != GrabCell(F().M2, 1, 0));
  }

  void cutCellsKeepTheirMagnitude_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("firstPower");
    QTest::addColumn<QString>("secondPower");
    QTest::newRow("small") << "-0.0717948717948718" << "-0.00478468899521531" << "E-2" << "E-3";
    QTest::newRow("large") << "123456790123.457" << "123456.790123457" << "E11" << "E5";
    QTest::newRow("exponent") << "-4.16740210049116E-18" << "-4.16740210049116E18" << "E-18" << "E18";
  }

  // Plain decimals that start alike, in cells of the designed size: each
  // shows its leading digit and its power of ten, and they look different.
  void cutCellsKeepTheirMagnitude() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstPower);
    QFETCH(QString, secondPower);
    QVERIFY(ShowPage(2));
    QVERIFY(ClickUp(F().UpDown3, 2));
    QCOMPARE(F().M2->cellRect(1, 1), QRect(37, 37, 36, 36));
    F().M2->setCell(1, 1, Local(first));
    F().M2->setCell(2, 1, Local(second));
    const QString mark = QStringLiteral("…");
    QVERIFY(F().M2->shownText(1, 1).endsWith(mark + firstPower));
    QVERIFY(F().M2->shownText(2, 1).endsWith(mark + secondPower));
    QCOMPARE(F().M2->shownText(1, 1).front(), Local(first).front());
    QVERIFY(F().M2->shownText(1, 1).at(F().M2->shownText(1, 1).front() == u'-').isDigit());
    QVERIFY(GrabCell(F().M2, 1, 1) != GrabCell(F().M2, 2, 1));
  }

  // A text a pixel wider than a cell's room is marked; one that fits that
  // room is shown whole, drawn inside the cell.
  void textOnePixelTooWideIsMarked() {
    const QFont font = F().A1->font();
    for (const QString& text : {QStringLiteral("1e-100"), QStringLiteral("abcdef"), Local("0.5")}) {
      const int width = QFontMetrics(font).horizontalAdvance(text);
      const QRect fits(0, 0, width + 2, 36);  // a margin of 1 px each side
      QCOMPARE(CellEditorDelegate::ShownText(fits, text, font), text);
      const QString shown = CellEditorDelegate::ShownText(fits.adjusted(0, 0, -1, 0), text, font);
      QVERIFY2(shown.contains(u'…'), qPrintable(text + " shows " + shown));
    }
    // In a grid: the cell's last column of pixels stays the cell's own.
    QVERIFY(TypeIntoCell(F().A1, 0, 0, QStringLiteral("1e-100")));
    QVERIFY(ClickCell(F().A1, 1, 1));
    const QString shown = F().A1->shownText(0, 0);
    QVERIFY(shown == F().A1->cell(0, 0) || shown.contains(u'…'));
    if (shown != F().A1->cell(0, 0)) {
      const QHelpEvent hover(QEvent::ToolTip, F().A1->cellRect(0, 0).center(),
                             F().A1->viewport()->mapToGlobal(F().A1->cellRect(0, 0).center()));
      QApplication::sendEvent(F().A1->viewport(), const_cast<QHelpEvent*>(&hover));
      QVERIFY(WholeTextTip::Shown() != nullptr);
    }
  }

  // Answers that differ only in the power of ten look different in the box
  // of the designed size; being edited, the box shows its whole text from
  // its first character.
  void answerBoxKeepsThePowerOfTen() {
    QVERIFY(ShowPage(1));
    QImage grabs[2];
    const QString texts[2] = {Local("-4.16740210049116E-300"), Local("-4.16740210049116E-301")};
    for (int i = 0; i < 2; ++i) {
      F().Edit1->setText(texts[i]);
      QVERIFY(F().Edit1->isCut());
      QVERIFY(F().Edit1->shownText().startsWith(Local("-4.")));
      QVERIFY(F().Edit1->shownText().endsWith(texts[i].mid(texts[i].indexOf(u'E'))));
      QVERIFY(F().Edit1->shownText().contains(u'…'));
      grabs[i] = F().Edit1->grab().toImage();
    }
    QVERIFY(grabs[0] != grabs[1]);
    F().Edit1->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(F().Edit1->hasFocus());
    QCOMPARE(F().Edit1->cursorPosition(), 0);
    QVERIFY(F().Edit1->grab().toImage() != grabs[1]);  // the text itself, not the cut form
    WholeTextTip::HideFor(F().Edit1);
  }

  // Moving the current cell onto a cut one shows its whole text beside it.
  void currentCellShowsItsWholeText() {
    QVERIFY(TypeIntoCell(F().A1, 1, 0, QStringLiteral("123456789012345")));
    QVERIFY(F().A1->shownText(1, 0).contains(u'…'));
    QVERIFY(ClickCell(F().A1, 0, 0));
    QVERIFY(WholeTextTip::Shown() == nullptr);
    QVERIFY(Key(Qt::Key_Right));
    QTRY_VERIFY(WholeTextTip::Shown() != nullptr);
    QCOMPARE(WholeTextTip::Shown()->text(), QStringLiteral("123456789012345"));
    QVERIFY(Key(Qt::Key_Left));
    QVERIFY(WholeTextTip::Shown() == nullptr);
    // Pointing at it does the same, until the pointer leaves the cell.
    QWidget* viewport = F().A1->viewport();
    const QPoint at = F().A1->cellRect(1, 0).center();
    QHelpEvent hover(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &hover);
    QVERIFY(WholeTextTip::Shown() != nullptr);
    QCOMPARE(WholeTextTip::Shown()->text(), QStringLiteral("123456789012345"));
    const QPoint away = F().A1->cellRect(0, 1).center();
    QCursor::setPos(viewport->mapToGlobal(away));
    QTest::mouseMove(viewport, away);
    QTRY_VERIFY(WholeTextTip::Shown() == nullptr);
  }

  // The longest text the editor takes still draws, cut and marked.
  void longestCellDraws() {
    F().A3->setCell(0, 0, QString(32767, u'x'));
    QVERIFY(F().A3->shownText(0, 0).endsWith(QStringLiteral("…")));
    QVERIFY(!GrabCell(F().A3, 0, 0).isNull());
  }

  void focusCanBeSeen_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QPalette();
    QTest::newRow("dark") << DarkPalette();
    QTest::newRow("high contrast") << HighContrastPalette();
  }

  // The focused cell, button and box each differ from their unfocused look
  // by 3:1 or more over at least 60 pixels.
  void focusCanBeSeen() {
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    // The desktop's palette is there before the window, as at start-up.
    QApplication::setPalette(palette);
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(F().O->palette().color(QPalette::Base), palette.color(QPalette::Base));
    QVERIFY(ShowPage(1));
    struct Control {
      QWidget* widget;
      std::function<QImage()> grab;
      std::function<void(QWidget*)> focus = [](QWidget* widget) { widget->setFocus(); };
    };
    const auto openEditor = [](QWidget* grid) {
      grid->setFocus();
      QTest::keyClick(grid, Qt::Key_Return);  // the cell being typed into
    };
    const QList<Control> controls = {
        {F().O, [this] { return GrabCell(F().O, 0, 0); }},
        {F().BitBtn4, [this] { return F().BitBtn4->grab().toImage(); }},
        {F().Edit3, [this] { return F().Edit3->grab().toImage(); }},
        {F().PageControl1->tabBar(), [this] { return F().PageControl1->tabBar()->grab().toImage(); }},
        {F().O, [this] { return GrabCell(F().O, 0, 0); }, openEditor},
        // Alt alone chooses the menu's "Выход", which Enter then triggers.
        {F().MainMenu1, [this] { return F().MainMenu1->grab().toImage(); },
         [](QWidget* menu) { QTest::keyClick(menu->window(), Qt::Key_Alt); }},
    };
    for (const Control& control : controls) {
      F().Edit1->setFocus();
      QTRY_VERIFY(F().Edit1->hasFocus());
      const QImage unfocused = control.grab();
      control.focus(control.widget);
      QTRY_VERIFY(control.widget->isAncestorOf(QApplication::focusWidget()) || control.widget->hasFocus());
      const QImage focused = control.grab();
      const int pixels = PixelsAtThreeToOne(unfocused, focused);
      if (pixels < 60) qWarning() << control.widget->objectName() << pixels << "pixels at 3:1";
      QVERIFY(pixels >= 60);
    }
    QTest::keyClick(F().MainMenu1, Qt::Key_Escape);
    // Grid lines and digits keep their contrast against the cells.
    const QPalette shown = F().O->palette();
    const QColor lines = QColor::fromRgba(QRgb(F().O->style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, F().O)));
    QVERIFY(Contrast(shown.color(QPalette::Text).rgb(), shown.color(QPalette::Base).rgb()) >= 4.5);
    QVERIFY(Contrast(lines.rgb(), shown.color(QPalette::Base).rgb()) >= 3);
    QApplication::setPalette(before);
  }

  // A window maximised on a 1280 x 800 screen (its client area below a
  // title bar) shows a 4 x 4 inverse and a long determinant whole; back at
  // the designed size the grid is as designed.
  void largerWindowGivesRoom() {
    const QSize designed = F().size();
    QVERIFY(ShowPage(2));
    QVERIFY(ClickUp(F().UpDown3, 2));
    for (int c = 0; c < 4; ++c) {
      for (int r = 0; r < 4; ++r) F().M2->setCell(c, r, Local("0.333333333333333"));
    }
    F().Edit1->setText(Local("-1.23456789012345E-300"));
    F().resize(1280, 770);
    const int needed = F().M2->fontMetrics().horizontalAdvance(Local("0.333333333333333"));
    for (int c = 0; c < 4; ++c) {
      QVERIFY(F().M2->cellRect(c, 0).width() >= needed);
      QCOMPARE(F().M2->shownText(c, 3), F().M2->cell(c, 3));
    }
    QVERIFY(F().M2->cellRect(3, 3).right() < F().M2->viewport()->width());
    QVERIFY(!F().Edit1->isCut());
    F().resize(designed);
    QCOMPARE(F().M2->geometry(), QRect(249, 1, 153, 153));  // inside the page's border
    QCOMPARE(F().M2->cellRect(1, 1), QRect(37, 37, 36, 36));
  }

  // Qt's own texts, such as the cell editor's menu, speak the user's language.
  void qtTextsInTheUsersLanguage() {
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    if (QLocale().language() == QLocale::Russian) QCOMPARE(paste, QStringLiteral("В&ставить"));
    else QCOMPARE(paste, QStringLiteral("&Paste"));
  }

  void focusOnTheFirstCellAtStart() { QCOMPARE(QApplication::focusWidget(), F().A1); }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::ScreenTest)
#include "ScreenTest.moc"
