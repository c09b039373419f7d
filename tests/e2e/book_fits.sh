# The Picture Book on a small screen (E2E_SCREEN, set by the test before
# lib.sh): after three pictures are kept it opens inside the screen, tiles
# and all, and its Close button is on screen and closes it. Sourced by the
# tests of each screen size.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

screen_w=${E2E_SCREEN%%x*}
rest=${E2E_SCREEN#*x}
screen_h=${rest%%x*}

e2e_start_display
e2e_start_app
e2e_wait_main
shot=$(e2e_shot start)
e2e_find_panel "$shot"
# Three pictures: a stroke, then a swatch over it (which keeps the stroke)
# and a stroke on each new sheet.
for i in 1 2 3; do
    xdotool mousemove $((WX + 40 * i)) $((WY + 60)) mousedown 1 mousemove $((WX + 40 * i + 60)) $((WY + 120)) mouseup 1
    sleep 0.3
    xdotool mousemove $((PX + (120 + 127) / 15 + 16 * i)) $((PY + (240 + 127) / 15)) click 1
    sleep 0.3
done
pictures() { find "$XDG_DATA_HOME/QuorvelDraw/pictures" -maxdepth 1 -name '*.png' 2>/dev/null | wc -l; }
three_kept() { [ "$(pictures)" -ge 3 ]; }
e2e_poll 30 three_kept || e2e_fail "only $(pictures) pictures were kept"

e2e_menu File 3
book=$(e2e_wait_window "Picture Book")
sleep 1 # the tiles are read in just after the book shows
e2e_geometry "$book"
echo "book ${WW}x${WH}+${WX}+${WY} on ${screen_w}x${screen_h}"
[ "$WX" -ge 0 ] && [ "$WY" -ge 0 ] && [ $((WX + WW)) -le "$screen_w" ] && [ $((WY + WH)) -le "$screen_h" ] ||
    e2e_fail "the book ${WW}x${WH}+${WX}+${WY} does not fit the ${screen_w}x${screen_h} screen"
shot=$(e2e_shot book)
# Close: the lowest, rightmost button, light grey on the window's grey; found
# as the first light row scanning up from the bottom right corner.
close_x=$((WX + WW - 45))
close_y=
for ((y = WY + WH - 6; y > WY + WH - 60; y--)); do
    if [ "$(e2e_pixel "$shot" "$close_x" "$y")" != "$(e2e_pixel "$shot" $((WX + 4)) "$y")" ]; then
        close_y=$((y - 8))
        break
    fi
done
[ -n "$close_y" ] || e2e_fail "no Close button at the book's lower right"
xdotool mousemove "$close_x" "$close_y" click 1
e2e_wait_no_window "Picture Book"
echo "PASS"
