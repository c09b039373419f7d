#!/usr/bin/env bash
# Nothing a child draws is lost: a picture is kept a moment after it changes
# and survives the program being killed; one drawn just before "EXIT" and
# "OK", or before the desktop ends the program, is kept too. The picture book
# of the next run brings it back, pixel for pixel.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

data=$(mktemp -d /tmp/quorvel-data.XXXXXX)
trap 'e2e_cleanup; rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data
folder=$data/QuorvelDraw/pictures

kept() { find "$folder" -maxdepth 1 -name '*.png' 2>/dev/null | wc -l; }

start() { e2e_start_main "$1"; }

swatch() { # left top, in twips from the panel's corner
    xdotool mousemove $((PX + ($1 + 127) / 15)) $((PY + ($2 + 127) / 15)) click 1
}
# A dot with the pen at the canvas's corner: a page of one colour alone is
# no drawing and is never kept.
dot() {
    xdotool mousemove $((WX + 40)) $((WY + 40)) click 1
}

# A strip of the canvas as raw pixels, from screenshot $1.
canvas_of() {
    convert "$1" -crop "600x400+$((WX + 10))+$((WY + 40))" +repage -depth 8 rgb:- | md5sum
}

# File > Picture Book..., then Return on the newest tile.
bring_back_newest() {
    e2e_menu File 3
    e2e_book_choose 0 "$1"
}

e2e_start_display

# 1. Draw, wait past the quiet spell, and the program is killed outright.
start 1
swatch 840 480 # red
xdotool mousemove $((WX + 100)) $((WY + 100)) mousedown 1 mousemove $((WX + 250)) $((WY + 180)) \
    mousemove $((WX + 400)) $((WY + 150)) mouseup 1
for _ in $(seq 1 100); do
    [ "$(kept)" -eq 1 ] && break
    sleep 0.1
done
[ "$(kept)" -eq 1 ] || e2e_fail "no picture kept after drawing"
sleep 3 # the last move is kept too, then nothing more changes
drawn=$(canvas_of "$(e2e_shot drawn)")
kill -9 "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true

# 2. The next run starts white, and the book brings the picture back.
start 2
[ "$(e2e_pixel "$(e2e_shot fresh)" $((WX + 300)) $((WY + 300)))" = FFFFFF ] || e2e_fail "the next run does not start white"
bring_back_newest 2
[ "$(canvas_of "$(e2e_shot back)")" = "$drawn" ] || e2e_fail "the picture from the book differs from the one drawn"

# 3. Drawn just before "EXIT" and "OK", right away.
swatch 120 720 # yellow
dot
sleep 0.2
e2e_leave_by_exit_and_ok
start 3
bring_back_newest 3
[ "$(e2e_pixel "$(e2e_shot yellow)" $((WX + 300)) $((WY + 300)))" = FFFF00 ] || e2e_fail "the picture left by OK was not kept"

# 4. Drawn just before the desktop ends the program.
swatch 360 720 # green
dot
sleep 0.2
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 143 ] || e2e_fail "after SIGTERM the status is $E2E_STATUS, not 143"
start 4
bring_back_newest 4
[ "$(e2e_pixel "$(e2e_shot green)" $((WX + 300)) $((WY + 300)))" = 00C000 ] || e2e_fail "the picture left by SIGTERM was not kept"
echo "kept: $(kept) pictures, $(du -k "$folder" | cut -f1) KB"
echo "PASS"
