#!/usr/bin/env bash
# The program opens its maximised window with the tool panel on the right
# edge, shows the fifteen swatch colours, and the start-up pen draws a black
# dot where the left button goes down.
source "$(dirname "$0")/lib.sh" "$1" "$2"

# Without a display it says so in one line and fails, rather than a toolkit's stack of errors.
set +e
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$E2E_BIN" 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] || e2e_fail "started without a display"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || e2e_fail "more than one line without a display: $out"

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
shot=$(e2e_shot start)
e2e_find_panel "$shot"
echo "window ${WW}x${WH}+${WX}+${WY}, panel ${PW}x${PH}+${PX}+${PY}"

[ $((PX + PW)) -eq $((WX + WW)) ] || e2e_fail "panel does not reach the right edge"
[ "$PW" -eq 97 ] || e2e_fail "panel is $PW pixels wide, not 97"
[ "$PH" -gt 400 ] || e2e_fail "panel is only $PH pixels tall"

# Swatch centres (twips from the panel's corner, 15 twips a pixel) and colours as RRGGBB.
swatches=(
    "120 240 FFFFFF" "360 240 FFC0C0" "600 240 FFE0C0" "840 240 FFFFC0" "1080 240 C0FFC0"
    "120 480 C0FFFF" "360 480 C0C0FF" "600 480 FFC0FF" "840 480 FF0000" "1080 480 FF8000"
    "120 720 FFFF00" "360 720 00C000" "600 720 0000C0" "840 720 800080" "1080 720 000000"
)
for s in "${swatches[@]}"; do
    read -r left top want <<<"$s"
    x=$((PX + (left + 127) / 15))
    y=$((PY + (top + 127) / 15))
    got=$(e2e_pixel "$shot" "$x" "$y")
    [ "$got" = "$want" ] || e2e_fail "swatch at $left,$top is #$got, expected #$want"
done

# A press of the left button on the canvas leaves a black dot under the pointer.
cx=$((WX + 200))
cy=$((WY + 300))
[ "$(e2e_pixel "$shot" "$cx" "$cy")" = "FFFFFF" ] || e2e_fail "canvas is not white before drawing"
xdotool mousemove "$cx" "$cy" mousedown 1 mouseup 1
E2E_PIXEL_SHOT=pen-dot e2e_wait_pixel_at "$cx" "$cy" is 000000
shot=$E2E_LAST_SHOT
[ "$(e2e_pixel "$shot" $((cx + 20)) "$cy")" = "FFFFFF" ] || e2e_fail "the dot is far too big"
echo "PASS"
