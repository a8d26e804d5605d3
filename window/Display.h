// How the calculator tells the user something: the error box for an error
// that ends a handler, and the information dialog (InfoDialog.h) for the
// engine's message. Both are captioned with the application title
// (TApplication::title) and shown modally.
#pragma once

#include <QString>

class QDialog;
class QScreen;

namespace tablor {

// A modal message box: the application title as caption, the critical icon,
// one OK button, `text` (ErrorBoxTextOf in engine/page/ErrorText.h), always
// plain (a cell may hold markup). Returns when the user has closed it.
void ShowErrorBox(const QString& text);

// Shows the information dialog with `text` modally; returns when the user
// has closed it.
void ShowInfoMessage(const QString& text);

// The screen the boxes open on: the one that holds the active window, else
// the primary screen; nullptr where there is none.
QScreen* ScreenForDialogs();

}  // namespace tablor
