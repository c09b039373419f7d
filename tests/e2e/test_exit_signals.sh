#!/usr/bin/env bash
# A terminal or session closing (SIGHUP) and Ctrl+C (SIGINT) end the program
# by that signal, status 129 and 130, and the picture is kept just as the
# screen showed it, though drawn only a moment before. Started with SIGHUP
# ignored, as nohup starts it, the program lives on through SIGHUP.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/kept.sh"
kept_private_home
e2e_start_display

for case in HUP:129 INT:130; do
    sig=${case%:*} status=${case#*:}
    rm -rf "$KEPT_FOLDER"
    kept_start "$sig"
    kept_stroke
    shot=$(e2e_shot "drawn-$sig")
    # Well within the quiet spell: only the way out can keep it.
    [ -z "$(kept_files)" ] || e2e_fail "a picture was kept before SIG$sig came"
    kill -"$sig" "$E2E_APP_PID"
    e2e_exit_status "$E2E_APP_PID"
    [ "$E2E_STATUS" -eq "$status" ] || e2e_fail "after SIG$sig the status is $E2E_STATUS, not $status"
    [ "$(kept_files | wc -l)" -eq 1 ] || e2e_fail "SIG$sig left $(kept_files | wc -l) kept pictures, not one"
    kept_matches_screen "$(kept_files)" "$shot"
done

# Started as nohup starts it: SIGHUP passes by, drawing goes on, and SIGTERM
# still ends the program with the picture kept.
rm -rf "$KEPT_FOLDER"
kept_start nohup HUP
ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$E2E_APP_PID/status")
((0x$ignored & 1)) || e2e_fail "the program started with SIGHUP ignored took it over (SigIgn $ignored)"
kill -HUP "$E2E_APP_PID"
sleep 1
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program started with SIGHUP ignored died of it"
kept_stroke
shot=$(e2e_shot drawn-nohup)
[ -z "$(kept_files)" ] || e2e_fail "a picture was kept before SIGTERM came"
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 143 ] || e2e_fail "after SIGTERM the status is $E2E_STATUS, not 143"
kept_matches_screen "$(kept_files)" "$shot"
echo "PASS"
