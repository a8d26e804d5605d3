// Whether a window system is there to connect to: an X server or a Wayland
// compositor. Settled before QApplication is created, because Qt's platform
// plugin ends the process with a core dump when it finds none.
#pragma once

#include <string>

namespace tablor {

// Why no window can be shown, or an empty text when one can. `platform` is
// Qt's platform list (the -platform option or QT_QPA_PLATFORM, possibly
// "wayland;xcb"), `xDisplay` the X display name (the -display option or
// DISPLAY). An X server counts when it accepts a connection; a Wayland
// compositor when its socket exists; any other platform (offscreen, vnc,
// eglfs...) is left to Qt.
std::string WindowSystemProblem(const std::string& platform, const std::string& xDisplay);

// An X server that accepted the check keeps that connection until this is
// called, once Qt has connected too: a server left without clients resets
// and refuses connections for a moment.
void CloseWindowSystemProbe();

}  // namespace tablor
