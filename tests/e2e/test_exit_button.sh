#!/usr/bin/env bash
# "EXIT" shows the full-screen promotion screen over the main window, which
# stays open underneath; "OK" ends the program with status 0. Run from a
# folder without the background picture, the screen stays plain dark blue.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

bare=$(mktemp -d /tmp/quorvel-bare.XXXXXX)
trap 'rm -rf "$bare"; e2e_cleanup' EXIT
cp "$E2E_BIN" "$bare/quorveldraw"
E2E_BIN=$bare/quorveldraw

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
e2e_click_exit
e2e_wait_promotion "$(date +%s%N)" >/dev/null
e2e_wait_windows QuorvelDraw 2
shot=$(e2e_shot promotion)

ids=$(e2e_windows QuorvelDraw)
[ "$(wc -l <<<"$ids")" -eq 2 ] || e2e_fail "expected the main window and the promotion screen, got: $ids"
ad=$(grep -v "^$win\$" <<<"$ids")
e2e_geometry "$ad"
[ "$WX,$WY,$WW,$WH" = "0,0,1024,768" ] || e2e_fail "promotion screen is ${WW}x${WH}+${WX}+${WY}, not the whole screen"
# No picture beside the program: plain dark blue, and nothing said about it.
[ "$(e2e_pixel "$shot" 20 600)" = "0000C0" ] || e2e_fail "background is not plain dark blue"
[ "$(e2e_pixel "$shot" 1000 20)" = "0000C0" ] || e2e_fail "background is not plain dark blue"
! grep -qi -e qadback -e jpeg -e image "$E2E_SHOTS/app.log" || e2e_fail "the program complained: $(cat "$E2E_SHOTS/app.log")"
# Heading in yellow at the top.
[ "$(e2e_count "$shot" 250 0 524 31 FFFF00)" -gt 100 ] || e2e_fail "no yellow heading at the top"

e2e_click_ok "$shot"
e2e_exit_status "$E2E_APP_PID"
status=$E2E_STATUS
[ "$status" -eq 0 ] || e2e_fail "exit status $status after OK"
echo "PASS"
