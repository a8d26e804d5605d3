// The tip with the whole text: where it is placed and what hides it.
#include "window/WholeTextTip.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace tablor {
namespace {

QPointer<WholeTextTip> g_tip;

}  // namespace

WholeTextTip::WholeTextTip() : QFrame(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
  view_ = new QPlainTextEdit(this);
  view_->setReadOnly(true);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setFrameStyle(QFrame::NoFrame);
  view_->setWordWrapMode(QTextOption::WrapAnywhere);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setPalette(QToolTip::palette());
  view_->viewport()->setAutoFillBackground(false);
  view_->setMinimumSize(1, 1);  // the tip sizes itself to the text
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(view_);
  qApp->installEventFilter(this);
}

void WholeTextTip::ShowFor(QWidget* owner, const QRect& area, const QString& text, Reason reason) {
  if (owner == nullptr || text.isEmpty()) return;
  if (g_tip == nullptr) g_tip = new WholeTextTip;
  g_tip->place(owner, area, text, reason);
}

void WholeTextTip::HideFor(const QWidget* owner) {
  if (g_tip != nullptr && g_tip->isVisible() && g_tip->owner_ == owner) g_tip->hide();
}

WholeTextTip* WholeTextTip::Shown() { return g_tip != nullptr && g_tip->isVisible() ? g_tip.data() : nullptr; }

QString WholeTextTip::text() const { return view_->toPlainText(); }

// At most half the screen wide and a third of it high; a longer text
// scrolls inside the tip, which the pointer may enter.
void WholeTextTip::place(QWidget* owner, const QRect& area, const QString& text, Reason reason) {
  owner_ = owner;
  reason_ = reason;
  area_ = QRect(owner->mapToGlobal(area.topLeft()), area.size());
  if (view_->toPlainText() != text) view_->setPlainText(text);
  const QRect screen = (owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  const QFontMetrics metrics(view_->font());
  const int chrome = 2 * (2 + frameWidth()) + 2 * int(view_->document()->documentMargin()) + 2;
  const int width = std::min(metrics.horizontalAdvance(text) + chrome, screen.width() / 2);
  const int textHeight = metrics.boundingRect(QRect(0, 0, width - chrome, 1 << 24), Qt::TextWrapAnywhere, text).height();
  const int height = std::min(textHeight + chrome, screen.height() / 3);
  QPoint at(area_.left(), area_.bottom() + 1);
  if (at.y() + height > screen.bottom()) at.setY(area_.top() - height);
  at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - width)));
  setGeometry(QRect(at, QSize(width, height)));
  show();
  raise();
}

bool WholeTextTip::pointerInside(const QPoint& global) const {
  return area_.contains(global) || frameGeometry().contains(global);
}

bool WholeTextTip::eventFilter(QObject* object, QEvent* event) {
  if (!isVisible()) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;  // dismissed; the next Esc reaches the control
      }
      break;
    case QEvent::MouseMove:
      if (reason_ == ByHover && !pointerInside(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())) hide();
      break;
    case QEvent::Leave:
      if (reason_ == ByHover && !pointerInside(QCursor::pos())) hide();
      break;
    case QEvent::FocusOut:
      if (reason_ == ByFocus && object == owner_.data()) hide();
      break;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
      if (owner_ == nullptr || object == owner_.data() || object == owner_->window()) hide();
      break;
    default:
      break;
  }
  if (owner_ == nullptr) hide();
  return false;
}

}  // namespace tablor
