#!/usr/bin/python3
"""Reads QuorvelDraw's windows over the AT-SPI bus from outside the program, as
a screen reader would, one role|name|description|enabled|checked a line for
every named thing and every control, named or not. With `press NAME`, does the first action of the control
of that name instead (a check box is toggled as a click would), and prints
nothing.
"""
import sys

import pyatspi

from atspi_tree import described, windows

CONTROLS = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_RADIO_BUTTON}


def line(node):
    if not node.name and node.getRole() not in CONTROLS:
        return None
    states = node.getState()
    return "|".join([
        node.getRoleName(),
        node.name,
        node.description or "",
        "enabled" if states.contains(pyatspi.STATE_ENABLED) else "disabled",
        "checked" if states.contains(pyatspi.STATE_CHECKED) else "unchecked",
    ])


def main():
    press = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "press" else None
    for window in windows():
        for node, text in described(window, line, 16):
            if press is None:
                print(text)
            elif node.name == press:
                node.queryAction().doAction(0)
                return 0
    return 1 if press else 0


if __name__ == "__main__":
    sys.exit(main())
