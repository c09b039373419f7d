#!/usr/bin/env python3
"""The shape of the code, checked from its #include lines.

Each room of src/ has a rank; a file includes only its own room or rooms of a
lower rank, so dependencies point one way:
    app -> windows, widgets, tools, replay -> drawing, keeping, files
        -> picture, settings, codec -> platform -> Qt
Besides that, no two files include each other; nothing in picture/,
drawing/, keeping/, files/ or codec/ includes a widget (our own or the
toolkit's), so the picture, kept pictures and picture files work without a
window and whatever they must show goes through a seam the widgets fill; and
the picture model grants no friend: the history reaches the surface through
its public face only.

Usage: layers.py SRC_DIR   (prints every breach; exit status 1 if any)
"""
import pathlib
import re
import sys

RANK = {
    "platform": 0,
    "picture": 1,
    "settings": 1,
    "codec": 1,
    "keeping": 2,
    "drawing": 2,
    "files": 2,
    "tools": 3,
    "widgets": 3,
    "windows": 3,
    "replay": 3,
    "app": 4,
}
# Rooms of the same rank that must not lean on each other.
APART = {frozenset({"keeping", "drawing"}), frozenset({"keeping", "files"}), frozenset({"drawing", "files"})}
MODEL_ROOMS = ("picture", "drawing")
WIDGET_FREE_ROOMS = MODEL_ROOMS + ("keeping", "files", "codec")
WIDGET_HEADER = re.compile(r"<(QtWidgets(/.*)?|Q(\w*Widget|\w*Dialog|MainWindow|Label|PushButton|ScrollBar|Frame|Menu|MenuBar|"
                           r"MessageBox|Application|AbstractButton|LineEdit|\w*Layout|ToolTip|StyleOption|Style))>")
OWN_INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/([^"]+)"')
ANY_INCLUDE = re.compile(r"^\s*#\s*include\s+(<[^>]+>)")


def main(src: pathlib.Path) -> int:
    breaches = []
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        room = path.relative_to(src).parts[0]
        name = path.relative_to(src).as_posix()
        text = path.read_text(encoding="utf-8")
        if room not in RANK:
            breaches.append(f"{name}: room {room}/ has no place in the order of rooms")
            continue
        for number, line in enumerate(text.splitlines(), 1):
            own = OWN_INCLUDE.match(line)
            if own:
                target_room, target = own.group(1), f"{own.group(1)}/{own.group(2)}"
                edges.setdefault(name, set()).add(target)
                if target_room not in RANK:
                    breaches.append(f"{name}:{number}: includes {target}, outside the known rooms")
                elif RANK[target_room] > RANK[room]:
                    breaches.append(f"{name}:{number}: {room}/ includes {target}, from a room above it")
                elif target_room != room and frozenset({room, target_room}) in APART:
                    breaches.append(f"{name}:{number}: {room}/ includes {target}; the two rooms stand apart")
                if room in WIDGET_FREE_ROOMS and target_room == "widgets":
                    breaches.append(f"{name}:{number}: {room}/ includes the widget {target}")
            system = ANY_INCLUDE.match(line)
            if system and room in WIDGET_FREE_ROOMS and WIDGET_HEADER.match(system.group(1)):
                breaches.append(f"{name}:{number}: {room}/ includes the widget header {system.group(1)}")
            if room == "picture" and re.search(r"\bfriend\b", line) and not line.lstrip().startswith("//"):
                breaches.append(f"{name}:{number}: the picture model grants a friend")
    # Two files that include each other, as header pairs or through a .cpp:
    # a header and its .cpp are one unit, so a .cpp that includes another
    # unit's header whose .cpp includes this unit's header is a cycle too.
    units = {}
    for a, targets in edges.items():
        unit = a.rsplit(".", 1)[0]
        units.setdefault(unit, set()).update(t.rsplit(".", 1)[0] for t in targets)
    for a, targets in units.items():
        for b in targets:
            if b != a and a in units.get(b, set()) and a < b:
                breaches.append(f"{a} and {b} include each other")
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")))
