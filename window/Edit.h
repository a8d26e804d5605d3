// The edit box of the calculator's pages.
#pragma once

#include <QLineEdit>

namespace tablor {

// Edit box, wraps QLineEdit. A text wider than the box shows its cut form
// (engine/page/FitText.h) while the box is not being edited; being edited it
// shows its text from the first character, marked "…" at the box's right
// edge while its end is out of sight. The whole text is shown in a tip on
// hover and while the box has the focus (WholeTextTip.h). The text typed or
// set is the box's text, uncut.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  // Whether the text is wider than the room it is drawn in.
  bool isCut() const;
  // What the box shows while it is not being edited: its text, or its cut form.
  QString shownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRect textRoom() const;
  void showWholeText(int reason);

  bool typing_ = false;  // the change under way is the user's
};

}  // namespace tablor
