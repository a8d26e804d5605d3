// The error box and the information dialog.
#include "window/Display.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "engine/page/Page.h"

namespace tablor {

namespace {

QString g_boxTitle;

QScreen* ScreenForDialogs();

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

QString BoxTitle() { return g_boxTitle; }
void SetBoxTitle(const QString& title) { g_boxTitle = title; }

void ShowErrorBox(const Exception& error) {
  QMessageBox box;
  box.setWindowTitle(BoxTitle());
  box.setIcon(QMessageBox::Critical);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(ErrorBoxText(error.Message())));
  box.setStandardButtons(QMessageBox::Ok);
  ExecModal(box);
}

namespace {

QScreen* ScreenForDialogs() {
  if (const QWidget* active = QApplication::activeWindow()) {
    if (QScreen* screen = active->screen()) return screen;
  }
  return QGuiApplication::primaryScreen();
}

// Dialog units of a font: a horizontal unit is a quarter of the average
// width of the 52 Latin letters, a vertical unit an eighth of the height.
class DialogUnits {
 public:
  explicit DialogUnits(const QFontMetrics& metrics)
      : baseX_((metrics.horizontalAdvance(
                    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2),
        baseY_(metrics.height()) {}
  int X(int units) const { return (units * baseX_ + 2) / 4; }
  int Y(int units) const { return (units * baseY_ + 4) / 8; }

 private:
  int baseX_;
  int baseY_;
};

}  // namespace

InfoDialog::InfoDialog(const QString& text)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      label_(new QLabel(this)),
      button_(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(BoxTitle());
  setFont(QApplication::font("QMessageBox"));
  setObjectName(QStringLiteral("InfoDialog"));

  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setText(text);
  // Enter presses it as the default button; Esc and the close box reject the
  // dialog, which ends it just the same.
  button_->setDefault(true);
  connect(button_, &QPushButton::clicked, this, &QDialog::accept);

  QScreen* screen = ScreenForDialogs();
  const QRect desk = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QFontMetrics metrics(font());
  const DialogUnits du(metrics);

  const QRect textRect = metrics.boundingRect(QRect(0, 0, desk.width() / 2, 0),
                                              Qt::TextWordWrap | Qt::TextExpandTabs, text);
  const QSize textSize = text.isEmpty() ? QSize(0, 0) : textRect.size();
  const int buttonWidth = qMax(du.X(50), metrics.horizontalAdvance(button_->text()) + 8);
  const int buttonHeight = du.Y(14);

  const int width = qMax(textSize.width(), buttonWidth) + 2 * du.X(8);
  const int height = textSize.height() + du.Y(10) + buttonHeight + 2 * du.Y(8);

  label_->setGeometry(du.X(8), du.Y(8), textSize.width(), textSize.height());
  button_->setGeometry((width - buttonWidth) / 2, du.Y(8) + textSize.height() + du.Y(10),
                       buttonWidth, buttonHeight);
  setFixedSize(width, height);
  move(desk.center() - QPoint(width / 2, height / 2));
}

void ShowInfoMessage(const QString& text) {
  InfoDialog dialog(text);
  ExecModal(dialog);
}

void DialogMessenger::ShowInfoMessage(std::string_view text) {
  tablor::ShowInfoMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace tablor
