#!/usr/bin/env bash
# On a 640x480 screen "Clear" and "EXIT" leave the draw-size scroll bar free:
# a click on the scroll bar changes the size and never opens the promotion
# screen, and both buttons are on screen below it.
E2E_SCREEN=640x480x24
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

e2e_start_display
e2e_start_app
win=$(e2e_wait_window QuorvelDraw)
sleep 1.5
e2e_geometry "$win"
before=$(e2e_shot start)
e2e_find_panel "$before"
echo "window ${WW}x${WH}+${WX}+${WY}, panel ${PW}x${PH}+${PX}+${PY}"
[ $((PY + PH)) -le 480 ] || e2e_fail "panel runs off the screen"

# Panel pixels at 96 DPI: caption 8,375 81x17; scroll bar 8,392 81x17; below
# it "Clear" and "EXIT" side by side, 25 high.
[ "$(e2e_count "$before" $((PX + 10)) $((PY + 377)) 60 12 C0FFC0)" -gt 100 ] || e2e_fail "the light-green caption is covered"
for x in 28 68; do
    [ "$(e2e_pixel "$before" $((PX + x)) $((PY + 421)))" != 404040 ] || e2e_fail "no button below the scroll bar at $x"
done
[ $((PY + 434)) -le 480 ] || e2e_fail "the buttons are off the screen"

# The scroll bar's right arrow: the size grows, nothing else happens.
xdotool mousemove $((PX + 83)) $((PY + 400)) click 1
sleep 1
after=$(e2e_shot after-scroll)
[ "$(e2e_windows QuorvelDraw | wc -l)" -eq 1 ] || e2e_fail "a click on the scroll bar opened another window"
a=$(convert "$before" -crop "81x17+$((PX + 8))+$((PY + 375))" +repage -depth 8 rgb:- | md5sum)
b=$(convert "$after" -crop "81x17+$((PX + 8))+$((PY + 375))" +repage -depth 8 rgb:- | md5sum)
[ "$a" != "$b" ] || e2e_fail "the caption did not change after the scroll bar click"

# "EXIT", on the right below the scroll bar, still leaves.
xdotool mousemove $((PX + 68)) $((PY + 421)) click 1
for _ in $(seq 1 30); do
    [ "$(e2e_windows QuorvelDraw | wc -l)" -eq 2 ] && break
    sleep 0.1
done
[ "$(e2e_windows QuorvelDraw | wc -l)" -eq 2 ] || e2e_fail "EXIT did not bring up the promotion screen"
e2e_shot promotion >/dev/null
echo "PASS"
