// The order spinner bound to its order box.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace tablor {

// Which arrow of a spinner was pressed.
enum class TUDBtnType { btNext = 0, btPrev = 1 };

// Order spinner, wraps two arrow QToolButtons and drives a read-only
// QLineEdit, its `associate`, which the form binds explicitly. A step asks for
// position ± 1; beyond min..max nothing happens; otherwise the box shows the
// new position first and then Click is emitted. Up and Down in the box step
// it too.
class TUpDown : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int min READ min WRITE setMin)
  Q_PROPERTY(int max READ max WRITE setMax)
  Q_PROPERTY(int position READ position WRITE setPosition)
  Q_PROPERTY(bool wrap READ wrap WRITE setWrap)

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  bool wrap() const { return wrap_; }
  QLineEdit* associate() const { return associate_; }
  void setMin(int min) { min_ = min; }
  void setMax(int max) { max_ = max; }
  void setPosition(int position);
  void setWrap(bool wrap) { wrap_ = wrap; }
  void setAssociate(QLineEdit* box);

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  void clicked(tablor::TUDBtnType button);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void step(int delta);
  void showPosition();

  QToolButton* up_;
  QToolButton* down_;
  QPointer<QLineEdit> associate_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool wrap_ = false;
};

}  // namespace tablor
