// How the calculator tells the user something: the error box for an error
// that ends a handler, and the information dialog for the engine's message.
#pragma once

#include <QDialog>
#include <QString>
#include <string_view>

#include "engine/Errors.h"
#include "engine/Inverse.h"

class QLabel;
class QPushButton;

namespace tablor {

// The caption of every box and dialog below; the application object sets it
// from the executable's name at start-up.
QString BoxTitle();
void SetBoxTitle(const QString& title);

// A modal message box: the application title as caption, the critical icon,
// one OK button, the error box's text (ErrorBoxText in engine/page/Page.h),
// always plain (a cell may hold markup). Returns when the user has closed it.
void ShowErrorBox(const Exception& error);

// The information dialog: the application title as caption, no icon, the
// word-wrapped text, one "OK" button (Enter and Esc both press it), a fixed
// frame, laid out in dialog units of its font and centred on the screen.
class InfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit InfoDialog(const QString& text);
  QLabel* label() const { return label_; }
  QPushButton* button() const { return button_; }

 private:
  QLabel* label_;
  QPushButton* button_;
};

// Shows the dialog modally; returns when the user has closed it.
void ShowInfoMessage(const QString& text);

// The engine's way to reach the dialog.
class DialogMessenger : public InfoMessenger {
 public:
  void ShowInfoMessage(std::string_view text) override;
};

}  // namespace tablor
