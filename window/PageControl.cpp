// The page control: Ctrl+Tab through the pages, focus on a new page's first
// control, captions shown once the control is polished.
#include "window/PageControl.h"

#include <QApplication>
#include <QPainter>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

#include "window/FocusRing.h"

namespace tablor {
namespace {

// The tab strip, its current tab framed by the focus ring while it has the
// focus.
class TabStrip : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QTabBar::paintEvent(event);
    if (!hasFocus() || currentIndex() < 0) return;
    QPainter painter(this);
    QPalette ring = palette();
    ring.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    DrawFocusRing(&painter, tabRect(currentIndex()).adjusted(2, 2, -2, -1), ring);
  }
};

}  // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new TabStrip(this));
  const auto bind = [this](QKeyCombination keys, bool forward) {
    auto* shortcut = new QShortcut(QKeySequence(keys), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, forward] { selectNextPage(forward); });
  };
  bind(Qt::CTRL | Qt::Key_Tab, true);
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false);
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false);
  // Qt names the tab strip's scroll arrows in English.
  for (QToolButton* arrow : tabBar()->findChildren<QToolButton*>()) {
    if (arrow->objectName() == u"ScrollLeftButton") arrow->setAccessibleName(QStringLiteral("Прокрутить влево"));
    if (arrow->objectName() == u"ScrollRightButton") arrow->setAccessibleName(QStringLiteral("Прокрутить вправо"));
  }
  // Qt moves the focus off a hidden page to the control last focused on the
  // new page; the calculator wants the first one in tab order instead.
  connect(this, &QTabWidget::currentChanged, this, &TPageControl::focusFirstControl);
  scrollArrows_ = usesScrollButtons();
  setUsesScrollButtons(false);
}

bool TPageControl::event(QEvent* event) {
  if (event->type() == QEvent::Polish && !polished_) {
    polished_ = true;
    showCaptions();
    setUsesScrollButtons(scrollArrows_);
  }
  return QTabWidget::event(event);
}

void TPageControl::showCaptions() {
  for (int i = 0; i < count(); ++i) {
    if (const auto* page = qobject_cast<const TTabSheet*>(widget(i))) setTabText(i, page->caption());
  }
}

void TPageControl::selectNextPage(bool forward) {
  if (count() == 0) return;
  setCurrentIndex((currentIndex() + (forward ? 1 : count() - 1)) % count());
}

void TPageControl::focusFirstControl(int index) {
  QWidget* page = widget(index);
  QWidget* focus = QApplication::focusWidget();
  if (page == nullptr || focus == nullptr || (focus != page && !page->isAncestorOf(focus))) return;
  QWidget* start = window();
  for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
        w->isVisibleTo(page) && w->focusProxy() == nullptr) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace tablor
