// The glyph button.
#pragma once

#include <QPushButton>

namespace tablor {

// Glyph button, wraps QPushButton. Kind bkOK gives the check-mark glyph and
// makes it its page's default button; bkCustom shows `glyph`. What Enter
// does to a button is in EnterKey.h.
class TBitBtn : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(Kind kind READ kind WRITE setKind)
  Q_PROPERTY(Glyph glyph READ glyph WRITE setGlyph)

 public:
  enum Kind { bkCustom, bkOK };
  Q_ENUM(Kind)
  enum Glyph { NoGlyph, PlusGlyph, MinusGlyph, MultiplyGlyph };
  Q_ENUM(Glyph)

  explicit TBitBtn(QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  void setKind(Kind kind);
  Glyph glyph() const { return glyph_; }
  void setGlyph(Glyph glyph);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The focus ring over the style's own look, so a focused button, the
  // default one too, always differs from an unfocused one.
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_ = bkCustom;
  Glyph glyph_ = NoGlyph;
};

}  // namespace tablor
