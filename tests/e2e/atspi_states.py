#!/usr/bin/python3
"""Reads QuorvelDraw's windows over the AT-SPI bus from outside the program, as
a screen reader would, one role|name|description|enabled|checked a line for
every named thing and every control, named or not. With `press NAME`, does the first action of the control
of that name instead (a check box is toggled as a click would), and prints
nothing.
"""
import sys

import pyatspi

APP = "QuorvelDraw"
CONTROLS = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_RADIO_BUTTON}


def walk(node, depth=0):
    if node is None or depth > 16:
        return
    try:
        if node.name or node.getRole() in CONTROLS:
            states = node.getState()
            yield node, "|".join([
                node.getRoleName(),
                node.name,
                node.description or "",
                "enabled" if states.contains(pyatspi.STATE_ENABLED) else "disabled",
                "checked" if states.contains(pyatspi.STATE_CHECKED) else "unchecked",
            ])
        children = list(node)
    except Exception:  # a window closing while it is read
        return
    for child in children:
        yield from walk(child, depth + 1)


def main():
    press = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "press" else None
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        for window in app:
            for node, line in walk(window):
                if press is None:
                    print(line)
                elif node.name == press:
                    node.queryAction().doAction(0)
                    return 0
    return 1 if press else 0


if __name__ == "__main__":
    sys.exit(main())
