#!/usr/bin/env bash
# The tool panel drives the brush: a swatch repaints the canvas, the bubbles
# button gives discs of many colours that keep coming while the pointer rests
# and stop once it moves with no button, a stamp button stamps a star that
# leaves the canvas around it alone, and "Clear" leaves only the background.
source "$(dirname "$0")/lib.sh" "$1" "$2"

# Clicks the left button at a point of the screen, once the pointer is there.
e2e_click() {
    xdotool mousemove --sync "$1" "$2"
    xdotool click 1
}

# Takes screenshot $1 and counts the canvas pixels of colour $2 in it (N);
# true when that is the whole canvas.
whole_canvas() {
    E2E_LAST_SHOT=$(e2e_shot "$1")
    N=$(e2e_count "$E2E_LAST_SHOT" "$CX" "$CY" "$CW" "$CH" "$2")
    [ "$N" -eq "$canvas_pixels" ]
}

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
shot=$(e2e_shot panel-start)
e2e_find_panel "$shot"
echo "window ${WW}x${WH}+${WX}+${WY}, panel ${PW}x${PH}+${PX}+${PY}"

# The canvas seen beside the panel: its full height, clear of the menu bar.
CX=$WX
CY=$PY
CW=$((PX - WX))
CH=$PH
canvas_pixels=$((CW * CH))

# --- A swatch (light blue, twips 360,480) repaints the whole canvas. ---
bg=C0C0FF
e2e_click $((PX + (360 + 127) / 15)) $((PY + (480 + 127) / 15))
e2e_poll 20 whole_canvas swatch-light-blue "$bg" ||
    e2e_fail "after the swatch only $N of $canvas_pixels canvas pixels are #$bg"

# --- Bubbles: press, drag a little, release, and rest. ---
e2e_click $((PX + (120 + 210) / 15)) $((PY + (1320 + 165) / 15))
px=$((CX + 300))
py=$((CY + 250))
e2e_drag "$px" "$py"
px=$((px + 5))
py=$((py + 5))
# The discs (radius about 17 pixels) scatter up to 17 pixels from the pointer.
bx=$((px - 45))
by=$((py - 45))
sleep 0.3 # what the drag itself drew is on the screen by now
rest1=$(e2e_shot bubbles-resting-1)
new_discs() {
    rest2=$(e2e_shot bubbles-resting-2)
    [ "$(e2e_diff "$rest1" "$rest2" "$bx" "$by" 90 90)" -gt 0 ]
}
e2e_poll 20 new_discs || e2e_fail "no new discs while the pointer rests after the release"
many_colours() {
    local c
    rest2=$(e2e_shot bubbles-resting-2)
    colours=0
    for c in FF0000 FF8000 FFFF00 00C000 00C0C0 0000FF C000C0 FFFFFF 000000 FFC0C0; do
        [ "$(e2e_count "$rest2" "$bx" "$by" 90 90 "$c")" -ge 20 ] && colours=$((colours + 1))
    done
    [ "$colours" -ge 4 ]
}
e2e_poll 20 many_colours || e2e_fail "discs in only $colours colours"
far=$(e2e_count "$rest2" "$CX" "$CY" 200 200 "$bg")
[ "$far" -eq 40000 ] || e2e_fail "discs landed far from the pointer"

# A move with no button held stops them: soon after it, nothing more comes
# for 0.8 s, where discs came several times a second before.
xdotool mousemove --sync $((px + 60)) "$py"
stopped() {
    local stop1 stop2
    stop1=$(e2e_shot bubbles-stopped-1)
    sleep 0.8
    stop2=$(e2e_shot bubbles-stopped-2)
    changed=$(e2e_diff "$stop1" "$stop2" "$bx" "$by" 90 90)
    [ "$changed" -eq 0 ]
}
e2e_poll 10 stopped || e2e_fail "discs still appear after a move with no button ($changed pixels changed)"

# --- The star stamp (twips 840,3120, 26 x 25 pixels) lands with its corner at the pointer. ---
e2e_click $((PX + 840 / 15 + 13)) $((PY + 3120 / 15 + 12))
sx=$((CX + 120))
sy=$((CY + 420))
e2e_click "$sx" "$sy"
xdotool mousemove $((sx + 200)) $((sy + 100)) # out of the way, no button
stamped() {
    shot=$(e2e_shot star-stamp)
    inside=$(e2e_count "$shot" "$sx" "$sy" 26 25 "$bg")
    [ "$inside" -lt $((26 * 25 - 60)) ]
}
e2e_poll 20 stamped || true # reported below
[ "$inside" -lt $((26 * 25 - 60)) ] || e2e_fail "no star at the pointer ($inside background pixels of 650)"
[ "$inside" -gt 0 ] || e2e_fail "the stamp covered its whole square: the mask is not applied"
# Everything around the 26 x 25 square, 40 pixels each way, is still background.
around=$(e2e_count "$shot" $((sx - 40)) $((sy - 40)) 106 105 "$bg")
[ "$around" -eq $((106 * 105 - 26 * 25 + inside)) ] ||
    e2e_fail "the stamp touched the canvas around it ($around background pixels)"

# --- "Clear" (at three quarters of the screen's height from the panel's top). ---
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
e2e_click $((PX + (120 + 607) / 15)) $((PY + (screen_h * 3 / 4) + 12))
e2e_poll 20 whole_canvas cleared "$bg" || e2e_fail "after Clear only $N of $canvas_pixels canvas pixels are #$bg"
echo "PASS"
