// The keyboard focus as every control of the window draws it.
#pragma once

class QPainter;
class QPalette;
class QRect;

namespace tablor {

// A 2 px frame just inside `rect` in the palette's text colour: the keyboard
// focus, which keeps at least 3:1 against the control's background wherever
// the palette keeps its text readable.
void DrawFocusRing(QPainter* painter, const QRect& rect, const QPalette& palette);

}  // namespace tablor
