#!/usr/bin/env bash
# Drawing without holding a mouse button: the keyboard alone (Tab to the
# canvas, arrows and Space) draws a line that is in the kept picture, and
# with stickyClicks a click, a move and a click draw a stroke with no button
# held.
source "$(dirname "$0")/lib.sh" "$1" "$2"

mkdir -p "$XDG_CONFIG_HOME/QuorvelDraw"
printf 'stickyClicks=true\n' >"$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf"
kept_folder=$XDG_DATA_HOME/QuorvelDraw/pictures

e2e_start_display
e2e_start_main keys

# --- The keyboard: back a stop and on again reaches the canvas by Tab. ---
xdotool key shift+Tab
sleep 0.2
xdotool key Tab
sleep 0.3
crosshair=$(e2e_shot crosshair)
[ "$(e2e_diff "$E2E_SHOTS/start-keys.png" "$crosshair" "$WX" "$PY" $((PX - WX)) "$PH")" -gt 30 ] ||
    e2e_fail "no cross-hair showed when Tab reached the canvas"
xdotool key space
for i in $(seq 1 10); do
    xdotool key Right
    sleep 0.03
done
xdotool key space
sleep 0.3
e2e_shot keyboard-line >/dev/null

# The picture is kept a couple of seconds after it changes.
newest_kept() { find "$kept_folder" -maxdepth 1 -name '*.png' 2>/dev/null | sort | tail -n 1; }
kept_has_line() {
    local kept w h
    kept=$(newest_kept)
    [ -n "$kept" ] || return 1
    read -r w h <<<"$(identify -format "%w %h" "$kept" 2>/dev/null)" || return 1
    # From the middle of the canvas, where the cross-hair starts, ten steps right.
    [ "$(e2e_count "$kept" $((w / 2 + 10)) $((h / 2 - 1)) 130 3 000000)" -ge 350 ]
}
e2e_poll 20 kept_has_line || e2e_fail "the keyboard's line is not in the kept picture"

# --- Sticky clicks: no button is held between the two clicks. ---
y=$((WY + WH - 120))
xdotool mousemove $((WX + 100)) "$y" click 1
for x in $(seq 105 5 300); do
    xdotool mousemove $((WX + x)) "$y"
    sleep 0.03
done
xdotool click 1
sleep 0.3
stuck=$(e2e_shot sticky-stroke)
[ "$(e2e_count "$stuck" $((WX + 120)) $((y - 1)) 160 3 000000)" -ge 400 ] ||
    e2e_fail "click, move, click drew no stroke"
# Up again after the second click: moving draws nothing more.
xdotool mousemove $((WX + 300)) $((y - 80))
sleep 0.1
xdotool mousemove $((WX + 100)) $((y - 80))
sleep 0.3
after=$(e2e_shot sticky-lifted)
[ "$(e2e_count "$after" $((WX + 120)) $((y - 81)) 160 3 000000)" -eq 0 ] ||
    e2e_fail "the brush stayed down after the second click"
echo "PASS"
