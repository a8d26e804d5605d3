// The status bar.
#include "window/StatusBar.h"

#include <QApplication>

namespace tablor {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent), panel_(new QLabel(this)) {
  // The bar keeps the system's font, not the window's.
  QFont system = QApplication::font(this);
  system.setResolveMask(QFont::AllPropertiesResolved);
  setFont(system);
  panel_->setTextFormat(Qt::PlainText);
  panel_->setObjectName(QStringLiteral("panel"));
  addWidget(panel_, 1);
}

QString TStatusBar::panelText() const { return panel_->text(); }

void TStatusBar::setPanelText(const QString& text) { panel_->setText(text); }

}  // namespace tablor
