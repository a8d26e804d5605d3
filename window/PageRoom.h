// The room a larger window gives a page's grids and answer box.
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace tablor {

// A computing page laid out as designed, plus whatever the window has beyond
// its designed size: the growing controls (grids, the answer box) share the
// extra width equally and the grids take the extra height; every other
// control keeps its size and moves right by the extra given to the growing
// controls left of it. A grid's cells share its extra room equally
// (TStringGrid::setExtraRoom). With no extra room the page is exactly as
// designed.
class PageRoom {
 public:
  // Remembers the designed order of the controls on `page`, left to right.
  PageRoom(QWidget* page, QList<QWidget*> growing);

  // Lays the page out with `extra` beyond the designed window size.
  void apply(QSize extra);

 private:
  // What was added to the designed place is taken off again before the
  // next layout, so the page's own moves (its border) stay.
  struct Placed {
    QPointer<QWidget> control;
    int centre = 0;  // designed, across
    int share = -1;  // the index among the growing controls, or -1
    int shifted = 0;
    QSize grown{0, 0};
  };

  QList<Placed> controls_;
  int growing_ = 0;
};

}  // namespace tablor
