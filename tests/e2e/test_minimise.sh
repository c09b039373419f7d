#!/usr/bin/env bash
# Minimised by the window manager's button or keys, the window comes straight
# back maximised: on a desktop with no task bar a child would otherwise face
# an empty screen with no way back to the picture.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
xdotool windowminimize "$win"
shown_again() {
    xwininfo -id "$win" 2>/dev/null | grep -q "IsViewable" &&
        ! xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN
}
# Give the manager a moment to take it away first, then wait for it back.
sleep 1
e2e_poll 20 shown_again || e2e_fail "the window stayed minimised"
e2e_poll 20 e2e_main_ready_any || e2e_fail "the window came back but does not cover the work area"
e2e_shot back >/dev/null
e2e_leave_by_exit_and_ok
echo "PASS"
