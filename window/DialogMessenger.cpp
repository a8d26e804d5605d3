// The engine's message, shown in the information dialog.
#include "window/DialogMessenger.h"

#include <QString>

#include "window/Display.h"

namespace tablor {

void DialogMessenger::ShowInfoMessage(std::string_view text) {
  tablor::ShowInfoMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace tablor
