#!/usr/bin/env bash
# Undo brings back a picture wiped by "Clear"; File > Save Picture... writes
# the canvas as shown (without the panel) through the file dialog, and File >
# Open Picture... puts it back pixel for pixel.
source "$(dirname "$0")/lib.sh" "$1" "$2"

# A home of its own: the pictures folder and the remembered folder live there.
export HOME=$(mktemp -d /tmp/quorvel-home.XXXXXX)
export XDG_CONFIG_HOME=$HOME/.config
trap 'e2e_cleanup; rm -rf "$HOME"' EXIT
pictures=$HOME/kept

# Number of pixels that differ between two pictures, cropped alike.
region_diff() {
    local a=$1 b=$2 geometry=$3
    convert "$a" -crop "$geometry" +repage "$E2E_SHOTS/.a.png"
    convert "$b" -crop "$geometry" +repage "$E2E_SHOTS/.b.png"
    compare -metric AE "$E2E_SHOTS/.a.png" "$E2E_SHOTS/.b.png" null: 2>&1 || true
}

# Waits for a dialog titled $1, then types a path into its name box.
answer_dialog() {
    e2e_wait_window "$1" >/dev/null
    sleep 0.5
    e2e_shot "dialog-${1// /-}" >/dev/null
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    sleep 0.3
    xdotool key Return
}

e2e_start_display
e2e_start_app
win=$(e2e_wait_window QuorvelDraw)
sleep 1.5
e2e_geometry "$win"
shot=$(e2e_shot start)
e2e_find_panel "$shot"
mkdir -p "$pictures"

# A scribble of dots with the start-up pen.
for x in $(seq 120 12 360); do
    xdotool mousemove $((WX + x)) $((WY + 150 + x / 3)) click 1
done
sleep 0.5
drawn=$(e2e_shot drawn)
canvas="$((PX - WX))x$((PH))+${WX}+${PY}"
[ "$(e2e_count "$drawn" $((WX + 100)) $((WY + 120)) 300 200 000000)" -gt 50 ] || e2e_fail "the pen drew nothing"

# --- "Clear" wipes it; Ctrl+Z brings it back. ---
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
xdotool mousemove $((PX + (120 + 607) / 15)) $((PY + (screen_h * 3 / 4) + 12)) click 1
sleep 0.5
cleared=$(e2e_shot cleared)
[ "$(e2e_count "$cleared" $((WX + 100)) $((WY + 120)) 300 200 000000)" -eq 0 ] || e2e_fail "Clear left the scribble"
xdotool mousemove $((WX + 300)) $((WY + 400))
xdotool key ctrl+z
sleep 0.5
undone=$(e2e_shot undone)
[ "$(region_diff "$drawn" "$undone" "$canvas")" -eq 0 ] || e2e_fail "undo after Clear did not bring the picture back"

# --- Save Picture... through the dialog, typing a path. ---
xdotool key ctrl+s
answer_dialog "Save Picture" "$pictures/scribble.png"
for _ in $(seq 1 100); do
    [ -s "$pictures/scribble.png" ] && break
    sleep 0.1
done
[ -s "$pictures/scribble.png" ] || e2e_fail "no picture was saved"
read -r sw sh < <(identify -format '%w %h' "$pictures/scribble.png")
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
sleep 0.5
swatched=$(e2e_shot swatched)
[ "$(region_diff "$drawn" "$swatched" "$canvas")" -gt 1000 ] || e2e_fail "the swatch did not repaint the canvas"
xdotool mousemove $((WX + 300)) $((WY + 400))
xdotool key ctrl+o
answer_dialog "Open Picture" "$pictures/scribble.png"
sleep 1
opened=$(e2e_shot opened)
[ "$(region_diff "$undone" "$opened" "$canvas")" -eq 0 ] || e2e_fail "the opened picture differs from the saved one"

# --- One undo takes the opened picture away again. ---
xdotool key ctrl+z
sleep 0.5
back=$(e2e_shot back)
[ "$(region_diff "$swatched" "$back" "$canvas")" -eq 0 ] || e2e_fail "undo of Open did not bring back the swatch"
echo "PASS"
