#!/usr/bin/env bash
# Leaving as a parent or a school set it in the system settings file. Not
# allowed: EXIT, File > Exit and the close box each say so and leave the
# program running, and SIGTERM still ends it with the picture kept. Asking
# a grown-up: one click on EXIT does not leave, a wrong answer to the gate's
# multiplication does not either (it brings a new question), and the right
# answer does.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/kept.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display
system_file() {
    mkdir -p "$E2E_CONFIG_DIRS/QuorvelDraw"
    printf '%s\n' "$@" >"$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
}
KEPT_FOLDER=$XDG_DATA_HOME/QuorvelDraw/pictures
# Opens menu $1 and takes its last item (File > Exit) by the keyboard: the
# items' height differs with the desktop's fonts, their order does not.
menu_last() {
    local before
    before=$(e2e_mapped_windows)
    xdotool mousemove $((WX + 20)) $((WY + 10)) click 1
    e2e_poll 20 e2e_more_windows_than "$before" || e2e_fail "the $1 menu did not open"
    xdotool key Up Return
}

# --- Not allowed.
system_file leaving=never locked=leaving
e2e_start_main never
said=""
notice_says_no() { said=$(e2e_notice_text) && grep -q "Leaving the program is switched off" <<<"$said"; }
for way in exit-button menu close-box; do
    e2e_geometry "$win" # the windows counted last may have left another's place
    case $way in
    exit-button) e2e_click_exit ;;
    menu) menu_last File ;;
    close-box)
        e2e_activate "$win"
        xdotool key alt+F4
        ;;
    esac
    E2E_STEP="$way with leaving off" e2e_poll 20 notice_says_no || e2e_fail "$way: no notice saying why (read: $said)"
    e2e_shot "never-$way" >/dev/null
    xdotool key Return
    e2e_poll 20 e2e_count_windows_is QuorvelDraw 1 || e2e_fail "$way: the notice did not go"
    sleep 1 # a promotion screen or a closing window would show by now
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "$way: the program ended though leaving is off"
    [ "$(e2e_windows QuorvelDraw)" = "$win" ] || e2e_fail "$way: the main window is not the one shown: $(e2e_windows QuorvelDraw)"
done
# The program's own end is not the child's way out: it still keeps the picture.
kept_stroke
shot=$(e2e_shot never-drawn)
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 143 ] || e2e_fail "after SIGTERM the status is $E2E_STATUS, not 143"
[ "$(kept_files | wc -l)" -eq 1 ] || e2e_fail "SIGTERM left $(kept_files | wc -l) kept pictures, not one"
kept_matches_screen "$(kept_files)" "$shot"

# --- Ask a grown-up.
system_file leaving=ask
e2e_start_main ask
gate_up() { e2e_find_window "Ask a grown-up"; }
e2e_click_exit
e2e_poll 20 gate_up || e2e_fail "one click on EXIT brought up no gate"
gate=$E2E_FOUND
e2e_shot gate >/dev/null
[ "$(e2e_windows QuorvelDraw)" = "$win" ] || e2e_fail "a click on EXIT went past the gate"
e2e_activate "$gate"
xdotool key Escape
e2e_wait_no_window "Ask a grown-up"
sleep 1
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended though the gate was turned away"
[ "$(e2e_windows QuorvelDraw)" = "$win" ] || e2e_fail "the gate turned away still let the program go"

e2e_click_exit
e2e_poll 20 gate_up || e2e_fail "the second EXIT brought up no gate"
gate=$E2E_FOUND
e2e_poll 20 e2e_gate_question || e2e_fail "the gate's question cannot be read: $(e2e_notice_text || true)"
first=$GATE_QUESTION
e2e_activate "$gate"
# A wrong answer (the right one for the question before it, say) does not pass.
xdotool type --delay 30 "$((GATE_ANSWER + 1))"
xdotool key Return
# The gate asks again: a new question once the answer is taken.
new_question() { e2e_gate_question && [ "$GATE_QUESTION" != "$first" ]; }
e2e_poll 20 new_question || true # reported below
gate_up || e2e_fail "a wrong answer passed the gate"
e2e_gate_question || e2e_fail "no question after a wrong answer: $(e2e_notice_text || true)"
[ "$GATE_QUESTION" != "$first" ] || e2e_fail "a wrong answer left the same question: $first"
e2e_shot gate-wrong >/dev/null
xdotool type --delay 30 "$GATE_ANSWER"
e2e_shot gate-answered >/dev/null
xdotool key Return
E2E_STEP="the gate's answer typed" e2e_wait_promotion "$(date +%s%N)" >/dev/null
e2e_click_ok_settled
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the gate and OK"
echo "PASS"
