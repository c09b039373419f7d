#!/usr/bin/env bash
# The About window for the keyboard and a screen reader, over the AT-SPI bus
# from outside the program: OK has the keys when it opens, Tab from OK
# reaches the maker's link, which is announced as a link, and the program's
# name is read once, not again for the title's shadow.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display
e2e_start_app
e2e_wait_main
e2e_menu Help 1
e2e_wait_window "About QuorvelDraw" >/dev/null

got=""
about_read() { got=$(e2e_atspi_names) && grep -q '^label|by the ' <<<"$got"; }
e2e_poll 20 about_read || e2e_fail "the About window is not on the accessibility bus"
[ "$(grep -c '^label|QuorvelDraw$' <<<"$got")" -eq 1 ] || e2e_fail "the title is read $(grep -c '^label|QuorvelDraw$' <<<"$got") times"

ok_focused() { got=$(e2e_atspi_names) && grep -qx 'push button|OK\*' <<<"$got"; }
e2e_poll 20 ok_focused || e2e_fail "OK does not have the keys when About opens: $(grep -E '\*$' <<<"$got")"
xdotool key Tab
link_focused() { got=$(e2e_atspi_names) && grep -q '^link|www\..*\*$' <<<"$got"; }
e2e_poll 20 link_focused || e2e_fail "Tab did not reach the link: $(grep -E '\*$|link' <<<"$got" | tr '\n' ';')"
e2e_shot about-link-focused >/dev/null
echo "PASS"
