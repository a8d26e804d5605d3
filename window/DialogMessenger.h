// The engine's way to the information dialog.
#pragma once

#include <string_view>

#include "engine/Inverse.h"

namespace tablor {

// Shows the engine's message in the information dialog (ShowInfoMessage in
// Display.h) and returns when the user has closed it.
class DialogMessenger : public InfoMessenger {
 public:
  void ShowInfoMessage(std::string_view text) override;
};

}  // namespace tablor
