# The one way the tests and the benchmarks start a private X session, sourced
# by their scripts: an Xvfb that picks its own display, openbox, the
# accessibility bus, and one cleanup that ends every process started here.
#   source tests/support/xsession.sh; xsession_display; xsession_window_manager
# Needs `set -u`-safe callers; defines `tmp` (removed on exit) and `pids`.
# A caller that sets its own EXIT trap calls xsession_cleanup from it.

tmp=$(mktemp -d)
pids=()

# Newest first (a program before the server it draws on), each given up to
# five seconds, then killed. A process already gone is no failure, also for
# a caller under `set -e`.
xsession_cleanup() {
  local i pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap xsession_cleanup EXIT

# Xvfb writes the display number it chose once it accepts clients; unlike a
# guessed free number, no other server started at the same time can take it.
# Without -noreset the server resets whenever its last client leaves, and a
# client connecting during the reset is turned away: a probe that comes and
# goes while the window manager starts could leave the session without one.
# The screen is 1024 x 768 unless a size such as 1280x800 is given. With
# --authorised the server admits only clients that show its cookie (the
# server accepts every cookie of its -auth file, whatever display it is
# filed under); XAUTHORITY then names the file with the cookie for DISPLAY.
xsession_display() {
  local size=${1:-1024x768} cookie=
  local auth=()
  if [[ ${2:-} == --authorised ]]; then
    cookie=$(mcookie)
    xauth -q -f "$tmp/auth" add :0 . "$cookie"
    auth=(-auth "$tmp/auth")
  fi
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "${auth[@]}" 3>"$tmp/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do [[ -s $tmp/display ]] && break; sleep 0.05; done
  [[ -s $tmp/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -1 "$tmp/display")
  if [[ -n $cookie ]]; then
    xauth -q -f "$tmp/auth" add "$DISPLAY" . "$cookie"
    export XAUTHORITY=$tmp/auth
  fi
}

xsession_window_manager() {
  openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 600); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "FAIL: the window manager did not start"
  exit 1
}

# Inside dbus-run-session: the bus's services learn the display (and the
# variables named), and asking for its address starts the accessibility bus.
xsession_accessibility_bus() {
  dbus-update-activation-environment DISPLAY "$@"
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || { echo "FAIL: no accessibility bus"; exit 1; }
}

# Activates a window as a user's click would, and waits until the window
# manager reports it active: on a loaded machine the first request can come
# before the window manager has taken the window over.
xsession_activate() {
  local wid=$1
  for _ in $(seq 40); do
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1
    [[ $(xdotool getactivewindow 2>/dev/null) == "$wid" ]] && return 0
    sleep 0.5
  done
  echo "FAIL: window $wid never became active"
  exit 1
}
