// The information dialog.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace tablor {

// The information dialog: the application title as caption, no icon, the
// word-wrapped text, one "OK" button (Enter and Esc both press it), a fixed
// frame, laid out in dialog units of its font and centred on the screen.
// ShowInfoMessage (Display.h) shows it.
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

}  // namespace tablor
