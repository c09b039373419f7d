#!/usr/bin/env bash
# Help > About This Program opens the About window centred on the screen, on
# top of a main window that takes no input meanwhile; "OK" closes it.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
MX=$WX MY=$WY MW=$WW MH=$WH

# True once About window $1 stands centred (its frame known) and painted.
about_shown() {
    e2e_geometry "$1"
    e2e_frame "$1"
    [ $((FL + FR + FT + FB)) -gt 0 ] || return 1
    E2E_LAST_SHOT=$(e2e_shot "about-$time")
    [ "$(e2e_pixel "$E2E_LAST_SHOT" $((WX + 10)) $((WY + 100)))" = "0000C0" ] &&
        [ "$(e2e_count "$E2E_LAST_SHOT" "$WX" "$WY" "$WW" 80 FFFF00)" -gt 200 ]
}

for time in 1 2; do
    WX=$MX WY=$MY WW=$MW WH=$MH
    e2e_menu Help 1
    about=$(e2e_wait_window "About QuorvelDraw")
    # Painted once its dark blue shows and its place is settled.
    e2e_poll 20 about_shown "$about" || e2e_fail "the About window did not show (${WW}x${WH}+${WX}+${WY})"
    shot=$E2E_LAST_SHOT
    e2e_geometry "$about"
    read -r left right top bottom < <(xprop -id "$about" _NET_FRAME_EXTENTS | awk -F'[=,]' '{ print $2, $3, $4, $5 }')
    cx=$(((WX - left) * 2 + WW + left + right))
    cy=$(((WY - top) * 2 + WH + top + bottom))
    echo "about ${WW}x${WH}+${WX}+${WY}, frame $left $right $top $bottom"
    [ $((cx - 1024)) -ge -2 ] && [ $((cx - 1024)) -le 2 ] || e2e_fail "not centred across (outer centre x*2 = $cx)"
    [ $((cy - 768)) -ge -2 ] && [ $((cy - 768)) -le 2 ] || e2e_fail "not centred down (outer centre y*2 = $cy)"
    [ $((WW + left + right)) -eq 455 ] || e2e_fail "outer width $((WW + left + right)), not 455"
    [ "$(e2e_pixel "$shot" $((WX + 10)) $((WY + 100)))" = "0000C0" ] || e2e_fail "not dark blue"
    [ "$(e2e_count "$shot" "$WX" "$WY" "$WW" 80 FFFF00)" -gt 200 ] || e2e_fail "no yellow title"

    if [ "$time" = 1 ]; then
        # The main window is held while the About window is open: EXIT does nothing.
        WX=$MX WY=$MY WW=$MW WH=$MH
        e2e_click_exit
        # A promotion screen would come within a second: give it three.
        ! e2e_poll 3 e2e_count_windows_is QuorvelDraw 2 || e2e_fail "the main window answered while About was open"
        e2e_geometry "$about"
    fi

    # "OK": 1455 x 375 twips at (2685, 4800).
    xdotool mousemove $((WX + 179 + 48)) $((WY + 320 + 12)) click 1
    e2e_wait_no_window "About QuorvelDraw"
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"
done
e2e_shot after-about >/dev/null
echo "PASS"
