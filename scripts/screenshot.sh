#!/usr/bin/env bash
# Draws the picture shown in the README and saves the screen as
# docs/screenshot.png: a light yellow page with a press of each brush and
# stamp on it, on a private 1024 x 768 screen under openbox.
# Usage: scripts/screenshot.sh [program] (default build/quorveldraw)
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$here/build/quorveldraw}")
shots=$(mktemp -d /tmp/quorvel-screenshot.XXXXXX)
source "$here/tests/e2e/lib.sh" "$program" "$shots"
trap 'e2e_cleanup; rm -rf "$shots"' EXIT

e2e_start_display
e2e_start_app
e2e_wait_main
e2e_find_panel "$(e2e_shot start)"

# Places on the panel in twips (15 to a pixel), and on the page in pixels.
panel_click() {
    xdotool mousemove --sync $((PX + $1 / 15)) $((PY + $2 / 15)) click 1
    sleep 0.2
}
# A press with a short drag, released and left resting for $3 seconds (the
# animated brushes keep drawing meanwhile), then a move that stops them.
press_at() {
    local x=$((WX + $1)) y=$((PY + $2)) step
    xdotool mousemove --sync "$x" "$y" mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $((x + step)) $((y + step))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep "${3:-0.4}"
    xdotool mousemove $((x + 200)) $((y + 300))
    sleep 0.2
}

panel_click 870 270 # light yellow
# Bubbles, blocks, thick and thin lines, triangles, spray, hoops, rainbow rings.
panel_click 330 1485
press_at 160 170 1.2
panel_click 997 1492
press_at 260 470 1.2
panel_click 442 2092
press_at 780 460
panel_click 967 2077
press_at 700 220
panel_click 390 2677
press_at 420 250 0.2
panel_click 1042 2677
press_at 600 510 0.8
panel_click 1080 3930
press_at 520 300 0.2
panel_click 457 4530
press_at 420 260 0.2
# The three stamps.
for stamp in "435 3307 360 570" "1035 3307 430 590" "435 3907 490 570"; do
    read -r sx sy cx cy <<<"$stamp"
    panel_click "$sx" "$sy"
    press_at "$cx" "$cy" 0.05
done
xdotool mousemove $((WX + 600)) $((PY + 650))
sleep 0.5
import -window root "$here/docs/screenshot.png"
echo "wrote $here/docs/screenshot.png"
