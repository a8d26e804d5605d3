// The routing of Enter.
#include "window/EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

#include "window/BitBtn.h"
#include "window/Keys.h"
#include "window/StringGrid.h"

namespace tablor {
namespace {

// Clicks the default button shown in `window`, if there is one.
bool ClickDefaultButton(QWidget* window) {
  if (window == nullptr) return false;
  for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace

bool EnterOnButton(QPushButton* button, const QKeyEvent* event) {
  if (!IsPlainEnter(event)) return false;
  button->click();
  return true;
}

bool EnterOnGrid(TStringGrid* grid, const QKeyEvent* event) {
  if (!grid->editing() || !IsEditEnter(event)) return false;
  grid->editCurrentCell();
  return true;
}

bool EnterInCellEditor(QWidget* editor, const QKeyEvent* event) {
  return IsPlainEnter(event) && ClickDefaultButton(editor->window());
}

bool EnterOnWindow(QWidget* window, const QKeyEvent* event) {
  return IsPlainEnter(event) && ClickDefaultButton(window);
}

void PressOkOnEnter(QPushButton* ok) {
  if (ok != nullptr) ok->setDefault(true);
}

}  // namespace tablor
