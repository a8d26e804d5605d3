#!/usr/bin/python3
"""Starts Orca for a test, with its debug file line buffered, so that every
utterance is on disk as soon as it is spoken: Orca buffers the file itself
and does not end on SIGTERM, so a stopped Orca would lose the end of its log.

    orca_launch.py LOG [orca options...]

Orca refuses to start while any other Orca of the same user runs, even on
another display and bus; a test's Orca has its own of both, so that check
is skipped here.
"""
import builtins
import sys

ORCA = "/usr/bin/orca"
log = sys.argv[1]
real_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[2:]
with real_open(ORCA, encoding="utf-8") as source:
    code = compile(source.read(), ORCA, "exec")
launcher = {"__name__": "orca_launcher", "__file__": ORCA}
exec(code, launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
