#!/usr/bin/env bash
# A press or drag on the tool panel's grey background or on its draw-size
# caption stays on the panel: in the bubbles mode, whose press draws a disc
# and whose drag starts bursts, the canvas beside the panel stays white then
# and afterwards. A drag from the canvas itself still draws there.
source "$(dirname "$0")/lib.sh" "$1" "$2"

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
shot=$(e2e_shot press-start)
e2e_find_panel "$shot"
CX=$WX
CW=$((PX - WX))

# The canvas strip beside the panel, 60 pixels wide: discs (radius about 17
# pixels, up to 17 pixels off the pointer) drawn near the panel's left edge
# would show there.
strip_whites() {
    e2e_count "$1" $((PX - 60)) "$PY" 60 "$PH" FFFFFF
}
strip=$((60 * PH))
[ "$(strip_whites "$shot")" -eq "$strip" ] || e2e_fail "the canvas is not white at start-up"

# Bubbles: 120, 1320 twips on the panel.
xdotool mousemove $((PX + 22)) $((PY + 99)) click 1

# Presses and drags towards the panel's left edge: from the grey margin left
# of every control, and from the middle of the "Draw Size=" caption.
caption_y=$(convert "$shot" -crop "1x${PH}+$((PX + 48))+${PY}" +repage -depth 8 txt:- |
    awk -F'[,: ]+' '/#C0FFC0/ && !seen { print $2; seen = 1 }')
[ -n "$caption_y" ] || e2e_fail "no light-green caption on the panel"
caption_y=$((PY + caption_y + 6))
for start in "$((PX + 3)) $((PY + 300))" "$((PX + 48)) $caption_y"; do
    read -r x y <<<"$start"
    xdotool mousemove "$x" "$y"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    while [ "$x" -gt $((PX + 2)) ]; do
        x=$((x - 9 > PX + 2 ? x - 9 : PX + 2))
        y=$((y + 3))
        xdotool mousemove "$x" "$y"
        sleep 0.03
    done
    sleep 0.3
    xdotool mouseup 1
done
# The pointer rests on the panel, where no move stops a timer: anything armed
# would keep drawing.
sleep 1
shot=$(e2e_shot press-after-drags)
n=$(strip_whites "$shot")
[ "$n" -eq "$strip" ] || e2e_fail "presses on the panel drew on the canvas ($((strip - n)) pixels)"
n=$(e2e_count "$shot" "$CX" "$PY" "$CW" "$PH" FFFFFF)
[ "$n" -eq $((CW * PH)) ] || e2e_fail "the canvas changed somewhere ($((CW * PH - n)) pixels)"

# The same drag from the canvas draws bubbles: the test sees them when they come.
x=$((PX - 120))
y=$((PY + 300))
xdotool mousemove "$x" "$y" mousedown 1
for step in 1 2 3; do
    xdotool mousemove $((x + step)) "$y"
    sleep 0.03
done
xdotool mouseup 1
drew() {
    n=$(e2e_count "$(e2e_shot press-on-canvas)" $((x - 40)) $((y - 40)) 80 80 FFFFFF)
    [ "$n" -lt 6400 ]
}
e2e_poll 20 drew || e2e_fail "a drag on the canvas drew nothing"
xdotool mousemove $((x - 200)) "$y"
echo "PASS"
