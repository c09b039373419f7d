#!/usr/bin/env bash
# The child's file dialog: in File > Open Picture... a family's picture can
# be neither deleted nor renamed (no such action on the accessibility bus,
# nothing in a right-click menu, and the picture still there and still so
# named after Delete, Shift+Delete and F2), and there is no New Folder. With
# "saving and opening files" switched off in the user's settings file, the
# Picture Book's Watch window greys Save Animation. Screenshots of the
# dialog in English and in Arabic are left for a person to look at.
source "$(dirname "$0")/lib.sh" "$1" "$2"
e2e_start_session_bus
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/kept.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
KEPT_FOLDER=$XDG_DATA_HOME/QuorvelDraw/pictures

actions() { /usr/bin/python3 "$(dirname "$0")/atspi_actions.py" "$@"; }
pictures=$HOME/Pictures
mkdir -p "$pictures"
convert -size 160x120 xc:'#d04010' "$pictures/family.png"
before=$(md5sum <"$pictures/family.png")
still_there() {
    [ -f "$pictures/family.png" ] || e2e_fail "$1: the family's picture is gone"
    [ "$(md5sum <"$pictures/family.png")" = "$before" ] || e2e_fail "$1: the family's picture changed"
    [ "$(ls -A "$pictures")" = "family.png" ] || e2e_fail "$1: the folder now holds: $(ls -A "$pictures" | tr '\n' ' ')"
}
# Fails if anything of the program offers to delete, rename or make a folder.
no_changes_offered() {
    local found
    found=$(actions | grep -iE 'delete|rename|new folder|create' || true)
    [ -z "$found" ] || e2e_fail "$1: offered: $found"
}

e2e_start_display
kept_start 1

# 1. Open Picture...: the picture shows, and nothing offers to change it.
xdotool key ctrl+o
dialog=$(e2e_wait_window "Open Picture")
e2e_activate "$dialog"
at=$(e2e_poll 15 actions where family.png) || e2e_fail "the dialog does not show family.png"
e2e_shot dialog-en >/dev/null
no_changes_offered "the open dialog"
read -r fx fy <<<"$at"
xdotool mousemove "$fx" "$fy" click 1
sleep 0.3
xdotool click 3
sleep 1
e2e_shot dialog-right-click >/dev/null
no_changes_offered "after a right click on the picture"
# No menu came up to be closed: the dialog is still the one open.
e2e_count_windows_is "Open Picture" 1 || e2e_fail "the open dialog went away after a right click"
xdotool mousemove "$fx" "$fy" click 1
for key in Delete shift+Delete; do
    xdotool key "$key"
    sleep 1
    # A question to confirm, had there been one, is answered yes.
    xdotool key alt+y
    sleep 0.5
    still_there "after $key"
done
xdotool mousemove "$fx" "$fy" click 1 key F2
sleep 0.5
xdotool type --delay 20 "gone"
xdotool key Return
sleep 1
still_there "after F2, a name typed and Return"
for _ in 1 2 3; do
    e2e_no_window "Open Picture" && break
    xdotool key Escape
    sleep 0.5
done
e2e_poll 15 e2e_no_window "Open Picture" || e2e_fail "the open dialog did not close"

# 2. A stroke, kept with its recipe; the program ended by SIGTERM keeps it.
kept_stroke
for _ in $(seq 1 100); do
    picture=$(kept_files | tail -n 1)
    [ -n "$picture" ] && [ -f "$KEPT_FOLDER/recipes/$(basename "${picture%.png}").recipe" ] && break
    sleep 0.1
done
[ -n "$picture" ] || e2e_fail "nothing was kept"
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"

# 3. In Arabic, the dialog is shown for a person to look at.
(exec "$E2E_BIN" --lang ar) >"$E2E_SHOTS/app-ar.log" 2>&1 &
E2E_APP_PID=$!
E2E_PIDS+=($E2E_APP_PID)
e2e_ready_main ar
windows=$(e2e_mapped_windows)
xdotool key ctrl+o
e2e_poll 15 e2e_more_windows_than "$windows" || e2e_fail "no open dialog in Arabic"
e2e_poll 15 actions where family.png >/dev/null || e2e_fail "the Arabic dialog does not show family.png"
sleep 0.5
e2e_shot dialog-ar >/dev/null
no_changes_offered "the Arabic open dialog"
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"

# 4. Saving switched off: Watch greys Save Animation.
mkdir -p "$XDG_CONFIG_HOME/QuorvelDraw"
printf 'openAndSave=false\n' >"$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf"
kept_start 3
e2e_menu File 1 # Open and Save are greyed and passed over
e2e_wait_window "Picture Book" >/dev/null
e2e_poll 20 e2e_active_is "Picture Book" || e2e_fail "the Picture Book did not become active (active: $(e2e_active_name))"
xdotool key alt+w
e2e_wait_window "Watch It Again" >/dev/null
save=$(e2e_poll 15 bash -c "/usr/bin/python3 '$(dirname "$0")/atspi_states.py' | grep -F '|Save Animation...|'") ||
    e2e_fail "no Save Animation button on the accessibility bus"
echo "$save"
grep -q '|disabled|' <<<"$save" || e2e_fail "Save Animation is not greyed with saving off: $save"
e2e_shot watch-saving-off >/dev/null
xdotool key alt+s
sleep 1
e2e_no_window "Save Animation" || e2e_fail "Save Animation opened a dialog with saving off"
still_there "at the end"
echo "PASS"
