#!/usr/bin/python3
"""QuorvelDraw's main window in another language, read over the AT-SPI bus
from outside the program, found by role rather than by its English names.

  atspi_languages.py panel   one line per control of the tool bar: role|name
  atspi_languages.py menus   one line per menu of the menu bar, left to right
                             on the screen: name|x|width
"""
import sys
import time

import pyatspi

APP = "QuorvelDraw"


def find(root, match, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if match(root):
            return root
        children = list(root)
    except Exception:  # a window closing while it is read
        return None
    for child in children:
        found = find(child, match, depth + 1)
        if found is not None:
            return found
    return None


def by_role(role):
    # The program may still be starting: wait for the part to show up.
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                found = find(app, lambda a: a.getRole() == role)
                if found is not None and found.childCount > 0:
                    return found
        time.sleep(0.2)
    sys.exit(f"no {role} in {APP}")


def main(argv):
    if argv[1] == "panel":
        for control in by_role(pyatspi.ROLE_TOOL_BAR):
            print(f"{control.getRoleName()}|{control.name}")
    elif argv[1] == "menus":
        menus = []
        for menu in by_role(pyatspi.ROLE_MENU_BAR):
            box = menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            menus.append((box.x, box.width, menu.name))
        for x, width, name in sorted(menus):
            print(f"{name}|{x}|{width}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
