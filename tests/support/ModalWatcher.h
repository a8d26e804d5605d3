// The closer of modal boxes and dialogs for the window tests: no test can
// hang on a box, and each box it expected is read before it closes.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace tablor::test {

// A key to the modal's focused control (its default button, for a box), as a
// user's key press reaches it.
inline void PressOnModal(QWidget* modal, Qt::Key key) {
  QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
  QTest::keyClick(target, key);
}

// What a modal box or dialog showed before it was closed.
struct ShownModal {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool anyPixmap = false;  // an icon of any kind
  QStringList buttons;
};

// How the test closes the next modal.
inline constexpr int kCloseBox = -1;

// Polls for a modal box; closes it the way the test asked for, and one that
// nobody asked for with Esc, recording it as unexpected. So no test can hang
// on a box.
class ModalWatcher : public QObject {
 public:
  ModalWatcher() { startTimer(5); }

  void Expect(int closeWith = Qt::Key_Return) { pending_.append(closeWith); }
  QList<ShownModal> shown;
  QList<ShownModal> unexpected;

 protected:
  void timerEvent(QTimerEvent*) override {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    const ShownModal seen = Read(modal);
    const bool expected = !pending_.isEmpty();
    const int how = expected ? pending_.takeFirst() : int(Qt::Key_Escape);
    (expected ? shown : unexpected).append(seen);
    if (how == kCloseBox) {
      modal->close();
    } else {
      PressOnModal(modal, Qt::Key(how));
    }
  }

 private:
  static ShownModal Read(QWidget* modal) {
    ShownModal seen;
    seen.title = modal->windowTitle();
    for (const QLabel* label : modal->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) seen.anyPixmap = true;
      if (!label->text().isEmpty() && seen.text.isEmpty()) {
        seen.text = label->text();
        seen.format = label->textFormat();
      }
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.text = box->text();
      seen.format = box->textFormat();
      seen.icon = box->icon();
    }
    for (const QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (button->isVisible()) seen.buttons.append(button->text().remove(u'&'));
    }
    return seen;
  }

  QList<int> pending_;
};

}  // namespace tablor::test
