#!/usr/bin/env bash
# Logging out ends the program, whatever leaving says, with the picture kept:
# a session manager of the test's own (tests/session) asks the program to
# save, as a desktop does at logout, and then tells it to end. With leaving
# "never" and "ask", with nothing in the way and with the notice or the
# grown-up's gate already up, the program keeps the picture at the save
# request and ends of itself at the final one, showing no notice, no gate and
# no promotion screen on the way. A logout that stops after the save request
# and is called off leaves the program running, and the child's own ways out
# still ask as before.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/kept.sh"
STANDIN=${QD_STANDIN_SESSION_MANAGER:-}
[ -x "$STANDIN" ] || e2e_fail "no stand-in session manager (QD_STANDIN_SESSION_MANAGER=$STANDIN); build quorvel_tests"

e2e_start_display
KEPT_FOLDER=$XDG_DATA_HOME/QuorvelDraw/pictures
system_file() {
    mkdir -p "$E2E_CONFIG_DIRS/QuorvelDraw"
    printf '%s\n' "$@" >"$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
}

# Starts a fresh stand-in for run $1 and points the program's session at it:
# SESSION_MANAGER and the cookie it hands out. sm_say sends it a command,
# sm_heard looks for a line of what it heard.
sm_start() {
    SM_LOG=$E2E_SHOTS/session-$1.log
    rm -f "$E2E_TMP/sm.in" "$SM_LOG"
    mkfifo "$E2E_TMP/sm.in"
    export ICEAUTHORITY=$E2E_TMP/iceauthority-$1
    "$STANDIN" "$ICEAUTHORITY" <"$E2E_TMP/sm.in" >"$SM_LOG" 2>&1 &
    SM_PID=$!
    E2E_PIDS+=($SM_PID)
    exec 7>"$E2E_TMP/sm.in"
    e2e_poll 20 grep -q '^listening ' "$SM_LOG" || e2e_fail "the stand-in did not start: $(cat "$SM_LOG")"
    SESSION_MANAGER=$(sed -n 's/^listening //p' "$SM_LOG")
    export SESSION_MANAGER
}
sm_say() { echo "$1" >&7; }
sm_heard() { grep -qx -- "$1" "$SM_LOG"; }
sm_wait() { e2e_poll 20 sm_heard "$1" || e2e_fail "the stand-in never heard '$1': $(tr '\n' ';' <"$SM_LOG")"; }
sm_stop() {
    exec 7>&-
    kill "$SM_PID" 2>/dev/null || true
    wait "$SM_PID" 2>/dev/null || true
}

# Starts the program under the stand-in, with leaving $1, and draws: sets
# shot to the screen with the stroke on it.
start_drawing() {
    system_file "leaving=$1"
    rm -rf "$KEPT_FOLDER"
    # The program is not handed the test's end of the stand-in's input.
    e2e_start_main "$2" 7>&-
    sm_wait registered
    kept_stroke
    shot=$(e2e_shot "drawn-$2")
    # Well within the quiet spell: only the session can have it kept.
    [ -z "$(kept_files)" ] || e2e_fail "a picture was kept before the session asked"
}

# What must never come up while the session ends: the gate, a second window
# of ours (the notice or the promotion screen).
something_asks() {
    [ -n "$(e2e_windows "Ask a grown-up")" ] || [ "$(e2e_windows QuorvelDraw | wc -l)" -gt 1 ]
}

# leaving, the save request's type, and what is up when the logout comes.
for case in never:global:nothing ask:both:nothing never:both:notice ask:global:gate; do
    IFS=: read -r leaving type up <<<"$case"
    E2E_STEP="logout with leaving=$leaving, $up up"
    name=$leaving-$up
    sm_start "$name"
    start_drawing "$leaving" "$name"
    case $up in
    notice)
        e2e_click_exit
        e2e_poll 20 e2e_count_windows_is QuorvelDraw 2 || e2e_fail "EXIT brought up no notice"
        ;;
    gate)
        e2e_click_exit
        e2e_poll 20 e2e_find_window "Ask a grown-up" || e2e_fail "EXIT brought up no gate"
        ;;
    esac
    sm_say "save $type"
    sm_wait "save-done success=1"
    [ "$(kept_files | wc -l)" -eq 1 ] || e2e_fail "the save request left $(kept_files | wc -l) kept pictures, not one"
    kept_matches_screen "$(kept_files)" "$shot"

    sm_say die
    asked=""
    ended_or_asked() {
        if [ "$up" = nothing ] && something_asks; then
            asked=$(e2e_shot "asked-$name")
            return 0
        fi
        e2e_gone "$E2E_APP_PID"
    }
    e2e_poll 20 ended_or_asked || true
    [ -z "$asked" ] || e2e_fail "a notice, gate or promotion screen came up on the way out ($asked)"
    e2e_exit_status "$E2E_APP_PID"
    [ "$E2E_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_STATUS, not 0"
    sm_wait closed
    [ "$(kept_files | wc -l)" -eq 1 ] || e2e_fail "the logout left $(kept_files | wc -l) kept pictures, not one"
    kept_matches_screen "$(kept_files)" "$shot"
    sm_stop
done

# --- The control: the same save request, then no final one.
E2E_STEP="a logout called off"
sm_start control
start_drawing never control
sm_say "save global"
sm_wait "save-done success=1"
kept_matches_screen "$(kept_files)" "$shot"
sleep 2 # a program on its way out would be gone by now
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended on the save request alone"
[ "$(e2e_windows QuorvelDraw)" = "$win" ] || e2e_fail "the main window is not the one shown: $(e2e_windows QuorvelDraw)"
# Called off, as a desktop does when the user thinks better of logging out;
# the program hears it in its own time, with nothing on the screen to show it.
sm_say cancel
sleep 0.5
# The child's own way out is as it was: leaving is off, EXIT says so.
e2e_click_exit
e2e_poll 20 e2e_count_windows_is QuorvelDraw 2 || e2e_fail "EXIT after the logout was called off brought up no notice"
xdotool key Return
e2e_poll 20 e2e_count_windows_is QuorvelDraw 1 || e2e_fail "the notice did not go"
sleep 1
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "EXIT let the child leave after the logout was called off"
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 143 ] || e2e_fail "after SIGTERM the status is $E2E_STATUS, not 143"
sm_stop
echo "PASS"
