#!/usr/bin/python3
"""QuorvelDraw's main window in another language, read over the AT-SPI bus
from outside the program, found by role rather than by its English names.

  atspi_languages.py panel   one line per control of the tool bar: role|name
  atspi_languages.py menus   one line per menu of the menu bar, left to right
                             on the screen: name|x|width
"""
import sys

import pyatspi

from atspi_tree import wait_for

def by_role(role):
    return wait_for(lambda a: a.getRole() == role, role)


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
