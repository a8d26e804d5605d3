// The tip that shows the whole text of a cut cell or box beside it.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QPlainTextEdit;

namespace tablor {

// The whole text of a cut cell or box, in a tip beside it. The tip stays
// while the pointer is over the area it belongs to or over the tip itself
// (shown by hover), or while the owner keeps the keyboard focus (shown by
// focus); Esc dismisses it; nothing else times it out. One tip at a time.
class WholeTextTip : public QFrame {
  Q_OBJECT

 public:
  enum Reason { ByHover, ByFocus };

  // Shows `text` below `area` (in `owner`'s coordinates).
  static void ShowFor(QWidget* owner, const QRect& area, const QString& text, Reason reason);
  // Hides the tip if it belongs to `owner`.
  static void HideFor(const QWidget* owner);
  // The tip on screen, or nullptr.
  static WholeTextTip* Shown();

  QString text() const;
  QWidget* owner() const { return owner_; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  WholeTextTip();
  void place(QWidget* owner, const QRect& area, const QString& text, Reason reason);
  bool pointerInside(const QPoint& global) const;

  QPlainTextEdit* view_;
  QPointer<QWidget> owner_;
  QRect area_;  // global
  Reason reason_ = ByHover;
};

}  // namespace tablor
