// The order spinner: its arrows, its limits and the box it drives.
#include "window/UpDown.h"

#include <QKeyEvent>
#include <QResizeEvent>

namespace tablor {

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setFocusPolicy(Qt::NoFocus);
  for (QToolButton* button : {up_, down_}) {
    button->setFocusPolicy(Qt::NoFocus);
    // Held down, the arrow repeats one step at a time.
    button->setAutoRepeat(true);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setObjectName(QStringLiteral("up"));
  down_->setObjectName(QStringLiteral("down"));
  up_->setAccessibleName(QStringLiteral("Увеличить"));
  down_->setAccessibleName(QStringLiteral("Уменьшить"));
  connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void TUpDown::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

void TUpDown::setPosition(int position) {
  position_ = position;
  showPosition();
}

void TUpDown::setAssociate(QLineEdit* box) {
  if (associate_ != nullptr) associate_->removeEventFilter(this);
  associate_ = box;
  if (associate_ == nullptr) return;
  associate_->installEventFilter(this);
  showPosition();
}

void TUpDown::showPosition() {
  if (associate_ != nullptr) associate_->setText(QString::number(position_));
}

void TUpDown::step(int delta) {
  int next = position_ + delta;
  if (next < min_ || next > max_) {
    if (!wrap_) return;
    next = next < min_ ? max_ : min_;
  }
  setPosition(next);
  emit clicked(delta > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

bool TUpDown::eventFilter(QObject* object, QEvent* event) {
  // Test the event first: while the box is being destroyed it is no longer
  // a QLineEdit, and comparing it with the QPointer would cast it to one.
  if (event->type() == QEvent::KeyPress && object == associate_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      step(key->key() == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(object, event);
}

}  // namespace tablor
