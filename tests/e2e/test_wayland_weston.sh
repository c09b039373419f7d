#!/usr/bin/env bash
# The program as a native Wayland client, under Weston's desktop shell (whose
# output is a window of the test's Xvfb screen, driven by xdotool): the
# window is maximised below the shell's panel with the tool panel on its right
# edge; a drag with Bubbles draws bubbles under the pointer, Ctrl+Z and
# Edit > Undo take them back; the About window, the pen's colour dialog and
# the Picture Book open as dialogs of the main window (its parent named to
# the compositor) and close with "OK" or Escape; "EXIT" brings up the
# closing screen, asked for full screen, over the whole output, and its "OK"
# ends the program with status 0.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/wayland.sh"

command -v weston >/dev/null || e2e_fail "weston is not installed (scripts/install-deps.sh installs it)"
e2e_start_weston
# With its protocol traced: what the program asks of the compositor for the
# About window and the closing screen, which it cannot place itself.
e2e_start_wayland_app WAYLAND_DEBUG=1
trace=$E2E_SHOTS/app.log

# The main window, found in the screenshot as a Wayland client cannot be
# looked up from X: the tool panel's dark grey across the middle row, the
# white canvas to its left, inside the border the toolkit draws round a
# Wayland window itself. Sets WX WY WW WH (the canvas and panel, below the
# menu bar: what the tests of the panel call the window) and PX PY PW PH.
E2E_LAST_PLACE=
wayland_main_ready() {
    local shot left right top bottom place
    shot=$(e2e_shot ready)
    read -r left right < <(convert "$shot" -crop "${SW}x1+0+$((SH / 2))" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '/#FFFFFF/ && left == "" { left = $1 } /#404040/ { right = $1 } END { print left, right }')
    [ -n "$right" ] && [ -n "$left" ] || return 1
    read -r top bottom < <(convert "$shot" -crop "1x${SH}+$((right - 1))+0" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '/#404040/ { if (first == "") first = $2; last = $2 } END { print first, last }')
    # The panel stands 5 pixels below the menu bar and 5 above the bottom.
    WX=$left WY=$((top - 5)) WW=$((right + 1 - left)) WH=$((bottom + 1 + 5 - (top - 5)))
    place="$WX,$WY,$WW,$WH"
    [ "$place" = "$E2E_LAST_PLACE" ] || { E2E_LAST_PLACE=$place; return 1; }
    e2e_find_panel "$shot"
}
e2e_poll 30 wayland_main_ready || e2e_fail "no main window with its panel on the right edge of the output"
start=$(e2e_shot start)
shot=$start
e2e_say "weston: canvas and panel ${WW}x${WH}+${WX}+${WY}, panel ${PW}x${PH}+${PX}+${PY}"
# Maximised: across the whole width and down to the bottom of the output,
# but for the toolkit's thin border, the top just below the shell's panel,
# the title bar and the menu bar.
[ "$WX" -le 4 ] || e2e_fail "the canvas starts at column $WX: not maximised"
[ $((PX + PW)) -ge $((SW - 4)) ] || e2e_fail "the panel ends at $((PX + PW)), not at the output's right edge $SW"
[ $((WY + WH)) -ge $((SH - 4)) ] || e2e_fail "the window ends at row $((WY + WH)), not at the bottom $SH"
[ "$WY" -lt 120 ] || e2e_fail "the window's canvas starts at row $WY: not maximised"
[ "$(e2e_pixel "$shot" 200 $((WY + 200)))" = FFFFFF ] || e2e_fail "no white canvas left of the panel"

# Bubbles: the first effect button, 120, 1320 twips into the panel.
e2e_click $((PX + 22)) $((PY + 99))
sleep 0.3
bx=300
by=$((WY + 250))
drag_bubbles() {
    e2e_drag "$bx" "$by"
    # On with no button held: the bubbles stop. The pointer, which the
    # compositor draws into the output, moves out of the way of the checks.
    sleep 0.1
    xdotool mousemove "$bx" $((by + 200))
}
# Discs in many colours round the pointer, and nothing far from it.
bubbles_drawn() {
    local c shot
    shot=$(e2e_shot "$1")
    colours=0
    for c in FF0000 FF8000 FFFF00 00C000 00C0C0 0000FF C000C0 000000 FFC0C0; do
        [ "$(e2e_count "$shot" $((bx - 40)) $((by - 40)) 90 90 "$c")" -ge 20 ] && colours=$((colours + 1))
    done
    [ "$colours" -ge 3 ] && [ "$(e2e_count "$shot" $((bx + 100)) $((by - 50)) 100 100 FFFFFF)" -eq 10000 ]
}
canvas_white_there() {
    [ "$(e2e_count "$(e2e_shot "$1")" $((bx - 60)) $((by - 60)) 130 130 FFFFFF)" -eq $((130 * 130)) ]
}
canvas_white_there before || e2e_fail "the canvas is not white where the bubbles go"

drag_bubbles
e2e_poll 20 bubbles_drawn bubbles || e2e_fail "no bubbles under the pointer: discs in $colours colours"
xdotool key ctrl+z
e2e_poll 20 canvas_white_there undone-by-key || e2e_fail "Ctrl+Z left the bubbles on the canvas"

