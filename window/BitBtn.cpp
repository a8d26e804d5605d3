// The glyph button: its kind, its glyph and its focus ring.
#include "window/BitBtn.h"

#include <QKeyEvent>
#include <QPainter>

#include "window/Glyphs.h"
#include "window/EnterKey.h"
#include "window/FocusRing.h"

namespace tablor {

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  // Only a page's own default button is ever clicked by Enter (EnterKey.h);
  // keep Qt's dialog logic out of it.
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
  if (EnterOnButton(this, event)) {
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace tablor
