#!/usr/bin/python3
"""The pen's colour dialog as a screen reader meets it, over the AT-SPI bus
from outside the program.

  atspi_colours.py list         every swatch of each colour list, one a line:
                                list name|item name, '*' after a selected one
  atspi_colours.py watch SECS   for SECS seconds, the name of every swatch
                                whose selection or focus a screen reader is
                                told of, one a line
"""
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "QuorvelDraw"


def lists(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        if node.getRole() == pyatspi.ROLE_LIST:
            yield node
        children = list(node)
    except Exception:  # a window closing while it is read
        return
    for child in children:
        yield from lists(child, depth + 1)


def colour_lists():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            for window in app:
                if window is not None and window.getRole() == pyatspi.ROLE_DIALOG:
                    yield from lists(window)


def show():
    for found in colour_lists():
        for item in found:
            if item is None:
                continue
            mark = "*" if item.getState().contains(pyatspi.STATE_SELECTED) else ""
            print(f"{found.name}|{item.name}{mark}")


def watch(seconds):
    heard = []

    def on_event(event):
        try:
            if event.source.getRole() == pyatspi.ROLE_LIST_ITEM and (event.detail1 or event.type.startswith("focus")):
                heard.append(event.source.name)
        except Exception:
            pass

    kinds = ["object:state-changed:selected", "object:state-changed:focused", "focus:"]
    pyatspi.Registry.registerEventListener(on_event, *kinds)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    # Ready to hear: whoever waits on this line may press keys now.
    print("listening", flush=True)
    pyatspi.Registry.start()
    for name in heard:
        print(name)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    if argv[1] == "list":
        show()
    elif argv[1] == "watch":
        watch(float(argv[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
