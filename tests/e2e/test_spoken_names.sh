#!/usr/bin/env bash
# Help > "Speak Tool Names", on the real program. With the machine's own
# engines and no sound device (as here), the program runs as ever, prints
# nothing, and the toggle is greyed with a tooltip saying why. With the
# tests' recording engine in their place: off at first, and then nothing is
# said; turned on from the menu, resting on a tool or pressing it says its
# name, drawing says nothing, and the choice holds for the next run, whose
# voice speaks the interface's language.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

plugins=$(cd "$(dirname "$E2E_BIN")" && pwd)/tests/speech-plugins
[ -f "$plugins/texttospeech/libquorvel_recording_speech.so" ] ||
    e2e_fail "the recording speech engine is not built (cmake --build, target quorvel_recording_speech)"
[ -f "$(dirname "$E2E_BIN")/libquorveldraw-speech.so" ] || e2e_fail "the speech module is not built"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display

toggle() { /usr/bin/python3 "$E2E_WINDOWS_DIR/atspi_menu_item.py" "Speak Tool Names"; }
e2e_no_tooltip() { [ "$(e2e_mapped_windows)" -le "$windows_at_start" ]; }
toggle_is() { got=$(toggle) && [[ $got == $1 ]]; }
got=""

E2E_STEP="no sound"
e2e_start_main no-sound
e2e_poll 30 toggle_is 'disabled|unchecked|*' || e2e_fail "the toggle is not greyed for want of sound: '$got'"
e2e_menu Help 2 # a greyed item: the click changes nothing, the menu stays open
menu_windows=$(e2e_mapped_windows)
xdotool mousemove_relative 3 1
# Its tooltip says why, for whoever looks at the screenshot: taken once it shows.
e2e_poll 5 e2e_more_windows_than "$menu_windows" || true
e2e_shot help-menu-no-sound >/dev/null
xdotool key Escape
[ ! -s "$E2E_SHOTS/app.log" ] || e2e_fail "the program printed: $(cat "$E2E_SHOTS/app.log")"
kill "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"

E2E_STEP="recording engine, off"
said=$E2E_TMP/said.txt
export QT_PLUGIN_PATH=$plugins QUORVELDRAW_SPEECH_ENGINE=quorvel-recording QUORVEL_SPEECH_RECORD=$said
e2e_start_main off
windows_at_start=$(e2e_mapped_windows)
e2e_poll 30 grep -sqx ready "$said" || e2e_fail "the recording engine did not start"
e2e_poll 10 toggle_is 'enabled|unchecked|*' || e2e_fail "the toggle is not ready: '$got'"
# Tools by their place in twips on the panel (15 twips a pixel here).
bubbles="$((PX + 22)) $((PY + 99))"
blocks="$((PX + 66)) $((PY + 99))"
hoops="$((PX + 69)) $((PY + 178))"
rest() {
    xdotool mousemove $1
    sleep 0.3
    xdotool mousemove_relative 1 0
}
rest "$bubbles"
sleep 2
! grep -q '^say' "$said" || e2e_fail "said with the toggle off: $(cat "$said")"

E2E_STEP="recording engine, on"
# Off the panel, so that its tooltip is gone before the menu's window is counted.
xdotool mousemove $((PX - 200)) $((PY + 300))
e2e_poll 10 e2e_no_tooltip || e2e_fail "the tooltip stays"
e2e_menu Help 2
e2e_poll 10 toggle_is 'enabled|checked|*' || e2e_fail "the toggle did not turn on: '$got'"
grep -qx 'speakNames=true' "$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf" ||
    e2e_fail "the choice is not remembered: $(cat "$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf" 2>&1)"
said_last() { [ "$(grep '^say' "$said" 2>/dev/null | tail -n 1)" = "say $1 [en_US]" ]; }
rest "$bubbles"
e2e_poll 10 said_last Bubbles || e2e_fail "resting on Bubbles said: $(cat "$said" 2>&1)"
xdotool mousemove $blocks click 1
e2e_poll 10 said_last Blocks || e2e_fail "pressing Blocks said: $(cat "$said" 2>&1)"

# A drag from the canvas over the panel, resting on a tool there with the
# button held: drawing says nothing.
before=$(wc -l <"$said")
xdotool mousemove $((PX - 150)) $((PY + 200)) mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove $((PX - 150 + step * 30)) $((PY + 180))
    sleep 0.05
done
sleep 1.5
# Back to the canvas before letting go: resting on a tool after a drag says
# it, as any rest does.
xdotool mousemove $((PX - 150)) $((PY + 200))
sleep 0.05
xdotool mouseup 1
sleep 1
[ "$(sed -n "$((before + 1)),\$p" "$said" | grep -c '^say')" -eq 0 ] ||
    e2e_fail "said while drawing: $(sed -n "$((before + 1)),\$p" "$said")"
e2e_shot drew >/dev/null
kill "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"

E2E_STEP="recording engine, the next run, in German"
# The voice follows the interface's language, as the names do.
: >"$said"
export LANGUAGE=de
e2e_start_main next-run
# (The menu item is read by its name in English only; here the choice shows
# in what is said: the German name, in a German voice.)
e2e_poll 30 grep -sqx ready "$said" || e2e_fail "the recording engine did not start"
rest "$hoops"
said_german() { grep -qx 'say Reifen \[de_DE\]' "$said"; }
e2e_poll 10 said_german || e2e_fail "resting on Hoops in German said: $(cat "$said" 2>&1)"
kill "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"

# Chinese and Brazilian Portuguese, each in its own voice, among voices as
# the speech service lists them: one of Portugal's beside Brazil's, and an
# engine that starts in error for want of a voice for the desktop's own
# language, as the service does.
export QUORVEL_SPEECH_LOCALES="en_US=English (America),pt_PT=Portuguese (Portugal),pt_BR=Portuguese (Brazil),zh_CN=Chinese (Mandarin)"
export QUORVEL_SPEECH_NO_DEFAULT=1
for case in "zh_CN|zh_CN|Chinese (Mandarin)" "pt_BR|pt_BR|Portuguese (Brazil)"; do
    IFS='|' read -r lang locale voice <<<"$case"
    E2E_STEP="recording engine, in $lang"
    : >"$said"
    LANGUAGE=$lang LANG=C.UTF-8 e2e_start_main "voice-$lang"
    e2e_poll 30 grep -sqx ready "$said" || e2e_fail "the recording engine did not start"
    rest "$hoops"
    in_own_voice() { grep -q "^say .* \[$locale\] $voice\$" "$said"; }
    e2e_poll 10 in_own_voice || e2e_fail "resting on Hoops in $lang said: $(cat "$said" 2>&1)"
    kill "$E2E_APP_PID"
    e2e_exit_status "$E2E_APP_PID"
done
echo "PASS"
