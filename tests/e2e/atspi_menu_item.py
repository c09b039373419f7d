#!/usr/bin/python3
"""A menu item of QuorvelDraw's, read over the AT-SPI bus as a screen reader
would: "enabled" or "disabled", "checked" or "unchecked", and its
description (the tooltip), separated by '|'. Nothing when there is no such
item. Usage: atspi_menu_item.py NAME
"""
import sys

import pyatspi

from atspi_tree import find, windows

def main():
    name = sys.argv[1]
    for window in windows():
        item = find(window, lambda n: n.getRoleName() in ("menu item", "check menu item") and n.name == name, 14)
        if item is None:
            continue
        states = item.getState()
        enabled = "enabled" if states.contains(pyatspi.STATE_ENABLED) else "disabled"
        checked = "checked" if states.contains(pyatspi.STATE_CHECKED) else "unchecked"
        print(f"{enabled}|{checked}|{item.description}")
        return


if __name__ == "__main__":
    main()
