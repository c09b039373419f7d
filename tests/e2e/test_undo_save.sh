#!/usr/bin/env bash
# Undo brings back a picture wiped by "Clear"; File > Save Picture... writes
# the canvas as shown (without the panel) through the file dialog, and File >
# Open Picture... puts it back pixel for pixel, as one step undo takes back.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

# A home of its own: the pictures folder and the remembered folder live there.
export HOME=$(mktemp -d /tmp/quorvel-home.XXXXXX)
export XDG_CONFIG_HOME=$HOME/.config
trap 'e2e_cleanup; rm -rf "$HOME"' EXIT
pictures=$HOME/kept
mkdir -p "$pictures"

# Number of pixels that differ between two pictures, cropped alike.
region_diff() {
    convert "$1" -crop "$3" +repage "$E2E_SHOTS/.a.png"
    convert "$2" -crop "$3" +repage "$E2E_SHOTS/.b.png"
    compare -metric AE "$E2E_SHOTS/.a.png" "$E2E_SHOTS/.b.png" null: 2>&1 || true
}

# Takes screenshot $1; true when its canvas equals that of screenshot $2.
canvas_like() {
    [ "$(region_diff "$(e2e_shot "$1")" "$2" "$canvas")" -eq 0 ]
}

# Takes screenshot $1; true when its canvas differs from screenshot $2 in many pixels.
canvas_unlike() {
    [ "$(region_diff "$(e2e_shot "$1")" "$2" "$canvas")" -gt 1000 ]
}

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
start=$(e2e_shot start)
e2e_find_panel "$start"
canvas="$((PX - WX))x${PH}+${WX}+${PY}"

# A scribble of dots with the start-up pen.
for x in $(seq 120 12 360); do
    xdotool mousemove $((WX + x)) $((WY + 150 + x / 3)) click 1
done
e2e_poll 15 canvas_unlike drawn "$start" || e2e_fail "the pen drew nothing"
drawn=$E2E_SHOTS/drawn.png

# --- "Clear" wipes it; Ctrl+Z brings it back. ---
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
xdotool mousemove $((PX + (120 + 607) / 15)) $((PY + (screen_h * 3 / 4) + 12)) click 1
e2e_poll 15 canvas_like cleared "$start" || e2e_fail "Clear left the scribble"
xdotool mousemove $((WX + 300)) $((WY + 400)) key ctrl+z
e2e_poll 15 canvas_like undone "$drawn" || e2e_fail "undo after Clear did not bring the picture back"
undone=$E2E_SHOTS/undone.png

# --- Save Picture... through the dialog, typing a path. ---
xdotool key ctrl+s
e2e_answer_dialog "Save Picture" "$pictures/scribble.png"
e2e_poll 15 test -s "$pictures/scribble.png" || e2e_fail "no picture was saved"
read -r sw sh <<<"$(identify -format "%w %h" "$pictures/scribble.png")"
canvas_top=$((WY + WH - sh))
[ "$sw" -eq "$WW" ] || e2e_fail "the saved picture is $sw wide, the canvas $WW"
# The saved picture is the canvas as shown, minus the panel standing over it.
convert "$pictures/scribble.png" -crop "$((PX - WX))x${sh}+0+0" +repage "$E2E_SHOTS/saved-left.png"
convert "$undone" -crop "$((PX - WX))x${sh}+${WX}+${canvas_top}" +repage "$E2E_SHOTS/screen-left.png"
diff=$(compare -metric AE "$E2E_SHOTS/saved-left.png" "$E2E_SHOTS/screen-left.png" null: 2>&1 || true)
[ "$diff" -eq 0 ] || e2e_fail "the saved picture differs from the screen in $diff pixels"
[ "$(e2e_count "$pictures/scribble.png" $((PX - WX)) $((PY - canvas_top)) "$PW" "$PH" 404040)" -eq 0 ] ||
    e2e_fail "the panel is in the saved picture"
grep -q "lastFolder=$pictures" "$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf" || e2e_fail "the folder was not remembered"

# --- A swatch repaints everything; Open Picture... puts the scribble back. ---
xdotool mousemove $((PX + (360 + 127) / 15)) $((PY + (480 + 127) / 15)) click 1
e2e_poll 15 canvas_unlike swatched "$drawn" || e2e_fail "the swatch did not repaint the canvas"
swatched=$E2E_SHOTS/swatched.png
xdotool mousemove $((WX + 300)) $((WY + 400)) key ctrl+o
e2e_answer_dialog "Open Picture" "$pictures/scribble.png"
e2e_poll 15 canvas_like opened "$undone" || e2e_fail "the opened picture differs from the saved one"

# --- One undo, from the Edit menu, takes the opened picture away again. ---
e2e_menu Edit 1
e2e_poll 15 canvas_like back "$swatched" || e2e_fail "undo of Open did not bring back the swatch's colour"
echo "PASS"
