#!/usr/bin/env bash
# The tests leave the user's home alone. "setup" makes a home that looks like
# a child's (kept pictures, a saved drawing, the program's settings) and notes
# every byte, name, mode and time in it; every test then runs with HOME
# pointing there and no XDG folders set, so anything that escaped its private
# folders would land in it. "check", after the last test, finds it unchanged:
# nothing added, removed, rewritten or even touched.
# Usage: sentinel_home.sh setup|check HOME_DIR
set -euo pipefail
mode=$1
home=$2
manifest=$home.manifest

# Every entry with its type, mode, size and modification time, and every
# file's contents by checksum.
snapshot() {
    (cd "$home" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort &&
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}

case $mode in
setup)
    rm -rf "$home" "$manifest"
    pictures=$home/.local/share/QuorvelDraw/pictures
    mkdir -p "$pictures" "$home/.config/QuorvelDraw" "$home/Pictures"
    # Pictures a child kept on earlier days, each a different tiny PNG.
    for day in 01 02 03 04 05 06; do
        convert -size 8x8 "xc:#${day}80C0" "$pictures/2026-12-$day 10.00.00.png"
    done
    convert -size 16x16 xc:yellow "$home/Pictures/my drawing.png"
    printf '[General]\nlastFolder=%s/Pictures\n' "$home" >"$home/.config/QuorvelDraw/QuorvelDraw.conf"
    # A time in the past, so that a write in the same second still shows.
    find "$home" -exec touch -h -d '2026-01-02 03:04:05' {} +
    snapshot >"$manifest"
    echo "sentinel home at $home: $(find "$home" -type f | wc -l) files"
    ;;
check)
    [ -f "$manifest" ] || { echo "FAIL: no snapshot of $home was taken" >&2; exit 1; }
    if ! changes=$(diff "$manifest" <(snapshot)); then
        echo "FAIL: the tests changed the home they ran with ($home):" >&2
        echo "$changes" >&2
        exit 1
    fi
    echo "PASS: $home is as it was ($(wc -l <"$manifest") entries and checksums)"
    ;;
*)
    echo "usage: $0 setup|check HOME_DIR" >&2
    exit 2
    ;;
esac
