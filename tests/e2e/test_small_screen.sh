#!/usr/bin/env bash
# On a 640x480 screen "Clear" and "EXIT" leave the draw-size scroll bar free:
# a click on the scroll bar changes the size and never opens the promotion
# screen, and both buttons are on screen below it.
E2E_SCREEN=640x480x24
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
before=$(e2e_shot start)
e2e_find_panel "$before"
echo "window ${WW}x${WH}+${WX}+${WY}, panel ${PW}x${PH}+${PX}+${PY}"
[ $((PY + PH)) -le 480 ] || e2e_fail "panel runs off the screen"

# Panel pixels at 96 DPI, from the caption's top row CT (at 375 in the
# panel, higher where a tall menu bar leaves the panel short): caption CT
# 81x17; scroll bar CT+17 81x17; below it, 8 pixels down, "Clear" (8..43)
# and "EXIT" (52..88) side by side with 8 pixels of panel between them, as
# tall as the screen leaves room for, never off it.
ct=$(convert "$before" -crop "1x${PH}+$((PX + 40))+${PY}" +repage -depth 8 txt:- |
    awk -F'[,: ]+' '$1 != "#" && /#C0FFC0/ && !found { print $2; found = 1 }')
[ -n "$ct" ] || e2e_fail "no light-green caption in the panel"
echo "caption at panel row $ct"
[ "$(e2e_count "$before" $((PX + 10)) $((PY + ct + 2)) 60 12 C0FFC0)" -gt 100 ] || e2e_fail "the light-green caption is covered"
top=$((PY + ct + 42))
for x in 28 68; do
    [ "$(e2e_pixel "$before" $((PX + x)) $((top + 7)))" != 404040 ] || e2e_fail "no button below the scroll bar at $x"
done
# Each button's face ends in its frame on screen: its last row, and the
# rows below it down to the screen's edge, are not the button's face.
for x in 28 68; do
    face=$(e2e_pixel "$before" $((PX + x)) $((top + 7)))
    last=$(convert "$before" -crop "1x$((480 - top))+$((PX + x))+${top}" +repage -depth 8 txt:- |
        awk -F'[,: ]+' -v face="#$face" '$1 != "#" && index($0, face) { last = $2 } END { print last + 0 }')
    [ $((top + last + 1)) -le 479 ] || e2e_fail "the button at $x runs off the screen (face down to row $((top + last)))"
done
# The gaps, a full column between the buttons and full rows above them, are
# the panel's own grey.
[ "$(e2e_count "$before" $((PX + 44)) $((top)) 8 16 404040)" -eq 128 ] || e2e_fail "no gap between Clear and EXIT"
[ "$(e2e_count "$before" $((PX + 8)) $((top - 8)) 81 8 404040)" -eq 648 ] || e2e_fail "no gap above Clear and EXIT"

# The scroll bar's right arrow: the size grows, nothing else happens.
xdotool mousemove $((PX + 83)) $((PY + ct + 25)) click 1
caption_changed() {
    [ "$(e2e_diff "$before" "$(e2e_shot after-scroll)" $((PX + 8)) $((PY + ct)) 81 17)" -gt 0 ]
}
e2e_poll 20 caption_changed || e2e_fail "the caption did not change after the scroll bar click"
# A promotion screen would be up within a second of the click.
! e2e_poll 1 e2e_count_windows_is QuorvelDraw 2 || e2e_fail "a click on the scroll bar opened another window"

# "EXIT", on the right below the scroll bar, still leaves.
xdotool mousemove $((PX + 68)) $((top + 7)) click 1
e2e_wait_windows QuorvelDraw 2
e2e_shot promotion >/dev/null
echo "PASS"
