"""What the accessibility clients share: walking an application's tree and
finding the application of a process. Debian's /usr/bin/python3 with
python3-pyatspi and gir1.2-atspi-2.0."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def children(obj):
    return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]


def walk(obj):
    yield obj
    for child in children(obj):
        if child is not None:
            yield from walk(child)


def find_application(pid, timeout_s=10):
    """The accessible application of process `pid` once it shows a window."""
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        for app in children(Atspi.get_desktop(0)):
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.05)
    raise SystemExit("FAIL: no accessible application with pid %d" % pid)
