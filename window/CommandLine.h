// The command line (--help, --version, and Qt's own options, which pass
// through), read before QApplication is created: neither --help nor
// --version should need a window system (WindowSystem.h).
#pragma once

#include <optional>

namespace tablor {

// Handles the command line and checks the window system. Returns the exit
// code when the program is to end now: 0 after --help or --version, 1 when
// there is no window system to connect to, 2 for a command line it does not
// understand; the message is already on standard output or standard error.
// Returns nothing when the window is to be created.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace tablor
