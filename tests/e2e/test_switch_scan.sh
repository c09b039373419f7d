#!/usr/bin/env bash
# One switch: with switchScan, a yellow frame lights the panel's controls in
# turn; Space while it is on Bubbles chooses Bubbles, and when it reaches the
# canvas, Space for the canvas, for its first row, for that row's first
# place, and Space again a second later draw bubbles there.
source "$(dirname "$0")/lib.sh" "$1" "$2"

mkdir -p "$XDG_CONFIG_HOME/QuorvelDraw"
printf 'switchScan=true\nscanSeconds=1\n' >"$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf"

e2e_start_display
e2e_start_main scan

# Whether the frame's yellow is at ($1, $2) on the screen now.
yellow_at() {
    local colour
    colour=$(e2e_pixel "$(e2e_shot scanning)" "$1" "$2")
    [ "${colour,,}" = ffdd00 ]
}
# The Bubbles button stands 8 pixels into the panel and 88 down, 28 x 22;
# its frame's yellow runs two pixels outside it.
e2e_poll 60 yellow_at $((PX + 6)) $((PY + 99)) || e2e_fail "the scan never lit Bubbles"
xdotool key space
cp "$E2E_SHOTS/scanning.png" "$E2E_SHOTS/bubbles-lit.png"
# The panel frames the chosen brush.
sleep 0.5
chosen=$(e2e_shot chosen)

# The canvas, the scan's last stop: its frame runs along the panel's edge.
e2e_poll 60 yellow_at $((PX + 1)) $((PY + PH / 2)) || e2e_fail "the scan never lit the canvas"
cp "$E2E_SHOTS/scanning.png" "$E2E_SHOTS/canvas-lit.png"
xdotool key space # the canvas: its rows are scanned
sleep 0.1
xdotool key space # the first row: its places are scanned
sleep 0.1
xdotool key space # its first place: the brush goes down
sleep 1
e2e_shot drawing >/dev/null
xdotool key space # and up
sleep 0.3
after=$(e2e_shot drawn)
cell_w=$(((PX - WX) / 8 - 12))
cell_h=$((PH / 6 - 12))
white=$(e2e_count "$after" $((WX + 6)) $((PY + 6)) "$cell_w" "$cell_h" FFFFFF)
[ "$white" -lt $((cell_w * cell_h * 9 / 10)) ] || e2e_fail "no bubbles in the first place of the canvas"
[ "$(e2e_count "$after" $((WX + (PX - WX) / 2)) $((PY + PH / 2)) 60 60 FFFFFF)" -eq 3600 ] ||
    e2e_fail "bubbles far from where the scan stood"
echo PASS
