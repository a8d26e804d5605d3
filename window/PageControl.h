// The page control and its tab pages.
#pragma once

#include <QTabWidget>
#include <QWidget>

namespace tablor {

// Tab page, wraps QWidget. Children are placed inside a border of
// `borderWidth` pixels: their positions count from its inner edge. The form
// gives each page its own font as well: uic builds a page without a parent
// and adds it last, and its controls would be laid out twice otherwise.
class TTabSheet : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)

 public:
  explicit TTabSheet(QWidget* parent = nullptr);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int width) { borderWidth_ = width; }

 protected:
  bool event(QEvent* event) override;

 private:
  int borderWidth_ = 0;
  bool placed_ = false;
};

// Page control, wraps QTabWidget. Ctrl+Tab and Ctrl+Shift+Tab step through
// the pages with wrap-around while the focus is on it or inside it; when the
// focus was on the page left, it moves to the first control of the new page.
class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* parent = nullptr);
  void selectNextPage(bool forward);

 private:
  void focusFirstControl(int index);
};

}  // namespace tablor
