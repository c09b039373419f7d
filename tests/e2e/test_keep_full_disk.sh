#!/usr/bin/env bash
# Keeping on a disk that is full: the last good kept picture stays whole,
# byte for byte, nothing half-written is left beside it, and the picture
# book says why the newest drawing could not be kept. With room again,
# keeping goes on by itself.

source "$(dirname "$0")/lib.sh" "$1" "$2"
# A private session bus, with this test's folders, for the accessibility
# bus the texts on screen are read over.
e2e_start_session_bus
source "$(dirname "$0")/windows.sh"

[ "$(id -u)" -eq 0 ] || e2e_fail "mounting a small disk needs root"

# A home and XDG folders of its own; the data folder is a disk of one
# megabyte, unmounted at the end.
tmp=$(mktemp -d /tmp/quorvel-full.XXXXXX)
disk=$tmp/data
mkdir -p "$disk"
mount -t tmpfs -o size=1m,mode=0700 tmpfs "$disk"
trap 'e2e_cleanup; umount "$disk" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export HOME=$tmp/home XDG_DATA_HOME=$disk XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache \
    XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
folder=$disk/QuorvelDraw/pictures

one_kept() { [ "$(find "$folder" -maxdepth 1 -name '*.png' | wc -l)" -eq 1 ]; }

# Dots with the pen along a row starting at ($1, $2).
scribble() {
    local moves=() i
    for i in $(seq 0 20); do
        moves+=(mousemove $((WX + $1 + i * 20)) $((WY + $2 + (i % 5) * 15)))
    done
    xdotool mousemove $((WX + $1)) $((WY + $2)) mousedown 1 "${moves[@]}" mouseup 1
}

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN

# A drawing, kept a moment later.
scribble 60 100
e2e_poll 15 one_kept || e2e_fail "the drawing was not kept"
sleep 3 # every dot of it
file=$(find "$folder" -maxdepth 1 -name '*.png')
good=$(md5sum <"$file")

# The disk fills up; more is drawn, and the keeping delay passes.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
[ "$(df --output=avail "$disk" | tail -n 1)" -eq 0 ] || e2e_fail "the disk did not fill up"
scribble 60 300
sleep 4
[ "$(md5sum <"$file")" = "$good" ] || e2e_fail "the kept picture changed on a full disk"
# Beside it only its thumbnail and its recipe, each in a folder of their own.
[ "$(ls -A "$folder")" = "$(printf '%s\nrecipes\nthumbnails' "$(basename "$file")")" ] ||
    e2e_fail "left beside the picture: $(ls -A "$folder")"
[ "$(ls -A "$folder/thumbnails")" = "$(basename "$file")" ] ||
    e2e_fail "left beside the thumbnail: $(ls -A "$folder/thumbnails")"
[ "$(ls -A "$folder/recipes")" = "$(basename "${file%.png}").recipe" ] ||
    e2e_fail "left beside the recipe: $(ls -A "$folder/recipes")"

# The book says why.
e2e_menu File 3
e2e_wait_window "Picture Book" >/dev/null
e2e_shot book-full >/dev/null
words=$(/usr/bin/python3 "$(dirname "$0")/atspi_text.py" "Picture Book")
grep -q "No space left on device" <<<"$words" || e2e_fail "the book does not say the disk is full: $words"
xdotool key Escape
e2e_wait_no_window "Picture Book"

# Room again: the next change is kept over the same file. The book may be
# gone from the screen a moment before the window takes input again, so the
# stroke is made again until it shows.
rm -f "$disk/filler"
drawn_at() { e2e_pixel_check $((WX + 60)) $((WY + 500)) not FFFFFF; }
for _ in 1 2 3; do
    scribble 60 500
    e2e_poll 5 drawn_at && break
done
drawn_at || e2e_fail "the stroke after the book closed did not draw"
changed() { [ "$(md5sum <"$file")" != "$good" ]; }
e2e_poll 15 changed || e2e_fail "with room again the picture was not kept"
[ "$(find "$folder" -maxdepth 1 -name '*.png' | wc -l)" -eq 1 ] || e2e_fail "a second file appeared: $(ls -A "$folder")"
echo "PASS"
