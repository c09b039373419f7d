#!/usr/bin/env bash
# Full screen that holds: with --fullscreen --grab (and with full screen
# locked by the administrator), openbox's Super+D (show the desktop) and
# Ctrl+Alt+Right (next desktop) never reach the window manager: the window
# stays mapped over the whole screen, and the program itself still takes
# the pointer and its menus. Without the grab the same keys do reach
# openbox, which shows the test can tell the two apart.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

E2E_SCREEN=1024x768x24
mkdir -p "$E2E_CONFIG_DIRS/QuorvelDraw"

# Records every value the root window's property $1 takes, into $2.
spy_root() {
    xprop -root -spy "$1" >"$2" 2>&1 &
    E2E_PIDS+=($!)
    e2e_poll 10 test -s "$2" || e2e_fail "xprop does not watch $1"
}

# Whether the window manager ever showed the desktop or left desktop 0
# since the spies started.
wm_acted() {
    grep -q '= 1' "$E2E_TMP/showing" || grep -qv '= 0$' "$E2E_TMP/desktop"
}

# Sends the window manager's keys, and gives it time to act on them.
send_wm_keys() {
    xdotool key super+d
    sleep 1
    xdotool key ctrl+alt+Right
    sleep 1
}

# Fails unless the main window is mapped, viewable and covers the screen.
check_still_there() {
    local what=$1 state shot
    state=$(xwininfo -id "$win" | awk '/Map State/ { print $NF }')
    [ "$state" = IsViewable ] || e2e_fail "$what: the window is $state after the window manager's keys"
    e2e_geometry "$win"
    [ "$WX,$WY,$WW,$WH" = "0,0,1024,768" ] || e2e_fail "$what: the window is ${WW}x${WH}+${WX}+${WY}"
    shot=$(e2e_shot "held-$what")
    [ "$(e2e_pixel "$shot" 400 400)" = FFFFFF ] || e2e_fail "$what: the canvas is not on the screen"
    [ "$(e2e_pixel "$shot" 1022 384)" = 404040 ] || e2e_fail "$what: the panel is not on the screen"
}

# Starts the program with $@ and waits until its full-screen window is up
# and active, with fresh spies on the window manager.
start_full_screen() {
    e2e_start_display
    e2e_start_app "$@"
    e2e_wait_main
    win=$E2E_WIN
    full() { e2e_geometry "$win" && [ "$WX,$WY,$WW,$WH" = "0,0,1024,768" ]; }
    e2e_poll 20 full || e2e_fail "the window is ${WW}x${WH}+${WX}+${WY}, not the whole screen"
    e2e_activate "$win"
    sleep 1 # the hold follows the activation
    spy_root _NET_SHOWING_DESKTOP "$E2E_TMP/showing"
    spy_root _NET_CURRENT_DESKTOP "$E2E_TMP/desktop"
}

# --- Without the grab: openbox takes its keys (the control case).
E2E_STEP="without the grab"
start_full_screen --fullscreen
send_wm_keys
wm_acted || e2e_fail "openbox did not act on Super+D or Ctrl+Alt+Right: this test could not tell a hold"
e2e_stop_all

# --- With --fullscreen --grab: the keys stop at the program.
E2E_STEP="with --grab"
start_full_screen --fullscreen --grab
send_wm_keys
wm_acted && e2e_fail "the window manager acted: $(cat "$E2E_TMP/showing" "$E2E_TMP/desktop")"
check_still_there grab

# The program's own windows still take the pointer: a stroke of the pen
# draws on the canvas...
before=$(e2e_shot before-stroke)
xdotool mousemove 300 300 mousedown 1 mousemove 350 320 mousemove 400 340 mouseup 1
sleep 0.5
after=$(e2e_shot after-stroke)
[ "$(e2e_diff "$before" "$after" 280 280 140 80)" -gt 20 ] || e2e_fail "the pen drew nothing while held"

# ...and a menu opens and closes, after which the hold is back.
xdotool mousemove 20 10 click 1
sleep 1
e2e_shot file-menu-held >/dev/null
xdotool key Escape
sleep 1
send_wm_keys
wm_acted && e2e_fail "after a menu, the window manager acted: $(cat "$E2E_TMP/showing" "$E2E_TMP/desktop")"
check_still_there after-menu
e2e_stop_all

# --- Full screen locked by the administrator holds with no grab asked.
E2E_STEP="locked full screen"
printf 'fullScreen=true\nlocked=fullScreen\n' >"$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
start_full_screen
send_wm_keys
wm_acted && e2e_fail "the window manager acted: $(cat "$E2E_TMP/showing" "$E2E_TMP/desktop")"
check_still_there locked
grep -q . "$E2E_SHOTS/app.log" && e2e_fail "the program complained: $(cat "$E2E_SHOTS/app.log")"
echo "PASS"
