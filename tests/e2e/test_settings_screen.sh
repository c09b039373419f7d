#!/usr/bin/env bash
# Full screen and printing as the settings ask. With fullScreen=true in the
# system file (at 1920x1080) or --fullscreen on the command line (at
# 640x480) the main window covers the whole screen, task bar included, with
# no title bar, and the panel stands on its right edge from top to bottom.
# With printing=false, File > Print is greyed, as a screen reader reads it.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$E2E_CONFIG_DIRS/QuorvelDraw"
states() { /usr/bin/python3 "$(dirname "$0")/atspi_states.py"; }

# Fails unless the main window covers the screen $1 x $2 with no frame and
# shows the panel on its right edge, top to bottom but for its margins.
check_full_screen() {
    local sw=$1 sh=$2 what=$3 shot
    full() { e2e_geometry "$win" && [ "$WX,$WY,$WW,$WH" = "0,0,$sw,$sh" ]; }
    e2e_poll 20 full || e2e_fail "$what: the window is ${WW}x${WH}+${WX}+${WY}, not the whole ${sw}x${sh} screen"
    e2e_frame "$win"
    [ "$FL,$FR,$FT,$FB" = "0,0,0,0" ] || e2e_fail "$what: the window has a frame $FL,$FR,$FT,$FB"
    # The panel is laid out again for the new size a moment later.
    on_edge() {
        shot=$(e2e_shot "full-screen-$what")
        e2e_find_panel "$shot"
        [ $((PX + PW)) -eq "$sw" ] && [ "$PY" -lt 80 ] && [ $((PY + PH)) -gt $((sh - 40)) ]
    }
    e2e_poll 20 on_edge || true # reported below
    [ $((PX + PW)) -eq "$sw" ] || e2e_fail "$what: the panel ends at $((PX + PW)), not at the right edge $sw"
    # Equal margins above and below, within the client area under the menu bar.
    [ "$PY" -lt 80 ] && [ $((PY + PH)) -gt $((sh - 40)) ] ||
        e2e_fail "$what: the panel runs from $PY to $((PY + PH)) on a screen $sh high"
    # The canvas is white and has no title bar above it.
    [ "$(e2e_pixel "$shot" $((sw / 2)) $((sh / 2)))" = FFFFFF ] || e2e_fail "$what: no canvas in the middle"
}

# --- From the system file, at 1920x1080: full screen, no printing.
printf 'fullScreen=true\nprinting=false\n' >"$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
E2E_SCREEN=1920x1080x24
e2e_start_session_bus
e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
check_full_screen 1920 1080 1920x1080
got=""
print_read() { got=$(states) && grep -q '^menu item|Print|' <<<"$got"; }
e2e_poll 20 print_read || e2e_fail "File > Print is not on the accessibility bus"
grep -qx 'menu item|Print||disabled|unchecked' <<<"$got" || e2e_fail "File > Print is not greyed: $(grep '|Print|' <<<"$got")"
grep -qx 'menu item|Exit||enabled|unchecked' <<<"$got" || e2e_fail "File > Exit is not there to use: $(grep '|Exit|' <<<"$got")"
before=$(e2e_mapped_windows)
xdotool mousemove 20 10 click 1
e2e_poll 20 e2e_more_windows_than "$before" || e2e_fail "the File menu did not open"
e2e_shot file-menu-no-print >/dev/null
xdotool key Escape
e2e_stop_all

# --- From the command line, at 640x480, with nothing in the files.
rm -f "$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
E2E_SCREEN=640x480x24
e2e_start_display
e2e_start_app --fullscreen
e2e_wait_main
win=$E2E_WIN
check_full_screen 640 480 640x480
grep -q . "$E2E_SHOTS/app.log" && e2e_fail "the program complained: $(cat "$E2E_SHOTS/app.log")"
echo "PASS"
