"""What the tests' AT-SPI readers share: finding QuorvelDraw on the bus, as a
screen reader does from outside the program, and going through its tree of
accessible parts. A part that goes away while it is read (a window closing)
is passed over, with what is below it.
"""
import sys
import time

import pyatspi

APP = "QuorvelDraw"


def apps():
    """The program's entries on the bus (none while it is not there)."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            yield app


def windows():
    for app in apps():
        yield from app


def find(root, match, depth=12):
    """The first part, depth first from root and at most `depth` levels
    down, for which match(part) is true; None if there is none."""
    if root is None or depth < 0:
        return None
    try:
        if match(root):
            return root
        children = list(root)
    except Exception:
        return None
    for child in children:
        found = find(child, match, depth - 1)
        if found is not None:
            return found
    return None


def wait_for(match, what):
    """The first part of the program for which match(part) is true and which
    has parts of its own, waiting up to 30 s for the program to show it."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in apps():
            found = find(app, match)
            if found is not None and found.childCount > 0:
                return found
        time.sleep(0.2)
    sys.exit(f"no {what} of {APP} on the accessibility bus")


def described(root, describe, depth):
    """(part, line) for every part from root down, at most `depth` levels,
    for which describe(part) gives a line."""
    if root is None or depth < 0:
        return
    try:
        line = describe(root)
        children = list(root)
    except Exception:
        return
    if line is not None:
        yield root, line
    for child in children:
        yield from described(child, describe, depth - 1)
