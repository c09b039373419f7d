#!/usr/bin/env bash
# The closing screen without the pointer: a screen reader names its four
# products and their pictures (their titles are painted into the panels'
# borders, out of its sight), and Return on the focused "OK" ends the program
# with status 0, as a click does.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display
e2e_start_app
e2e_wait_main
e2e_click_exit
e2e_poll 20 e2e_count_windows_is QuorvelDraw 2 || e2e_fail "EXIT brought up no closing screen"

want="panel|Star Sums
panel|Letter Blocks
panel|Tune Town
panel|Planet Hop
image|Picture of Star Sums
image|Picture of Letter Blocks
image|Picture of Tune Town
image|Picture of Planet Hop
image|A starry night sky"
all_named() {
    got=$(e2e_atspi_names)
    while read -r line; do grep -qxF "$line" <<<"$got" || return 1; done <<<"$want"
}
got=""
e2e_poll 20 all_named || e2e_fail "the closing screen's products and pictures are not all named: $(tr '\n' ';' <<<"$got")"
echo "$got" >"$E2E_SHOTS/names.txt"
e2e_shot promotion >/dev/null

xdotool key Return
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after Return on OK"
echo "PASS"
