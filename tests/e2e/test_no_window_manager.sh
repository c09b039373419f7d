#!/usr/bin/env bash
# A display that cannot be opened ends the program with one line and status
# 2; with no window manager at all the window still covers the screen, and
# "EXIT" is there to leave by.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

for bad in ":999" "not-a-display" "::1:99.7"; do
    set +e
    out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$bad" timeout 20 "$E2E_BIN" 2>&1)
    status=$?
    set -e
    [ "$status" -eq 2 ] || e2e_fail "DISPLAY=$bad: exit status $status, not 2: $out"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || e2e_fail "DISPLAY=$bad: more than one line: $out"
    grep -q "graphical desktop" <<<"$out" || e2e_fail "DISPLAY=$bad: says $out"
done

E2E_WM=none
e2e_start_display
e2e_start_app
e2e_wait_window QuorvelDraw >/dev/null
appeared=$(date +%s%N)
e2e_wait_main
# With nobody to wait for the window covers the screen at once; how long it
# took is printed for whoever reads the log, not held against a clock.
echo "covered the screen $((($(date +%s%N) - appeared) / 1000000)) ms after it appeared"
[ "$WX,$WY,$WW,$WH" = "0,0,1024,768" ] || e2e_fail "window is ${WW}x${WH}+${WX}+${WY}, not the whole screen"
shot=$(e2e_shot start)
e2e_find_panel "$shot"
[ $((PX + PW)) -eq 1024 ] || e2e_fail "panel not on the right edge"
[ $((PY + PH)) -le 768 ] || e2e_fail "panel runs off the screen"

e2e_click_exit
e2e_wait_windows QuorvelDraw 2
e2e_wait_promotion "$(date +%s%N)" >/dev/null
shot=$(e2e_shot promotion)
e2e_click_ok "$shot"
e2e_exit_status "$E2E_APP_PID"
status=$E2E_STATUS
[ "$status" -eq 0 ] || e2e_fail "exit status $status after OK"
echo "PASS"
