// The application's style: the one Qt chooses, with standard icons of
// controls that are hidden at start read only when they are first drawn.
#pragma once

#include <QProxyStyle>

namespace tablor {

// Proxy over the style Qt would choose itself (a -style argument included).
// A menu bar builds its overflow button, hidden while the menu fits, with
// the style's extension arrow, and reading that arrow's images loads every
// image format plugin at start-up. The arrow handed out here asks the chosen
// style for the real one when it is first needed.
class ApplicationStyle : public QProxyStyle {
  Q_OBJECT

 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  // Grid lines halfway between the palette's text and base colours: at
  // least 3:1 against the cells wherever the text itself is readable.
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  // A menu bar item chosen from the keyboard (Alt, F10) wears the focus
  // ring, so that Enter's target can be seen.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace tablor
