// Copy and paste through a real X server's clipboard (run by
// x11_clipboard_test.sh on Xvfb): what another program sees offered and
// reads, as xclip shows it, and a block that another program owns pasted
// into an open cell editor.
#include <QClipboard>
#include <QProcess>

#include "support/WindowTest.h"
#include "window/GridText.h"

namespace tablor::test {

class X11ClipboardTest : public FormFixture {
  Q_OBJECT

  // Runs xclip on the clipboard while this process goes on serving it.
  QByteArray XClip(const QStringList& args) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} + args);
    [&] { QVERIFY(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10'000)); }();
    if (xclip.state() != QProcess::NotRunning) xclip.kill();
    return xclip.readAllStandardOutput();
  }

  QByteArray Read(const char* target) {
    return XClip({QStringLiteral("-t"), QString::fromLatin1(target), QStringLiteral("-o")});
  }

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

  // The targets a spreadsheet chooses from: text and SYLK, no HTML.
  void resultCopiedAsTextAndSylk() {
    QVERIFY(Fill(F().A1, Local(QStringLiteral("-1.5 0.25 / 1.5E-20 2.5E300"))));
    QVERIFY(Fill(F().A2, QStringLiteral("0 0 / 0 -1")));
    QVERIFY(Click(F().BitBtn1));
    QVERIFY(ClickCell(F().A3, 0, 0));
    QVERIFY(Key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(Key(Qt::Key_C, Qt::ControlModifier));
    const QList<QByteArray> targets = Read("TARGETS").split('\n');
    for (const char* target : {"text/plain", "UTF8_STRING", kSylkMimeType}) {
      QVERIFY2(targets.contains(target), target);
    }
    QVERIFY(!targets.contains("text/html"));
    QCOMPARE(QString::fromUtf8(Read("UTF8_STRING")), Local(QStringLiteral("-1.5\t0.25\n1.5E-20\t2.5E300")));
    QCOMPARE(Read(kSylkMimeType),
             QByteArray("ID;PTablor\r\nC;X1;Y1;K-1.5\r\nC;X2;Y1;K0.25\r\n"
                        "C;X1;Y2;K1.5E-20\r\nC;X2;Y2;K2.5E300\r\nE\r\n"));
  }

  void inputCopiedWithTexts() {
    QVERIFY(Fill(F().A1, Local(QStringLiteral("a;\"b ~ / 1e3 -0.5"))));
    QVERIFY(ClickCell(F().A1, 0, 0));
    QVERIFY(Key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(Key(Qt::Key_C, Qt::ControlModifier));
    QCOMPARE(Read(kSylkMimeType),
             QByteArray("ID;PTablor\r\nC;X1;Y1;K\"a;;\"b\"\r\nC;X2;Y1;K\"\"\r\n"
                        "C;X1;Y2;K1e3\r\nC;X2;Y2;K-0.5\r\nE\r\n"));
  }

  // A block another program owns, pasted while a cell is being edited.
  void blockFromAnotherProgramIntoOpenEditor() {
    QProcess owner;  // -quiet: stays in the foreground until killed
    owner.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard"), QStringLiteral("-i")});
    QVERIFY(owner.waitForStarted());
    owner.write(Local(QStringLiteral("1.5\t-2\r\n3\t4e2\r\n")).toUtf8());
    owner.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), Local(QStringLiteral("1.5\t-2\r\n3\t4e2\r\n")),
                              10'000);
    QVERIFY(ClickCell(F().A1, 0, 0));
    QVERIFY(Type(QStringLiteral("7")));
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    QVERIFY(Key(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(Rows(F().A1), Local(QStringLiteral("1.5 -2 / 3 4e2")));
    QCOMPARE(QApplication::focusWidget(), F().A1);
    owner.kill();
    owner.waitForFinished();
  }
};

}  // namespace tablor::test

TABLOR_WINDOW_TEST_MAIN(tablor::test::X11ClipboardTest)
#include "X11ClipboardTest.moc"
