#!/usr/bin/env bash
# The About window's link leads out to the web browser only where leaving
# is allowed: with leaving locked off by the administrator, a click on the
# web address opens nothing. A stand-in xdg-open first on PATH records
# every page it is asked to open; a first run without settings shows that
# it does record a click.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

standin=$E2E_TMP/standin-bin
opened=$E2E_TMP/opened.txt
mkdir -p "$standin"
cat >"$standin/xdg-open" <<STANDIN
#!/bin/sh
echo "\$*" >>"$opened"
STANDIN
chmod +x "$standin/xdg-open"
export PATH=$standin:$PATH
# No desktop of its own: the toolkit then asks xdg-open.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

system_file() {
    mkdir -p "$E2E_CONFIG_DIRS/QuorvelDraw"
    printf '%s\n' "$@" >"$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
}

# Opens Help > About, clicks the web address, closes the window with "OK".
click_link() {
    e2e_menu Help 1
    local about
    about=$(e2e_wait_window "About QuorvelDraw")
    e2e_poll 20 e2e_frame_known "$about" || true
    e2e_geometry "$about"
    e2e_shot "about-$1" >/dev/null
    # The address: 3465 x 360 twips at (1725, 3720), 15 twips a pixel.
    # The program takes the two clicks in turn: by the time "OK" has closed
    # the window, the click on the address has been answered.
    xdotool mousemove $((WX + 230)) $((WY + 260)) click 1
    xdotool mousemove $((WX + 179 + 48)) $((WY + 320 + 12)) click 1
    e2e_wait_no_window "About QuorvelDraw"
}
e2e_frame_known() {
    e2e_frame "$1"
    [ $((FL + FR + FT + FB)) -gt 0 ]
}

e2e_start_display
# Leaving allowed, as it comes: the click reaches the stand-in.
system_file
e2e_start_main free
click_link free
e2e_poll 10 test -s "$opened" || e2e_fail "the stand-in xdg-open recorded nothing: the test cannot tell"
grep -q '^http' "$opened" || e2e_fail "the stand-in was asked for $(cat "$opened")"
kill "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
rm -f "$opened"

# Leaving locked off: the same click opens nothing.
system_file leaving=never locked=leaving
e2e_start_main locked
click_link locked
# A browser the program had asked for would have been started by now, and
# written its page a moment later: nothing tells of a page never asked for
# but time.
sleep 2
[ ! -e "$opened" ] || e2e_fail "with leaving locked off the link opened: $(cat "$opened")"
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"
echo "PASS"
