// The glyph button and the default-button routing of Enter.
#include "window/BitBtn.h"

#include <QKeyEvent>
#include <QPainter>

#include "window/Glyphs.h"
#include "window/Keys.h"
#include "window/FocusRing.h"

namespace tablor {

bool ClickDefaultButton(QWidget* window) {
  if (window == nullptr) return false;
  // A button on a hidden page is not visible, so only the shown page's counts.
  for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  return false;
}

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  // Only a page's own default button is ever clicked by Enter (see
  // ClickDefaultButton); keep Qt's dialog logic out of it.
  setAutoDefault(false);
}

void TBitBtn::setKind(Kind kind) {
  kind_ = kind;
  setDefault(kind == bkOK);
  if (kind == bkOK) {
    setIcon(CheckGlyph());
    setIconSize(QSize(18, 18));
  }
}

void TBitBtn::setGlyph(Glyph glyph) {
  glyph_ = glyph;
  switch (glyph) {
    case NoGlyph: setIcon(QIcon()); return;
    case PlusGlyph: setIcon(PlusGlyphIcon()); break;
    case MinusGlyph: setIcon(MinusGlyphIcon()); break;
    case MultiplyGlyph: setIcon(MultiplyGlyphIcon()); break;
  }
  setIconSize(QSize(32, 32));
}

void TBitBtn::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QPalette ring = palette();
  ring.setColor(QPalette::Text, palette().color(QPalette::ButtonText));
  DrawFocusRing(&painter, rect().adjusted(2, 2, -2, -2), ring);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(event)) {
    click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace tablor
