// The information dialog, laid out in dialog units of its font.
#include "window/InfoDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "window/Application.h"
#include "window/Display.h"
#include "window/EnterKey.h"

namespace tablor {
namespace {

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
  setWindowTitle(TApplication::title());
  setFont(QApplication::font("QMessageBox"));
  setObjectName(QStringLiteral("InfoDialog"));

  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setText(text);
  // Esc and the close box reject the dialog, which ends it just the same.
  PressOkOnEnter(button_);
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

}  // namespace tablor
