// The application's style and its deferred standard icons.
#include "window/ApplicationStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include "window/FocusRing.h"

namespace tablor {
namespace {

// Stands for a standard icon of `style` and reads it at the first question
// about its look: size, pixmap, painting or whether there is one at all.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      // Neither is changed here; QPointer takes no const.
      : style_(const_cast<QStyle*>(style)), which_(which), widget_(const_cast<QWidget*>(widget)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  bool isNull() override { return icon().isNull(); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& icon() {
    if (!read_) {
      read_ = true;
      if (style_ != nullptr) icon_ = style_->standardIcon(which_, nullptr, widget_.data());
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QPointer<QWidget> widget_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
  if (hint == SH_Table_GridLineColor) {
    const QPalette palette = option != nullptr ? option->palette : widget != nullptr ? widget->palette() : QPalette();
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2)
        .rgba();
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // The menu bar holds the keyboard focus while an item is chosen by key;
  // an item opened by the pointer is drawn sunken by the style itself.
  if (element == CE_MenuBarItem && option != nullptr && widget != nullptr && widget->hasFocus() &&
      option->state.testFlag(State_Selected) && !option->state.testFlag(State_Sunken)) {
    DrawFocusRing(painter, option->rect, option->palette);
  }
}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
      // Only the option's direction would matter, and a menu bar gives none.
      if (option == nullptr) return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
      break;
    default:
      break;
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace tablor
