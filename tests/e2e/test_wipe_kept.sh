#!/usr/bin/env bash
# Whatever wipes a drawing before it was kept (a swatch, "Clear", a picture
# opened over it, a picture brought back from the book), the drawing is kept
# first, in a file of its own: the next run's picture book brings every one
# of them back pixel for pixel, each once, and bringing them back keeps
# nothing new.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

# A home and XDG folders of its own, removed at the end.
tmp=$(mktemp -d /tmp/quorvel-wipe.XXXXXX)
trap 'e2e_cleanup; rm -rf "$tmp"' EXIT
export HOME=$tmp/home XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache \
    XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
folder=$XDG_DATA_HOME/QuorvelDraw/pictures

# A picture of our own to open: a yellow sun on blue.
convert -size 320x200 xc:'#3060C0' -fill '#FFD000' -draw 'circle 160 100 160 160' "$HOME/sun.png"

kept() { find "$folder" -maxdepth 1 -name '*.png' 2>/dev/null | wc -l; }

start() {
    e2e_start_main "$1"
    canvas="$((PX - WX))x${PH}+${WX}+${PY}"
}

swatch() { # left top, in twips from the panel's corner
    xdotool mousemove $((PX + ($1 + 127) / 15)) $((PY + ($2 + 127) / 15)) click 1
}

clear_canvas() {
    local screen_h
    screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
    xdotool mousemove $((PX + (120 + 607) / 15)) $((PY + (screen_h * 3 / 4) + 12)) click 1
}

# A stroke of dots with the pen, from ($1, $2) to the right, then a
# screenshot of it named $3 (its path in $shot).
scribble() {
    local moves=() i
    for i in $(seq 0 12); do
        moves+=(mousemove $((WX + $1 + i * 25)) $((WY + $2 + (i % 4) * 20)))
    done
    xdotool mousemove $((WX + $1)) $((WY + $2)) mousedown 1 "${moves[@]}" mouseup 1
    sleep 0.2
    shot=$(e2e_shot "$3")
}

# Number of pixels in which the canvases of two screenshots differ.
canvas_diff() {
    convert "$1" -crop "$canvas" +repage "$E2E_SHOTS/.a.png"
    convert "$2" -crop "$canvas" +repage "$E2E_SHOTS/.b.png"
    compare -metric AE "$E2E_SHOTS/.a.png" "$E2E_SHOTS/.b.png" null: 2>&1 || true
}
canvas_unlike() { [ "$(canvas_diff "$(e2e_shot "$1")" "$2")" -gt 200 ]; }

e2e_start_display

# --- One run, four ways to wipe a drawing at once, before it was kept. ---
start 1
scribble 60 80 drawn-a
a=$shot
swatch 840 480 # red
e2e_poll 15 canvas_unlike swatched "$a" || e2e_fail "the swatch did not wipe the drawing"

scribble 80 200 drawn-b
b=$shot
clear_canvas
e2e_poll 15 canvas_unlike cleared "$b" || e2e_fail "Clear did not wipe the drawing"

scribble 100 320 drawn-c
c=$shot
e2e_menu File 1
e2e_wait_window "Open Picture" >/dev/null
e2e_poll 15 xdotool search --onlyvisible --name "^Open Picture\$" windowfocus --sync >/dev/null 2>&1 || true
xdotool key ctrl+a
xdotool type --delay 20 "$HOME/sun.png"
xdotool key Return
e2e_poll 15 canvas_unlike opened "$c" || e2e_fail "the picture opened did not replace the drawing"

scribble 120 60 drawn-d
d=$shot
e2e_menu File 3
e2e_book_choose 0 1 # the newest: the drawing kept before the sun was opened
e2e_poll 15 canvas_unlike from-book "$d" || e2e_fail "the picture from the book did not replace the drawing"

sleep 3 # past the keeping delay: nothing drawn is waiting any more
e2e_leave_by_exit_and_ok

# Four drawings, four files; none is a blank canvas.
[ "$(kept)" -eq 4 ] || e2e_fail "$(kept) pictures kept, not 4: $(ls "$folder")"
for f in "$folder"/*.png; do
    [ "$(identify -format %k "$f")" -gt 1 ] || e2e_fail "a blank canvas was kept: $f"
done

# --- The next run's book brings each back, newest first, as drawn. ---
start 2
n=0
for want in "$d" "$c" "$b" "$a"; do
    e2e_menu File 3
    e2e_book_choose "$n" "back-$n"
    diff=$(canvas_diff "$(e2e_shot "back-$n")" "$want")
    [ "$diff" -eq 0 ] || e2e_fail "picture $n of the book differs from the drawing in $diff pixels"
    n=$((n + 1))
done
# Pictures brought back are not new drawings: nothing more is kept, even on
# the way out.
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
[ "$(kept)" -eq 4 ] || e2e_fail "bringing pictures back kept $(kept) pictures, not 4"
echo "PASS"
