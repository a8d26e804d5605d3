// A tab page of the page control.
#pragma once

#include <QString>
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

}  // namespace tablor
