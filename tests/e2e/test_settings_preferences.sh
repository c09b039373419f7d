#!/usr/bin/env bash
# Edit > Preferences... for a parent, over the AT-SPI bus from outside the
# program: every control named, the ones the administrator locked greyed and
# saying "Set by your administrator". A change holds at once (full screen) and
# is kept for the next run. A broken user file says once per problem what was
# left out and the program starts all the same. With anything set or locked,
# the Preferences window waits for the grown-up's answer, and beside each
# value says where it comes from. Looked at on a 1920x1080 and a 640x480
# screen, where the window fits.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
states() { /usr/bin/python3 "$(dirname "$0")/atspi_states.py" "$@"; }
user_file=$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf
mkdir -p "$E2E_CONFIG_DIRS/QuorvelDraw" "$(dirname "$user_file")"
printf 'printing=false\nbookPictures=30\nlocked=printing, bookPictures\n' \
    >"$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
printf 'drawSize=huge\ncolour=pink\nprinting=true\n' >"$user_file"

# --- 1920x1080: the window as a screen reader finds it, and a change.
E2E_SCREEN=1920x1080x24
e2e_start_session_bus
e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
# One quiet line for each thing left out, and none for the rest.
grep -c '^quorveldraw: settings: ' "$E2E_SHOTS/app.log" | grep -qx 2 ||
    e2e_fail "not one line per problem: $(cat "$E2E_SHOTS/app.log")"
grep -q 'drawSize: "huge" is not a whole number' "$E2E_SHOTS/app.log" || e2e_fail "the wrong draw size went unsaid"
grep -q 'unknown key "colour"' "$E2E_SHOTS/app.log" || e2e_fail "the unknown key went unsaid"

# Keys are locked: a grown-up answers first.
answer_gate() {
    e2e_wait_window "Ask a grown-up" >/dev/null
    gate=$E2E_FOUND
    e2e_find_window Preferences && e2e_fail "the Preferences window opened before the grown-up's answer"
    e2e_poll 20 e2e_gate_question || e2e_fail "the gate's question cannot be read"
    e2e_activate "$gate"
    xdotool type --delay 30 "$GATE_ANSWER"
    xdotool key Return
}
e2e_open_preferences
answer_gate
e2e_wait_window Preferences >/dev/null
got=""
read_preferences() { got=$(states) && grep -q '^push button|Close|' <<<"$got"; }
e2e_poll 20 read_preferences || e2e_fail "the Preferences window is not on the accessibility bus"
printf '%s\n' "$got" >"$E2E_SHOTS/preferences-atspi.txt"
for line in 'check box|Allow printing|Set by your administrator|disabled|unchecked' \
    'spin button|Pictures in the Picture Book, at most|Set by your administrator|disabled|unchecked' \
    'check box|Allow saving and opening picture files|As it comes|enabled|checked' \
    'check box|Fill the whole screen, with no title bar|As it comes|enabled|unchecked' \
    'check box|Keep every picture automatically|As it comes|enabled|checked' \
    'spin button|Space for the Picture Book, at most|As it comes|enabled|unchecked' \
    'spin button|Draw size at start|As it comes; the value set could not be read: "huge" is not a whole number from 1 to 200|enabled|unchecked' \
    'text|Folder for saved pictures|As it comes|enabled|unchecked' \
    'push button|Choose the folder for saved pictures||enabled|unchecked'; do
    grep -qxF "$line" <<<"$got" || e2e_fail "the Preferences window does not read '$line'"
done
[ "$(grep -c '^label|Set by your administrator|' <<<"$got")" -eq 2 ] || e2e_fail "not two locked notes shown"
# Every control has a name of its own (a list shows its choice, as usual).
unnamed=$(grep -E '^(check box|spin button|push button|text|radio button)\|\|' <<<"$got" || true)
[ -z "$unnamed" ] || e2e_fail "controls without a name: $unnamed"
grep -q '^combo box|Leave at once|' <<<"$got" || e2e_fail "leaving does not read 'Leave at once'"
e2e_shot preferences-1920x1080 >/dev/null

# A change holds at once and is kept.
states press "Fill the whole screen, with no title bar" || e2e_fail "the full-screen box cannot be pressed"
full() { e2e_geometry "$win" && [ "$WX,$WY,$WW,$WH" = "0,0,1920,1080" ]; }
e2e_poll 20 full || e2e_fail "the window did not fill the screen at once: ${WW}x${WH}+${WX}+${WY}"
grep -qx 'fullScreen=true' "$user_file" || e2e_fail "full screen was not written: $(cat "$user_file")"
grep -qx 'printing=true' "$user_file" || e2e_fail "the user's own keys were lost: $(cat "$user_file")"
e2e_shot preferences-full-screen >/dev/null
xdotool key Escape
e2e_wait_no_window Preferences
e2e_stop_all

# --- 640x480: kept from the last run, and the gate in front.
printf 'leaving=ask\n' >>"$user_file"
E2E_SCREEN=640x480x24
e2e_start_session_bus
e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
e2e_geometry "$win"
[ "$WX,$WY,$WW,$WH" = "0,0,640,480" ] || e2e_fail "full screen was not kept for this run: ${WW}x${WH}+${WX}+${WY}"
e2e_open_preferences
answer_gate
e2e_wait_window Preferences >/dev/null
prefs=$E2E_FOUND
# Placed by the window manager, framed, and staying put.
prefs_placed() {
    local place
    e2e_geometry "$prefs" || return 1
    e2e_frame "$prefs"
    place="$WX,$WY,$WW,$WH,$FL,$FR,$FT,$FB"
    [ $((FL + FR + FT + FB)) -gt 0 ] && [ "$place" = "${last_place:-}" ] && return 0
    last_place=$place
    return 1
}
e2e_poll 20 prefs_placed || true # reported below
e2e_geometry "$prefs"
e2e_frame "$prefs"
[ $((WX - FL)) -ge 0 ] && [ $((WY - FT)) -ge 0 ] && [ $((WX + WW + FR)) -le 640 ] && [ $((WY + WH + FB)) -le 480 ] ||
    e2e_fail "the Preferences window ${WW}x${WH}+${WX}+${WY} does not fit the 640x480 screen"
e2e_shot preferences-640x480 >/dev/null
echo "PASS"
