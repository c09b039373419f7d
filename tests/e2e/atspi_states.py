#!/usr/bin/python3
"""Reads QuorvelDraw's windows over the AT-SPI bus from outside the program, as
a screen reader would, one role|name|description|enabled|checked a line for
every named thing and every control, named or not. With `press NAME`, does the first action of the control
of that name instead (a check box is toggled as a click would), and prints
nothing. With `where NAME`, prints the control's place on the screen and,
for a number, its value: x y width height [value].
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
    verb = sys.argv[1] if len(sys.argv) > 2 else None
    name = sys.argv[2] if verb else None
    for window in windows():
        for node, text in described(window, line, 16):
            if verb is None:
                print(text)
            elif node.name == name and verb == "press":
                node.queryAction().doAction(0)
                return 0
            elif node.name == name and verb == "where":
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                try:
                    value = f" {node.queryValue().currentValue:g}"
                except NotImplementedError:
                    value = ""
                print(f"{box.x} {box.y} {box.width} {box.height}{value}")
                return 0
    return 1 if verb else 0


if __name__ == "__main__":
    sys.exit(main())
