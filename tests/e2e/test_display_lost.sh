#!/usr/bin/env bash
# The display goes away in the middle of a stroke (the X server dies, the
# button still down): the program cannot go on, but the picture is kept just
# as the screen last showed it, though drawn only a moment before.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/kept.sh"
kept_private_home
e2e_start_display
xvfb=""
for pid in "${E2E_PIDS[@]}"; do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ] && xvfb=$pid
done
[ -n "$xvfb" ] || e2e_fail "no Xvfb among the processes started"

kept_start lost
kept_stroke held
shot=$(e2e_shot drawn)
# Well within the quiet spell: only the way out can keep it.
[ -z "$(kept_files)" ] || e2e_fail "a picture was kept before the display went"
kill -KILL "$xvfb"
e2e_exit_status "$E2E_APP_PID"
# The toolkit ends the program itself; a crash would end it by a signal.
[ "$E2E_STATUS" -lt 128 ] || e2e_fail "the program crashed (status $E2E_STATUS) when the display went"
[ "$(kept_files | wc -l)" -eq 1 ] || e2e_fail "$(kept_files | wc -l) kept pictures, not one"
kept_matches_screen "$(kept_files)" "$shot"
echo "status $E2E_STATUS; PASS"
