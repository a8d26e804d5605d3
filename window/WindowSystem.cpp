// Whether a window system is there to connect to, checked before Qt starts.
#include "window/WindowSystem.h"

#include <cstdlib>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace tablor {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// An X server with no client left resets itself, and for a moment refuses
// new clients; so the probe stays connected until Qt has its own connection.
xcb_connection_t* g_probe = nullptr;

// libxcb writes a refusing server's reason straight to descriptor 2; this
// catches it for the one line the program prints instead.
class StderrCapture {
 public:
  StderrCapture() {
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) return;
    ::dup2(pipe_[1], STDERR_FILENO);
  }
  ~StderrCapture() { restore(); }

  // Restores descriptor 2 and returns what was written to it, blanks trimmed.
  std::string restore() {
    std::string text;
    if (pipe_[0] >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      char buffer[512];
      ssize_t n;
      while ((n = ::read(pipe_[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
      ::close(pipe_[0]);
      ::close(pipe_[1]);
      pipe_[0] = pipe_[1] = -1;
    }
    if (saved_ >= 0) ::close(saved_);
    saved_ = -1;
    const std::size_t first = text.find_first_not_of(" \n\r\t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \n\r\t") + 1 - first);
  }

 private:
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
};

// Empty when the X server at `xDisplay` accepts us, else why not.
std::string XProblem(const std::string& xDisplay) {
  if (xDisplay.empty()) return "DISPLAY is not set";
  StderrCapture capture;
  xcb_connection_t* connection = xcb_connect(xDisplay.c_str(), nullptr);
  const bool refused = xcb_connection_has_error(connection) != 0;
  const std::string reason = capture.restore();
  if (!refused) {
    CloseWindowSystemProbe();
    g_probe = connection;
    return {};
  }
  xcb_disconnect(connection);
  std::string problem = "the X server \"" + xDisplay + "\" is not running or refused the connection";
  if (!reason.empty()) {
    std::string line = reason.substr(0, reason.find('\n'));
    problem += " (" + line + ")";
  }
  return problem;
}

// Empty when the Wayland compositor's socket exists, else why not.
std::string WaylandProblem() {
  std::string socket = Env("WAYLAND_DISPLAY");
  if (socket.empty()) socket = "wayland-0";  // the library's own default
  if (socket.front() != '/') {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "XDG_RUNTIME_DIR is not set for the Wayland display";
    socket = runtime + "/" + socket;
  }
  struct stat status {};
  if (::stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
    return "there is no Wayland display at " + socket;
  }
  return {};
}

}  // namespace

void CloseWindowSystemProbe() {
  if (g_probe != nullptr) xcb_disconnect(g_probe);
  g_probe = nullptr;
}

std::string WindowSystemProblem(const std::string& platform, const std::string& xDisplay) {
  std::vector<std::string> candidates;
  for (std::size_t start = 0; start <= platform.size();) {
    std::size_t end = platform.find(';', start);
    if (end == std::string::npos) end = platform.size();
    std::string name = platform.substr(start, end - start);
    name = name.substr(0, name.find(':'));  // "xcb:arguments" names the plugin xcb
    if (!name.empty()) candidates.push_back(name);
    start = end + 1;
  }
  if (candidates.empty()) {
    // Qt's own choice: Wayland in a Wayland session, else X11.
    if (Env("XDG_SESSION_TYPE") == "wayland") candidates.push_back("wayland");
    candidates.push_back("xcb");
  }
  std::string reasons;
  for (const std::string& name : candidates) {
    std::string reason;
    if (name == "xcb") {
      reason = XProblem(xDisplay);
    } else if (name.starts_with("wayland")) {
      reason = WaylandProblem();
    } else {
      return {};  // offscreen, vnc, eglfs...: Qt knows best
    }
    if (reason.empty()) return {};
    reasons += (reasons.empty() ? "" : "; ") + reason;
  }
  return "there is no display to open: " + reasons;
}

}  // namespace tablor
