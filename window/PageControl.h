// The page control.
#pragma once

#include <QTabWidget>

#include "window/TabSheet.h"

namespace tablor {

// Page control, wraps QTabWidget. Ctrl+Tab and Ctrl+Shift+Tab step through
// the pages with wrap-around while the focus is on it or inside it; when the
// focus was on the page left, it moves to the first control of the new page.
//
// The tabs take their pages' captions when the control is polished, before
// it is first shown, and only then may show scroll arrows: Qt lays the tab
// bar out at every page added, arrows and all, as if it were as narrow as
// before it has a size, and uic adds each page before its title.
class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* parent = nullptr);
  void selectNextPage(bool forward);

 protected:
  bool event(QEvent* event) override;

 private:
  friend class TTabSheet;  // a caption set after the polish shows at once

  void focusFirstControl(int index);
  void showCaptions();

  bool polished_ = false;
  bool scrollArrows_ = true;
};

}  // namespace tablor
