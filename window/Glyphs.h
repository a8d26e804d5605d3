// The button glyphs and the application icon, painted as vector shapes so
// they stay crisp at any size and screen scale.
#pragma once

#include <QIcon>

namespace tablor {

QIcon PlusGlyphIcon();      // plus sign: outlined bars, checkered fill, shadow
QIcon MinusGlyphIcon();     // minus sign, drawn like the plus
QIcon MultiplyGlyphIcon();  // a small shaded square
QIcon CheckGlyph();         // the green check mark of the compute buttons
QIcon ApplicationIcon();    // a small matrix between brackets

}  // namespace tablor