# Again, taken back through the Edit menu, which opens under its title.
drag_bubbles
e2e_poll 20 bubbles_drawn bubbles-again || e2e_fail "no bubbles the second time: discs in $colours colours"
menu_y=$((WY - 10))
before=$(e2e_shot menu-closed)
e2e_click 55 "$menu_y"
edit_menu_open() {
    local shot
    shot=$(e2e_shot edit-menu)
    [ "$(e2e_diff "$before" "$shot" 40 $((menu_y + 12)) 120 40)" -gt 500 ]
}
e2e_poll 20 edit_menu_open || e2e_fail "the Edit menu did not open under its title"
e2e_click 95 $((menu_y + 19))
e2e_poll 20 canvas_white_there undone-by-menu || e2e_fail "Edit > Undo left the bubbles on the canvas"

# Help > About This Program: a dialog of the main window, over it, that
# "OK" closes. Its dark blue shows wherever the compositor puts it: Weston's
# desktop shell places a new window where it likes, a dialog included.
before=$(e2e_shot about-closed)
e2e_click 97 "$menu_y"
sleep 0.3
e2e_click 130 $((menu_y + 19))
about_up() { [ "$(e2e_count "$(e2e_shot about)" 0 0 "$SW" "$SH" 0000C0)" -gt 80000 ]; }
e2e_poll 20 about_up || e2e_fail "no About window on the output"
xdotool key Return # "OK" is its default button
# Left of it: the dark blue swatch of the panel.
about_gone() { [ "$(e2e_count "$(e2e_shot about-gone)" 0 0 "$SW" "$SH" 0000C0)" -lt 2000 ]; }
e2e_poll 20 about_gone || e2e_fail "the About window did not close"
# A dialog of the main window: a toplevel whose parent is the main window's.
main_toplevel=$(grep -oE 'get_toplevel\(new id xdg_toplevel@[0-9]+' "$trace" | head -n 1 | grep -oE '[0-9]+$')
grep -qE " -> xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@$main_toplevel\)" "$trace" ||
    e2e_fail "the About window is not a dialog of the main window (no set_parent to xdg_toplevel@$main_toplevel)"

# A screenshot once the output stands still (Weston fades a closed window
# out); STILL is its file.
still() {
    local next
    next=$(e2e_shot "$1-next")
    [ -n "${STILL:-}" ] && [ "$(e2e_diff "$STILL" "$next" 0 0 "$SW" "$SH")" -eq 0 ] && return 0
    STILL=$(e2e_shot "$1")
    return 1
}

# The pen's colour dialog (the pen button, 840, 4320 twips into the panel):
# a dialog of the main window too, and Escape closes it.
parents() { grep -cE " -> xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@$main_toplevel\)" "$trace" || true; }
STILL=
e2e_poll 20 still colour-closed || e2e_fail "the output does not stand still"
before=$STILL
e2e_click $((PX + 72)) $((PY + 304))
colour_up() { [ "$(parents)" -ge 2 ] && [ "$(e2e_diff "$before" "$(e2e_shot colour)" 0 0 "$SW" "$SH")" -gt 20000 ]; }
e2e_poll 20 colour_up || e2e_fail "no colour dialog of the main window after the pen button"
xdotool key Escape
colour_gone() { [ "$(e2e_diff "$before" "$(e2e_shot colour-gone)" 0 "$WY" $((PX - 10)) $((SH - WY)))" -lt 500 ]; }
e2e_poll 20 colour_gone || e2e_fail "the colour dialog did not close"

# File > Picture Book...: a dialog of the main window as well; Escape closes it.
STILL=
e2e_poll 20 still book-closed || e2e_fail "the output does not stand still"
before=$STILL
e2e_click 22 "$menu_y"
sleep 0.3
e2e_click 70 $((menu_y + 19 + 2 * 22))
book_up() { [ "$(parents)" -ge 3 ] && [ "$(e2e_diff "$before" "$(e2e_shot book)" 0 0 "$SW" "$SH")" -gt 20000 ]; }
e2e_poll 20 book_up || e2e_fail "no picture book of the main window from the File menu"
xdotool key Escape
book_gone() { [ "$(e2e_diff "$before" "$(e2e_shot book-gone)" 0 "$WY" $((PX - 10)) $((SH - WY)))" -lt 500 ]; }
e2e_poll 20 book_gone || e2e_fail "the picture book did not close"

# EXIT: the closing screen over the whole output, the shell's panel and the
# window's border included.
e2e_click_exit
promotion_up() {
    local shot
    shot=$(e2e_shot promotion)
    [ "$(e2e_count "$shot" $((SW / 2 - 200)) 0 400 31 FFFF00)" -gt 100 ] &&
        [ "$(e2e_diff "$start" "$shot" 0 0 "$SW" 32)" -gt $((SW * 32 * 9 / 10)) ] &&
        [ "$(e2e_diff "$start" "$shot" 0 $((SH - 3)) "$SW" 3)" -gt $((SW * 3 * 9 / 10)) ]
}
e2e_poll 20 promotion_up || e2e_fail "no closing screen over the whole output after EXIT"
grep -qE ' -> xdg_toplevel@[0-9]+\.set_fullscreen\(' "$trace" || e2e_fail "the closing screen did not ask to be full screen"
! grep -qE ' -> xdg_toplevel@[0-9]+\.unset_maximized\(' "$trace" || e2e_fail "the main window un-maximised itself"
sleep 1 # its picture is drawn just after it shows
e2e_click_ok "$(e2e_shot promotion)"
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after OK"
echo "PASS"
