#!/usr/bin/env bash
# Settings that would hold the program or empty the Picture Book. A named
# pipe in the user's settings file's place: the program starts, Open and
# Save show their windows (their folder memory lives in that file), and
# SIGTERM still ends it with the picture kept. Seventy turns of the mouse
# wheel over the Picture Book's limit in Preferences change nothing: the
# book keeps every picture.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/kept.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
states() { /usr/bin/python3 "$(dirname "$0")/atspi_states.py" "$@"; }
kept_private_home
e2e_start_session_bus
e2e_start_display
user_file=$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf
mkdir -p "$(dirname "$user_file")"

# --- A pipe for a settings file.
mkfifo "$user_file"
kept_start fifo
grep -q 'a pipe or a device' "$E2E_SHOTS/app-fifo.log" || e2e_fail "the pipe went unsaid: $(cat "$E2E_SHOTS/app-fifo.log")"
kept_stroke
shot=$(e2e_shot drawn-fifo)
for way in "ctrl+o:Open Picture" "ctrl+s:Save Picture"; do
    e2e_activate "$win"
    xdotool key "${way%%:*}"
    e2e_wait_window "${way#*:}" >/dev/null
    e2e_shot "dialog-${way%%:*}" >/dev/null
    xdotool key Escape
    e2e_wait_no_window "${way#*:}"
done
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 143 ] || e2e_fail "after SIGTERM the status is $E2E_STATUS, not 143"
[ -p "$user_file" ] || e2e_fail "the pipe was replaced"
kept_matches_screen "$(kept_files)" "$shot"
rm -f "$user_file"

# --- Three pictures in the book, then the wheel over its limit, on a
# screen where the whole window shows.
e2e_stop_all
E2E_SCREEN=1920x1080x24
e2e_start_session_bus
e2e_start_display
kept_start book
for i in 1 2 3; do
    kept_stroke
    # A swatch keeps the drawing and starts the next one.
    xdotool mousemove $((PX + (840 + 127) / 15)) $((PY + (480 + 127) / 15)) click 1 # red
    sleep 0.5
done
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
before=$(kept_files | wc -l)
[ "$before" -ge 3 ] || e2e_fail "only $before pictures were kept to start with"

kept_start wheel
e2e_open_preferences
e2e_wait_window Preferences >/dev/null
where=""
find_limit() { where=$(states where "Pictures in the Picture Book, at most") && [ -n "$where" ]; }
e2e_poll 20 find_limit || e2e_fail "the book's limit is not on the accessibility bus"
read -r x y w h value <<<"$where"
[ "$value" = 60 ] || e2e_fail "the book's limit reads '$value' before the wheel"
[ $((y + h)) -lt 1000 ] || e2e_fail "the book's limit is out of sight at $where"
xdotool mousemove $((x + w / 2)) $((y + h / 2))
sleep 0.3
xdotool click --repeat 70 --delay 20 5
sleep 1
e2e_shot wheeled >/dev/null
e2e_count_windows_is Preferences 1 || e2e_fail "the Preferences window went"
e2e_poll 10 find_limit || e2e_fail "the book's limit went from the accessibility bus"
read -r x y w h value <<<"$where"
[ "$value" = 60 ] || e2e_fail "the wheel turned the book's limit to $value"
xdotool key Escape
e2e_wait_no_window Preferences
! grep -q '^bookPictures' "$user_file" 2>/dev/null || e2e_fail "the wheel wrote $(grep '^bookPictures' "$user_file")"
kept_stroke
kill -TERM "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"
after=$(kept_files | wc -l)
[ "$after" -eq $((before + 1)) ] || e2e_fail "the book holds $after pictures, not $((before + 1))"
echo "PASS"
