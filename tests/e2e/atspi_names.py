#!/usr/bin/python3
"""Every named thing in QuorvelDraw's windows, read over the AT-SPI bus from
outside the program as a screen reader would: one role|name a line, and '*'
after the one with the keyboard focus.
"""
import pyatspi

from atspi_tree import described, windows


def line(node):
    if not node.name:
        return None
    focused = "*" if node.getState().contains(pyatspi.STATE_FOCUSED) else ""
    return f"{node.getRoleName()}|{node.name}{focused}"


def main():
    for window in windows():
        for _, text in described(window, line, 14):
            print(text)


if __name__ == "__main__":
    main()
