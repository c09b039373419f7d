#!/usr/bin/python3
"""Prints what QuorvelDraw's open message boxes and dialogs say, read over the
AT-SPI bus from outside the program as a screen reader would: the text of
every label in them, one after another. Prints nothing when none is open.
"""
import pyatspi

APP = "QuorvelDraw"
BOXES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)


def labels(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        if node.getRole() == pyatspi.ROLE_LABEL and node.name:
            yield node.name
        children = list(node)
    except Exception:  # a window closing while it is read
        return
    for child in children:
        yield from labels(child, depth + 1)


def main():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        for window in app:
            if window is not None and window.getRole() in BOXES:
                for text in labels(window):
                    print(text)


if __name__ == "__main__":
    main()
