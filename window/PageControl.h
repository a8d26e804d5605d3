// The page control and its tab pages.
#pragma once

#include <QTabWidget>
#include <QWidget>

namespace tablor {

// Tab page, wraps QWidget. Children are placed inside a border of
// `borderWidth` pixels: their positions count from its inner edge. The form
// gives each page its own font as well: uic builds a page without a parent
// and adds it last, and its controls would be laid out twice otherwise.
// `caption` is the text of the page's tab (see TPageControl).
class TTabSheet : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit TTabSheet(QWidget* parent = nullptr);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int width) { borderWidth_ = width; }
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

 protected:
  bool event(QEvent* event) override;

 private:
  int borderWidth_ = 0;
  bool placed_ = false;
  QString caption_;
};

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
