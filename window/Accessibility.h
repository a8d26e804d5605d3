// What assistive tools (a screen reader, over the Linux accessibility bus)
// are told about the calculator's controls, where Qt's own description
// falls short. Nothing here changes what is drawn, where the keyboard focus
// goes or which key does what.
//
// - A grid is a table whose cells (and hidden headers) are its children; a
//   cell is named by its text, described by its place ("строка 2, столбец
//   1", with "только для чтения" in a result grid) and takes the accessible
//   focus whenever it becomes current and when the grid gains the keyboard
//   focus. The grid offers the SetFocus action.
// - A box on a page reports one text-attribute run over its whole text, so
//   a screen reader speaks all of it; an order box is a spin button from
//   its spinner's min to max whose value is announced when it changes.
// - A page is a named panel, so entering it says its name; the unnamed
//   stack of pages is a plain filler that screen readers skip.
// - The whole-text tip is a tool tip named by the text it shows.
#pragma once

#include <QString>

class QWidget;

namespace tablor {


// Installs the interfaces above for every control whose interface is made
// from now on. Call before the first window is created; calling it again
// does nothing.
void InstallAccessibleInterfaces();

// Speaks `text` through the screen reader without moving the focus: a
// notification shown near `source` (any widget of the window).
void Announce(QWidget* source, const QString& text);

}  // namespace tablor
