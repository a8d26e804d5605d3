// The tab page that places its children inside a border.
#include "window/TabSheet.h"

#include <QEvent>

#include "window/PageControl.h"

namespace tablor {

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) {}

void TTabSheet::setCaption(const QString& caption) {
  caption_ = caption;
  // The stack holding the page sits in its page control.
  QWidget* stack = parentWidget();
  auto* control = qobject_cast<TPageControl*>(stack != nullptr ? stack->parentWidget() : nullptr);
  if (control != nullptr && control->polished_) control->setTabText(control->indexOf(this), caption_);
}

bool TTabSheet::event(QEvent* event) {
  // Polish comes once, before the page is first shown, when the form
  // definition has placed every child.
  if (event->type() == QEvent::Polish && !placed_) {
    placed_ = true;
    if (borderWidth_ != 0) {
      for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) child->move(child->pos() + QPoint(borderWidth_, borderWidth_));
      }
    }
  }
  return QWidget::event(event);
}

}  // namespace tablor
