#!/usr/bin/python3
"""Explores the running calculator's whole accessible tree, as accessibility
inspectors and a screen reader's review mode do, and checks after every
object that the program is still alive and answered in time: every control
of every page, shown or hidden, and every cell of every grid, each asked its
role, name, description, state, place, text, value, table and actions.

    a11y_explore_client.py PID WINDOW_ID     exit status 0 when it survived

The tree is explored at start (three pages never shown), after each page has
been shown, after every grid has grown to 4 x 4, and after the window has
been made small and then large. Runs under Debian's /usr/bin/python3
(python3-pyatspi, gir1.2-atspi-2.0).
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import find_application, walk  # noqa: E402

# Debian 12's libatspi deprecates some getters that have no successor yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# A query that takes longer than this is a hang.
CALL_TIMEOUT_MS = 5000

class Explorer:
    def __init__(self, pid):
        self.pid = pid
        self.objects = 0
        self.errors = {}

    def alive(self):
        try:
            with open("/proc/%d/stat" % self.pid) as stat:
                return stat.read().split(") ")[1][0] not in "ZX"
        except OSError:
            return False

    def ask(self, what, call, *args):
        """One query: it must be answered, in time, and leave the program alive."""
        try:
            result = call(*args)
        except GLib.Error as error:
            self.errors.setdefault(error.message, []).append(what)
            result = None
        if not self.alive():
            raise SystemExit("FAIL: the program died after %s" % what)
        return result

    def explore(self, obj, path):
        self.objects += 1
        where = "%s (%s)" % (path, self.ask(path + " role", obj.get_role_name))
        # A table's cells first, before any other query could have made a
        # grid of a page never shown ready: a cell's state needs what only
        # the grid's view knows (current cell, selection, place).
        if self.ask(where + " table", obj.get_table_iface):
            self.table(obj, where)
        for query in (obj.get_name, obj.get_description, obj.get_state_set, obj.get_index_in_parent,
                      obj.get_parent, obj.get_attributes, obj.get_relation_set, obj.get_interfaces):
            self.ask(where + " " + query.__name__, query)
        self.component(obj, where)
        self.text(obj, where)
        self.value(obj, where)
        self.actions(obj, where)
        self.selection(obj, where)
        count = self.ask(where + " child count", obj.get_child_count) or 0
        for i in range(count):
            child = self.ask(where + " child %d" % i, obj.get_child_at_index, i)
            if child is not None:
                self.explore(child, "%s/%d" % (path, i))

    def component(self, obj, where):
        if not self.ask(where + " component", obj.get_component_iface):
            return
        box = self.ask(where + " extents", obj.get_extents, Atspi.CoordType.SCREEN)
        if box is not None:
            self.ask(where + " child at its centre", obj.get_accessible_at_point,
                     box.x + box.width // 2, box.y + box.height // 2, Atspi.CoordType.SCREEN)
        self.ask(where + " layer", obj.get_layer)

    def text(self, obj, where):
        if not self.ask(where + " text", obj.get_text_iface):
            return
        n = self.ask(where + " character count", obj.get_character_count) or 0
        self.ask(where + " whole text", obj.get_text, 0, n)
        self.ask(where + " caret", obj.get_caret_offset)
        self.ask(where + " selections", obj.get_n_selections)
        for offset in sorted({0, n // 2, max(n - 1, 0)}):
            self.ask(where + " attribute run", obj.get_attribute_run, offset, True)
            self.ask(where + " character extents", obj.get_character_extents, offset, Atspi.CoordType.SCREEN)
            self.ask(where + " word", obj.get_text_at_offset, offset, Atspi.TextBoundaryType.WORD_START)
            self.ask(where + " line", obj.get_text_at_offset, offset, Atspi.TextBoundaryType.LINE_START)

    def value(self, obj, where):
        if not self.ask(where + " value", obj.get_value_iface):
            return
        for query in (obj.get_current_value, obj.get_minimum_value, obj.get_maximum_value,
                      obj.get_minimum_increment):
            self.ask(where + " " + query.__name__, query)

    def actions(self, obj, where):
        if not self.ask(where + " action", obj.get_action_iface):
            return
        for i in range(self.ask(where + " action count", obj.get_n_actions) or 0):
            self.ask(where + " action name", obj.get_action_name, i)
            self.ask(where + " action description", obj.get_action_description, i)
            self.ask(where + " key binding", obj.get_key_binding, i)

    def selection(self, obj, where):
        if self.ask(where + " selection", obj.get_selection_iface):
            self.ask(where + " selected children", obj.get_n_selected_children)

    def table(self, obj, where):
        for r in range(self.ask(where + " rows", obj.get_n_rows) or 0):
            for c in range(self.ask(where + " columns", obj.get_n_columns) or 0):
                cell = self.ask(where + " cell %d,%d" % (r, c), obj.get_accessible_at, r, c)
                if cell is not None:
                    self.ask("%s cell %d,%d state" % (where, r, c), cell.get_state_set)
        rows = self.ask(where + " rows", obj.get_n_rows) or 0
        cols = self.ask(where + " columns", obj.get_n_columns) or 0
        for query in (obj.get_n_selected_rows, obj.get_n_selected_columns, obj.get_selected_rows,
                      obj.get_selected_columns, obj.get_caption, obj.get_summary):
            self.ask(where + " " + query.__name__, query)
        for r in range(rows):
            self.ask(where + " row description", obj.get_row_description, r)
            self.ask(where + " row header", obj.get_row_header, r)
            self.ask(where + " row selected", obj.is_row_selected, r)
        for c in range(cols):
            self.ask(where + " column description", obj.get_column_description, c)
            self.ask(where + " column header", obj.get_column_header, c)
            self.ask(where + " column selected", obj.is_column_selected, c)
        for r in range(rows):
            for c in range(cols):
                cell = self.ask(where + " cell %d,%d" % (r, c), obj.get_accessible_at, r, c)
                if cell is None:
                    continue
                here = "%s cell %d,%d" % (where, r, c)
                for query in (cell.get_state_set, cell.get_name, cell.get_description, cell.get_role_name,
                              cell.get_index_in_parent, cell.get_parent):
                    self.ask(here + " " + query.__name__, query)
                self.ask(here + " selected", obj.is_selected, r, c)
                index = self.ask(here + " index", obj.get_index_at, r, c)
                if index is not None:
                    self.ask(here + " row at index", obj.get_row_at_index, index)
                    self.ask(here + " column at index", obj.get_column_at_index, index)
                self.component(cell, here)
                if self.ask(here + " cell interface", cell.get_table_cell):
                    for query in (cell.get_position, cell.get_row_span, cell.get_column_span,
                                  cell.get_row_header_cells, cell.get_column_header_cells, cell.get_table):
                        self.ask(here + " " + query.__name__, query)




def press(explorer, app, role, name):
    """Presses every object of that role and name, waiting for the delayed click."""
    for obj in walk(app):
        if obj.get_role_name() == role and obj.get_name() == name:
            for i in range(obj.get_n_actions()):
                if obj.get_action_name(i) == "Press":
                    explorer.ask("press " + name, obj.do_action, i)
                    time.sleep(0.3)


def step(explorer, app, what):
    start = explorer.objects
    explorer.explore(app, "app")
    print("PASS %s: %d objects explored, the program alive after each" % (what, explorer.objects - start),
          flush=True)


def main():
    pid, window = int(sys.argv[1]), sys.argv[2]
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    explorer = Explorer(pid)
    app = find_application(pid)
    app.set_cache_mask(Atspi.Cache.NONE)

    step(explorer, app, "at start")
    press(explorer, app, "page tab", "Вычисление обратной матрицы")
    step(explorer, app, "the inverse page shown")
    for tab in ("Вычисление определителя", "Справка", "Арифметические операции"):
        press(explorer, app, "page tab", tab)
    step(explorer, app, "every page shown")
    for _ in range(2):
        press(explorer, app, "push button", "Увеличить")
    step(explorer, app, "grids of order 4")
    press(explorer, app, "push button", "Вычислить определитель")
    press(explorer, app, "push button", "Вычислить обратную матрицу")
    step(explorer, app, "after computing")
    for size in ("200 120", "1000 700"):
        subprocess.run(["xdotool", "windowsize", "--sync", window] + size.split(), check=False, timeout=10)
        time.sleep(0.3)
        step(explorer, app, "window resized to " + size.replace(" ", " x "))
    for message, queries in sorted(explorer.errors.items()):
        print("FAIL: %d queries not answered, the first %s: %s" % (len(queries), queries[0], message))
    return 1 if explorer.errors else 0


if __name__ == "__main__":
    sys.exit(main())
