#!/usr/bin/python3
"""Does four tasks in the running calculator with keys only, as a blind user
would, and checks what Orca said for each: every `SPEECH OUTPUT` line of its
debug log after a key belongs to that key.

    screen_reader_client.py ORCA_LOG TABLOR PID_FILE

Every wait has a deadline and polls the log; nothing relies on a fixed
sleep. Deadlines are generous: Orca, the program and X share two cores with
other tests.
"""
import os
import re
import subprocess
import sys
import time

DEADLINE_S = 30
# "12:00:00.000000 - SPEECH OUTPUT: 'text'{voice settings}"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?\s*$")
failures = []


class Speech:
    """The utterances in Orca's log, read as they are written."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.spoken = []
        self.mark = 0

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().split("\n")[:-1]  # a partial last line waits
        except FileNotFoundError:
            return
        self.lines = lines
        self.spoken = [m.group(1) for m in
                       (SPOKEN.search(line) for line in lines) if m]

    def since_mark(self):
        self.read()
        return self.spoken[self.mark:]

    def set_mark(self):
        self.read()
        self.mark = len(self.spoken)

    def wait_for(self, patterns, timeout=DEADLINE_S):
        """Waits until every pattern has matched an utterance since the mark,
        in order; returns the utterances heard."""
        deadline = time.monotonic() + timeout
        while True:
            heard = self.since_mark()
            if matches_in_order(heard, patterns) or time.monotonic() > deadline:
                return heard
            time.sleep(0.1)

    def settle(self, quiet=1.0, timeout=DEADLINE_S):
        """Waits until the log has been still for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            try:
                now = os.path.getsize(self.path)
            except FileNotFoundError:
                now = -1
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.1)


def matches_in_order(heard, patterns):
    i = 0
    for utterance in heard:
        if i < len(patterns) and re.search(patterns[i], utterance):
            i += 1
    return i == len(patterns)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def activate(wid):
    """Asks the window manager to activate the window until it reports it
    active: on a loaded machine the first request can come before the window
    manager has taken the window over."""
    for _ in range(40):
        subprocess.run(["xdotool", "windowactivate", "--sync", wid], capture_output=True)
        active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
        if active.stdout.strip() == wid:
            return True
        time.sleep(0.5)
    return False


# A grid's hidden headers, spoken with their role, would say the place a
# second time ("Столбец 2 column header"): the cell's description says it.
HEADER = re.compile(r"(?i:header|заголов)|\b(Столбец|Строка) \d")
PLACE = re.compile(r"столбец \d", re.IGNORECASE)


def step(speech, what, keys, patterns, timeout=DEADLINE_S, move=False):
    """Presses keys (one xdotool call each), waits for the patterns and
    reports what was heard. Nothing heard may name a header; a move within
    a grid tells the new place once."""
    speech.settle()
    speech.set_mark()
    for k in keys:
        key(k)
    heard = speech.wait_for(patterns, timeout) if patterns else None
    speech.settle()
    heard = speech.since_mark()
    ok = matches_in_order(heard, patterns)
    wrong = [h for h in heard if HEADER.search(h)]
    if move and len(PLACE.findall(" | ".join(heard))) != 1:
        wrong.append("the place %d times" % len(PLACE.findall(" | ".join(heard))))
    ok = ok and not wrong
    print(("PASS " if ok else "FAIL ") + what + ": heard " + " | ".join(heard)
          + ("" if ok else "; expected " + " ... ".join(patterns) + "; not " + " | ".join(wrong)), flush=True)
    if not ok:
        failures.append(what)
    return heard


def main():
    log, tablor, pid_file = sys.argv[1:4]
    speech = Speech(log)
    # Orca listens once it has started its event loop.
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        speech.read()
        if any("ORCA: Starting registry" in line for line in speech.lines):
            break
        time.sleep(0.2)
    else:
        print("FAIL: Orca did not start within 90 s")
        return 1
    speech.settle()
    speech.set_mark()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LC_ALL="ru_RU.UTF-8")
    app = subprocess.Popen([tablor], env=env)
    with open(pid_file, "w") as f:
        f.write(str(app.pid))
    try:
        # The window manager maps the window; activating it is what a
        # user's click does, and what makes Orca present it.
        found = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible",
                                "--name", r"^Tablor v\.2$"], capture_output=True, text=True)
        wid = found.stdout.split()[0] if found.stdout.split() else None
        if wid is None:
            print("FAIL: the window did not appear")
            return 1
        if not activate(wid):
            print("FAIL: the window never became active")
            return 1
        heard = speech.wait_for([r"Tablor v\.2"], 60)
        print("start: heard " + " | ".join(heard), flush=True)
        if not matches_in_order(heard, [r"Tablor v\.2"]):
            failures.append("window announced")

        # The determinant: to its page, whose grid takes the focus from the
        # first page's (the window starts with it there), four numbers, Enter.
        step(speech, "determinant page", ["ctrl+Tab"], [r"Вычисление определителя", r"Матрица для определителя",
                                                        r"строка 1, столбец 1"])
        step(speech, "cell 1,1 typed", ["7"], [r"Матрица для определителя, строка 1, столбец 1"])
        step(speech, "editor closed", ["Escape"], [])
        step(speech, "right to 1,2", ["Right"], [r"строка 1.*столбец 2|столбец 2.*строка 1"], move=True)
        step(speech, "cell 1,2 typed", ["5"], [r"строка 1, столбец 2"])
        step(speech, "editor closed", ["Escape"], [])
        step(speech, "down to 2,2", ["Down"], [r"строка 2.*столбец 2|столбец 2.*строка 2"], move=True)
        step(speech, "cell 2,2 typed", ["8"], [r"строка 2, столбец 2"])
        step(speech, "editor closed", ["Escape"], [])
        step(speech, "left to 2,1", ["Left"], [r"строка 2.*столбец 1|столбец 1.*строка 2"], move=True)
        step(speech, "cell 2,1 typed", ["6"], [r"строка 2, столбец 1"])
        step(speech, "determinant computed", ["Return"], [r"Определитель.*\b26\b"])
        step(speech, "to the answer box", ["Escape", "Tab", "Tab"], [r"^26$", r"Определитель"])

        # The inverse: its first result cell.
        step(speech, "inverse page", ["ctrl+Tab"], [r"Вычисление обратной матрицы"])
        step(speech, "cell 1,1 typed", ["2"], [r"Матрица для обращения, строка 1, столбец 1"])
        step(speech, "editor closed", ["Escape"], [])
        step(speech, "down to 2,1", ["Down"], [r"строка 2"], move=True)
        step(speech, "right to 2,2", ["Right"], [r"столбец 2"], move=True)
        step(speech, "cell 2,2 typed", ["4"], [r"строка 2, столбец 2"])
        step(speech, "inverse computed", ["Return"], [r"Обратная матрица.*строка 1, столбец 1.*0,5"])

        # An error: a letter in a cell.
        step(speech, "cell 2,2 typed", ["BackSpace", "x"], [r"x"])
        step(speech, "error shown", ["Return"], [r"'x' is not a valid floating point value\."])
        step(speech, "error closed", ["Return"], [])

        # The order: Shift+Tab from the grid's neighbours to the order box, Up.
        step(speech, "to the order box", ["Escape", "Tab", "Tab", "Tab"], [r"Порядок"])
        step(speech, "order raised", ["Up"], [r"^3$", r"3 на 3"])
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
