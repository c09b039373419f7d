#!/usr/bin/python3
"""Reads the words QuorvelDraw shows in one of its windows from outside the
program, as a screen reader does, over the AT-SPI bus.

  atspi_text.py TITLE   one line per label in the window titled TITLE
"""
import sys
import time

import pyatspi

APP = "QuorvelDraw"


def labels(root, found, depth=0):
    if root is None or depth > 12:
        return found
    if root.getRole() == pyatspi.ROLE_LABEL:
        found.append(root.name)
    for child in root:
        labels(child, found, depth + 1)
    return found


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    # The window may still be opening: wait for it to show up.
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != APP:
                continue
            for window in app:
                if window is not None and window.name == argv[1]:
                    print("\n".join(labels(window, [])))
                    return
        time.sleep(0.2)
    sys.exit(f"no window '{argv[1]}' of {APP} on the accessibility bus")


if __name__ == "__main__":
    main(sys.argv)
