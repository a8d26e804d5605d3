#!/usr/bin/python3
"""Drives the running calculator through the accessibility bus only, as a
screen reader would: finds its window, checks that every grid, box and button
has a name, reads cells with their row and column, types into cells with
synthesised keys, presses buttons through their actions and reads the results.

    a11y_client.py PID     exit status 0 when everything matched

Runs under Debian's /usr/bin/python3 (python3-pyatspi, gir1.2-atspi-2.0).
A press is delivered as a delayed click, so every read after an action polls
until its deadline instead of sleeping a fixed time.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import children, find_application, walk  # noqa: E402

# Debian 12's libatspi deprecates get_action_name() but has no successor yet.
warnings.filterwarnings("ignore", "Atspi.Action.get_action_name", DeprecationWarning)

TIMEOUT_S = 10
failures = []


def report(ok, what, detail):
    print(("PASS " if ok else "FAIL ") + what + ": " + detail, flush=True)
    if not ok:
        failures.append(what)


def poll(what, probe, expected, timeout=TIMEOUT_S):
    """Calls probe() until it returns expected or the deadline passes."""
    deadline = time.monotonic() + timeout
    seen = None
    while True:
        try:
            seen = probe()
        except GLib.Error as error:  # an object not there yet
            seen = "error: " + error.message
        if seen == expected or time.monotonic() > deadline:
            break
        time.sleep(0.02)
    report(seen == expected, what, "saw %r, expected %r" % (seen, expected))
    return seen == expected



def named(root, role, name=None):
    return [o for o in walk(root) if o.get_role_name() == role and (name is None or o.get_name() == name)]


def only(root, role, name):
    found = named(root, role, name)
    if len(found) != 1:
        raise SystemExit("FAIL: %d %s named %r" % (len(found), role, name))
    return found[0]


def act(obj, action):
    for i in range(obj.get_n_actions()):
        if obj.get_action_name(i) == action:
            return obj.do_action(i)
    raise SystemExit("FAIL: %r has no action %r" % (obj.get_name(), action))


def cell_text(table, row, col):
    return table.get_accessible_at(row, col).get_name()


def cells(table):
    n = table.get_n_rows()
    return [cell_text(table, r, c) for r in range(n) for c in range(table.get_n_columns())]


def text_of(box):
    return box.get_text(0, box.get_character_count())


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


ESCAPE, RIGHT, DOWN = 0xFF1B, 0xFF53, 0xFF54


def type_cells(table, values):
    """Types values down the diagonal from the current cell (0, 0): a
    printable key opens the editor, Escape closes it, the arrows move on."""
    for i, value in enumerate(values):
        if i:
            key(DOWN)
            key(RIGHT)
        Atspi.generate_keyboard_event(0, value, Atspi.KeySynthType.STRING)
        key(ESCAPE)


def focused(obj):
    return obj.get_state_set().contains(Atspi.StateType.FOCUSED)


def focused_cell(table):
    """The cell that holds the focus: (name, description, row, column)."""
    for cell in children(table):
        if cell is not None and focused(cell):
            index = cell.get_index_in_parent()
            return (cell.get_name(), cell.get_description(), table.get_row_at_index(index),
                    table.get_column_at_index(index))
    return None


def focus_grid(table, expected):
    """Focuses a grid through its own SetFocus action; its current cell then
    holds the focus."""
    act(table, "SetFocus")
    poll("focus on " + table.get_name(), lambda: focused_cell(table), expected)



def main():
    app = find_application(int(sys.argv[1]))
    # Cell texts change under the client; read them from the program each time.
    app.set_cache_mask(Atspi.Cache.NONE)
    frame = only(app, "frame", "Tablor v.2")
    poll("window active", lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE), True)

    grids = sorted(t.get_name() for t in named(frame, "table"))
    report(grids == sorted(["Первая матрица", "Вторая матрица", "Результат",
                            "Матрица для определителя", "Матрица для обращения",
                            "Обратная матрица"]), "grids by name", repr(grids))
    buttons = sorted(b.get_name() for b in named(frame, "push button"))
    report(buttons == sorted(["Сложить", "Вычесть", "Умножить", "Вычислить определитель",
                              "Вычислить обратную матрицу"]
                             + ["Увеличить", "Уменьшить"] * 3
                             + ["Прокрутить влево", "Прокрутить вправо"]), "buttons by name", repr(buttons))
    boxes = sorted(b.get_name() for b in named(frame, "text"))
    report(boxes == sorted(["Определитель", "Справка"]), "boxes by name", repr(boxes))
    orders = sorted(b.get_name() for b in named(frame, "spin button"))
    report(orders == sorted(["Порядок матриц", "Порядок матрицы для определителя", "Порядок обратной матрицы"]),
           "order boxes by name", repr(orders))

    # A cell is a child of its grid, named by its text, at its row and column,
    # which its description tells; the table offers no header for a screen
    # reader to speak a second time.
    result = only(frame, "table", "Результат")
    report((result.get_n_rows(), result.get_n_columns()) == (2, 2), "result grid size",
           repr((result.get_n_rows(), result.get_n_columns())))
    cell = result.get_accessible_at(1, 0)
    index = cell.get_index_in_parent()
    where = (cell.get_role_name(), cell.get_name(), cell.get_description(), result.get_row_at_index(index),
             result.get_column_at_index(index), result.get_row_header(1), result.get_column_header(0))
    report(where == ("table cell", "0", "строка 2, столбец 1, только для чтения", 1, 0, None, None),
           "cell row 1, column 0", repr(where))

    # Each grid of the first page takes the focus through its own action.
    for name, place in [("Первая матрица", "строка 1, столбец 1"), ("Вторая матрица", "строка 1, столбец 1"),
                        ("Результат", "строка 1, столбец 1, только для чтения")]:
        focus_grid(only(frame, "table", name), ("0", place, 0, 0))

    # Determinant page: compute the default zeros, step the order, type a
    # diagonal, compute again.
    act(only(frame, "page tab", "Вычисление определителя"), "Press")
    page = only(frame, "panel", "Вычисление определителя")
    answer = only(page, "text", "Определитель")
    poll("answer box before computing", lambda: text_of(answer), "Ответ")
    compute = only(page, "push button", "Вычислить определитель")
    act(compute, "Press")
    poll("determinant of the zeros", lambda: text_of(answer), "0")
    act(only(page, "push button", "Увеличить"), "Press")
    order = only(page, "spin button", "Порядок матрицы для определителя")
    poll("order after the spinner", lambda: (text_of(order), order.get_current_value()), ("3", 3.0))
    report((order.get_minimum_value(), order.get_maximum_value()) == (2.0, 4.0), "order limits",
           repr((order.get_minimum_value(), order.get_maximum_value())))
    matrix = only(page, "table", "Матрица для определителя")
    poll("grid after the spinner", lambda: (matrix.get_n_rows(), matrix.get_n_columns()), (3, 3))
    focus_grid(matrix, ("0", "строка 1, столбец 1", 0, 0))
    type_cells(matrix, ["2", "3", "4,5"])
    poll("typed cells", lambda: cells(matrix), ["2", "0", "0", "0", "3", "0", "0", "0", "4,5"])
    poll("focused cell after typing", lambda: focused_cell(matrix), ("4,5", "строка 3, столбец 3", 2, 2))
    act(compute, "Press")
    poll("determinant", lambda: text_of(answer), "27")

    # Inverse page: the result grid's cells after computing.
    act(only(frame, "page tab", "Вычисление обратной матрицы"), "Press")
    page = only(frame, "panel", "Вычисление обратной матрицы")
    source = only(page, "table", "Матрица для обращения")
    inverse = only(page, "table", "Обратная матрица")
    focus_grid(inverse, ("0", "строка 1, столбец 1, только для чтения", 0, 0))
    focus_grid(source, ("0", "строка 1, столбец 1", 0, 0))
    type_cells(source, ["2", "-8"])
    poll("typed source cells", lambda: cells(source), ["2", "0", "0", "-8"])
    act(only(page, "push button", "Вычислить обратную матрицу"), "Press")
    poll("inverse cells", lambda: cells(inverse), ["0,5", "0", "0", "-0,125"])

    # A result too long for its cell, made current, shows its whole text in
    # a tip: a tool tip named by that text.
    focus_grid(source, ("-8", "строка 2, столбец 2", 1, 1))
    Atspi.generate_keyboard_event(0, "3", Atspi.KeySynthType.STRING)
    key(ESCAPE)
    act(only(page, "push button", "Вычислить обратную матрицу"), "Press")
    poll("a long inverse cell", lambda: len(cell_text(inverse, 1, 1)) > 8, True)
    whole = cell_text(inverse, 1, 1)
    focus_grid(inverse, ("0,5", "строка 1, столбец 1, только для чтения", 0, 0))
    key(DOWN)
    key(RIGHT)
    app = frame.get_application()
    poll("the tip", lambda: [(t.get_role_name(), t.get_name()) for t in named(app, "tool tip")],
         [("tool tip", whole)])
    poll("no unnamed window", lambda: [w.get_role_name() for w in children(app) if not w.get_name()], [])

    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
