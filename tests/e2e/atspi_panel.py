#!/usr/bin/python3
"""Looks at QuorvelDraw's tool panel from outside the program, as a screen
reader does, over the AT-SPI bus.

  atspi_panel.py names     one line per panel control: role|name, then
                           canvas|name for the canvas the panel stands on
  atspi_panel.py press N   runs the "Press" action of the control named N
  atspi_panel.py focused   the name of the control with the keyboard focus
  atspi_panel.py checked   the names of the controls reported as checked
  atspi_panel.py about     app|description of the application, panel|role of
                           the panel, then name|description of each control
  atspi_panel.py canvas    name|description|focusable of the canvas
"""
import sys

import pyatspi

from atspi_tree import wait_for
PANEL = "Tools"


def panel():
    return wait_for(lambda a: a.name == PANEL, f"'{PANEL}' panel")


def controls(tools):
    return [c for c in tools if c is not None]


def has_state(acc, state):
    return acc.getState().contains(state)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    tools = panel()
    command = argv[1]
    if command == "names":
        for c in controls(tools):
            print(f"{c.getRoleName()}|{c.name}")
        print(f"canvas|{tools.parent.name}")
    elif command == "press":
        target = next((c for c in controls(tools) if c.name == argv[2]), None)
        if target is None:
            sys.exit(f"no control named '{argv[2]}'")
        action = target.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            sys.exit(f"'{argv[2]}' has no Press action, only {names}")
        if not action.doAction(names.index("Press")):
            sys.exit(f"'{argv[2]}' refused the Press action")
    elif command == "focused":
        everything = [tools.parent] + controls(tools)
        print("\n".join(c.name for c in everything if has_state(c, pyatspi.STATE_FOCUSED)))
    elif command == "about":
        app = tools
        while app.parent is not None and app.getRoleName() != "application":
            app = app.parent
        print(f"app|{app.description}")
        print(f"panel|{tools.getRoleName()}")
        for c in controls(tools):
            print(f"{c.name}|{c.description}")
    elif command == "canvas":
        canvas = tools.parent
        focusable = "focusable" if has_state(canvas, pyatspi.STATE_FOCUSABLE) else "not focusable"
        print(f"{canvas.name}|{canvas.description}|{focusable}")
    elif command == "checked":
        print("\n".join(c.name for c in controls(tools) if has_state(c, pyatspi.STATE_CHECKED)))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
