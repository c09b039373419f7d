#!/usr/bin/python3
"""A menu item of QuorvelDraw's, read over the AT-SPI bus as a screen reader
would: "enabled" or "disabled", "checked" or "unchecked", and its
description (the tooltip), separated by '|'. Nothing when there is no such
item. Usage: atspi_menu_item.py NAME
"""
import sys

import pyatspi

APP = "QuorvelDraw"


def find(node, name, depth=0):
    if node is None or depth > 14:
        return None
    try:
        if node.getRoleName() in ("menu item", "check menu item") and node.name == name:
            return node
        children = list(node)
    except Exception:  # a window closing while it is read
        return None
    for child in children:
        found = find(child, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        for window in app:
            item = find(window, sys.argv[1])
            if item is None:
                continue
            states = item.getState()
            enabled = "enabled" if states.contains(pyatspi.STATE_ENABLED) else "disabled"
            checked = "checked" if states.contains(pyatspi.STATE_CHECKED) else "unchecked"
            print(f"{enabled}|{checked}|{item.description}")
            return


if __name__ == "__main__":
    main()
