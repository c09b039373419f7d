#!/usr/bin/python3
"""Reads QuorvelDraw's windows over the AT-SPI bus as a screen reader would:
every named part that shows, with its role and the actions it offers, one
role|name|action,action a line. With `where NAME`, prints instead the centre
of the first part of that name on the screen ("x y"), or fails if none shows.
"""
import sys

import pyatspi

from atspi_tree import described, windows


def line(node):
    """Only what shows: a hidden part offers nothing to a person."""
    if not node.name or not node.getState().contains(pyatspi.STATE_SHOWING):
        return None
    try:
        action = node.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        actions = []
    return "|".join([node.getRoleName(), node.name, ",".join(actions)])


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "where":
        for window in windows():
            for node, _ in described(window, line, 20):
                if node.name == sys.argv[2]:
                    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    if box.width > 0 and box.height > 0:
                        print(box.x + box.width // 2, box.y + box.height // 2)
                        return 0
        return 1
    for window in windows():
        for _, text in described(window, line, 20):
            print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
