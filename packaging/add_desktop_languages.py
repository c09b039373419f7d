#!/usr/bin/env python3
"""Adds the menu entry's and the metainfo's texts of new languages.

    python3 packaging/add_desktop_languages.py FOLDER...

Each FOLDER is a translator's folder named after its language code ("ru",
"zh_TW") holding done.json, whose keys desktop-GenericName, desktop-Comment
and desktop-summary give the three texts. Their lines go into
packaging/quorveldraw.desktop (GenericName[code]=, Comment[code]=) and the
metainfo (<summary xml:lang="code">), in the order of the codes, beside
those there are. A language already there is left as it is, so the script
may be run again; a folder missing a text changes nothing and says so.
"""
import html
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
DESKTOP = HERE / "quorveldraw.desktop"
METAINFO = HERE / "example.quorvelkids.quorveldraw.metainfo.xml"
KEYS = ("desktop-GenericName", "desktop-Comment", "desktop-summary")


def one_line(text):
    # A desktop entry's value is one line; a translator's stray newline or
    # surrounding space would break it.
    return " ".join(text.split())


def add_desktop(lines, key, code, text):
    """Inserts key[code]=text among the key[..] lines, in code order."""
    pattern = re.compile(re.escape(key) + r"(\[([^\]]+)\])?=")
    places = [(i, m.group(2)) for i, line in enumerate(lines) if (m := pattern.match(line))]
    if not places:
        raise SystemExit(f"{DESKTOP}: no {key}= line")
    if any(c == code for _, c in places):
        return False
    at = places[-1][0] + 1
    for i, c in places:
        if c is not None and c > code:
            at = i
            break
    lines.insert(at, f"{key}[{code}]={one_line(text)}")
    return True


def add_summary(lines, code, text):
    lang = code.replace("_", "-")
    pattern = re.compile(r'\s*<summary( xml:lang="([^"]+)")?>')
    places = [(i, m.group(2)) for i, line in enumerate(lines) if (m := pattern.match(line))]
    if not places:
        raise SystemExit(f"{METAINFO}: no <summary>")
    if any(c == lang for _, c in places):
        return False
    at = places[-1][0] + 1
    for i, c in places:
        if c is not None and c > lang:
            at = i
            break
    lines.insert(at, f'  <summary xml:lang="{lang}">{html.escape(one_line(text), quote=False)}</summary>')
    return True


def main(folders):
    if not folders:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    desktop = DESKTOP.read_text(encoding="utf-8").split("\n")
    metainfo = METAINFO.read_text(encoding="utf-8").split("\n")
    status = 0
    for folder in map(pathlib.Path, folders):
        code = folder.name
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", code):
            print(f"{folder}: not named after a language code", file=sys.stderr)
            status = 1
            continue
        try:
            texts = json.loads((folder / "done.json").read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            print(f"{folder}: {e}", file=sys.stderr)
            status = 1
            continue
        missing = [k for k in KEYS if not str(texts.get(k, "")).strip()]
        if missing:
            print(f"{code}: no {', '.join(missing)}: left out", file=sys.stderr)
            status = 1
            continue
        added = add_desktop(desktop, "GenericName", code, texts["desktop-GenericName"])
        added |= add_desktop(desktop, "Comment", code, texts["desktop-Comment"])
        added |= add_summary(metainfo, code, texts["desktop-summary"])
        print(f"{code}: {'added' if added else 'already there'}")
    DESKTOP.write_text("\n".join(desktop), encoding="utf-8")
    METAINFO.write_text("\n".join(metainfo), encoding="utf-8")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
