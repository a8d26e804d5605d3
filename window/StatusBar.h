// The status bar with its one panel.
#pragma once

#include <QLabel>
#include <QStatusBar>

namespace tablor {

// Status bar, wraps QStatusBar with one panel that spans the whole bar.
class TStatusBar : public QStatusBar {
  Q_OBJECT
  Q_PROPERTY(QString panelText READ panelText WRITE setPanelText)

 public:
  explicit TStatusBar(QWidget* parent = nullptr);
  QString panelText() const;
  void setPanelText(const QString& text);

 private:
  QLabel* panel_;
};

}  // namespace tablor
