// What happens before the window exists: the command line (--help,
// --version, Qt's own display options) and whether there is a display to open.
// Both are settled before QApplication is created, because Qt's platform
// plugin ends the process with a core dump when it finds no display, and
// neither --help nor --version should need one.
#pragma once

#include <optional>
#include <string>

namespace tablor {

// Handles the command line and checks the display. Returns the exit code
// when the program is to end now: 0 after --help or --version, 1 when there
// is no display to open, 2 for a command line it does not understand; the
// message is already on standard output or standard error. Returns nothing
// when the window is to be created.
std::optional<int> HandleCommandLine(int argc, char** argv);

// Why no window can be shown, or an empty text when one can. `platform` is
// Qt's platform list (the -platform option or QT_QPA_PLATFORM, possibly
// "wayland;xcb"), `display` the X display name (the -display option or
// DISPLAY). An X display counts when its server accepts a connection; a
// Wayland display when its socket exists; any other platform (offscreen, vnc,
// eglfs...) is left to Qt.
std::string DisplayProblem(const std::string& platform, const std::string& display);

// An X server that accepted the check keeps that connection until this is
// called, once Qt has connected too: a server left without clients resets
// and refuses connections for a moment.
void CloseDisplayProbe();

}  // namespace tablor
