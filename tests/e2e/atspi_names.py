#!/usr/bin/python3
"""Every named thing in QuorvelDraw's windows, read over the AT-SPI bus from
outside the program as a screen reader would: one role|name a line, and '*'
after the one with the keyboard focus.
"""
import pyatspi

APP = "QuorvelDraw"


def walk(node, depth=0):
    if node is None or depth > 14:
        return
    try:
        if node.name:
            focused = "*" if node.getState().contains(pyatspi.STATE_FOCUSED) else ""
            yield f"{node.getRoleName()}|{node.name}{focused}"
        children = list(node)
    except Exception:  # a window closing while it is read
        return
    for child in children:
        yield from walk(child, depth + 1)


def main():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            for window in app:
                for line in walk(window):
                    print(line)


if __name__ == "__main__":
    main()
