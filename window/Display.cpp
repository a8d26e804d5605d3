// The error box, and showing the boxes modally in the middle of the screen.
#include "window/Display.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "window/Application.h"
#include "window/EnterKey.h"
#include "window/InfoDialog.h"

namespace tablor {
namespace {

// In the middle of the screen that holds the active window, inside its
// available area.
void CentreOnScreen(QDialog& dialog) {
  QScreen* screen = ScreenForDialogs();
  if (screen == nullptr) return;
  dialog.adjustSize();
  const QRect area = screen->availableGeometry();
  QRect place(QPoint(), dialog.size());
  place.moveCenter(area.center());
  place.moveLeft(std::max(place.left(), area.left()));
  place.moveTop(std::max(place.top(), area.top()));
  dialog.move(place.topLeft());
}

// While a box is open all windows are disabled; afterwards the window that
// was active gets the activation and its focus back.
void ExecModal(QDialog& dialog) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QPointer<QWidget> focus = QApplication::focusWidget();
  CentreOnScreen(dialog);
  dialog.exec();
  if (active != nullptr) {
    active->activateWindow();
    if (focus != nullptr) focus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

}  // namespace

QScreen* ScreenForDialogs() {
  if (const QWidget* active = QApplication::activeWindow()) {
    if (QScreen* screen = active->screen()) return screen;
  }
  return QGuiApplication::primaryScreen();
}

void ShowErrorBox(const QString& text) {
  QMessageBox box;
  box.setWindowTitle(TApplication::title());
  box.setIcon(QMessageBox::Critical);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  PressOkOnEnter(qobject_cast<QPushButton*>(box.button(QMessageBox::Ok)));
  ExecModal(box);
}

void ShowInfoMessage(const QString& text) {
  InfoDialog dialog(text);
  ExecModal(dialog);
}

}  // namespace tablor
