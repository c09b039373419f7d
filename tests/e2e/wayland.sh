# Steps of the tests that run the program as a native Wayland client. Source
# after lib.sh. Each compositor gets the test's own runtime folder, so its
# socket and lock are the test's alone and tests run side by side.

# The status that tells ctest a test was skipped (see tests/CMakeLists.txt).
E2E_SKIP=77
E2E_WL_SOCKET=quorvel-wayland
# See e2e_click (windows.sh).
E2E_CLICK_PAUSE=0.2

# Ends the test as skipped, saying why: only for a compositor that cannot
# start on this machine at all.
e2e_skip() {
    echo "SKIP: $*"
    exit "$E2E_SKIP"
}

e2e_wl_socket_up() { [ -S "$XDG_RUNTIME_DIR/$E2E_WL_SOCKET" ]; }
# The socket is up, or compositor $1 has ended: nothing more to wait for.
e2e_wl_settled() { e2e_wl_socket_up || ! kill -0 "$1" 2>/dev/null; }

# Waits until compositor $1 (pid $2) has opened its socket; skips the test if
# it ended first, as on a machine where it cannot start.
e2e_wait_compositor() {
    local name=$1 pid=$2 log=$3
    e2e_poll 30 e2e_wl_settled "$pid" || true
    if ! e2e_wl_socket_up; then
        kill -0 "$pid" 2>/dev/null && e2e_fail "$name runs but opened no socket: $(tail -n 20 "$log")"
        e2e_skip "$name cannot start on this machine: $(tail -n 20 "$log")"
    fi
    kill -0 "$pid" 2>/dev/null || e2e_skip "$name cannot start on this machine: $(tail -n 20 "$log")"
}

# Starts Weston, with its desktop shell (a panel along the top) and its X11
# backend: its output, of E2E_WL_SIZE (1024x768 unless set), is a window at
# the top left of the test's Xvfb screen, so a pixel of a screenshot is a
# pixel of the output and xdotool's pointer and keys reach the Wayland
# clients there. The screen is a little taller than the output: the pointer
# starts below the output and enters it once Weston is up, or Weston would
# miss where it is. E2E_WL_OUTPUT is the output's window; SW SH its size.
e2e_start_weston() {
    read -r SW SH <<<"${E2E_WL_SIZE:-1024x768}"
    read -r SW SH <<<"${SW/x/ }"
    E2E_SCREEN="${SW}x$((SH + 32))x24" E2E_WM=none e2e_start_display
    xdotool mousemove $((SW / 2)) $((SH + 16))
    weston --backend=x11-backend.so --shell=desktop-shell.so --no-config --idle-time=0 \
        --width="$SW" --height="$SH" --socket="$E2E_WL_SOCKET" >"$E2E_SHOTS/weston.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_compositor weston $! "$E2E_SHOTS/weston.log"
    e2e_poll 20 e2e_weston_output || e2e_fail "no window of weston's output on the screen"
    # Keys typed with xdotool go to the window that has the X focus: the output's.
    xdotool windowfocus --sync "$E2E_WL_OUTPUT"
    # The shell's panel is drawn by a client of its own, a moment later: the
    # program is started once it shows, so that it is maximised below it.
    e2e_poll 20 e2e_weston_panel_up || e2e_fail "weston's panel did not show"
    xdotool mousemove $((SW / 2)) $((SH / 2))
}
# The panel is dark grey (not the black of an output not yet drawn) over the
# lighter grey background.
e2e_weston_panel_up() {
    local shot panel below
    shot=$(e2e_shot weston)
    panel=$(e2e_pixel "$shot" 512 2)
    below=$(e2e_pixel "$shot" 512 60)
    [ $((16#${panel:0:2})) -ge 16 ] && [ $((16#${panel:0:2})) -lt 80 ] && [ $((16#${below:0:2})) -ge 96 ]
}
e2e_weston_output() {
    E2E_WL_OUTPUT=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_WL_OUTPUT" ]
}

# Starts GNOME's compositor without a screen (a virtual monitor of $1, say
# 1920x1080), on a session bus of the test's own.
e2e_start_mutter_headless() {
    e2e_private_folders
    e2e_start_session_bus
    mutter --headless --wayland --no-x11 --virtual-monitor "$1" --wayland-display="$E2E_WL_SOCKET" \
        >"$E2E_SHOTS/mutter.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_compositor mutter $! "$E2E_SHOTS/mutter.log"
}

# Starts the program as a native Wayland client of the compositor above,
# with no X display to fall back on; E2E_APP_PID is its process id.
e2e_start_wayland_app() {
    e2e_private_folders
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$E2E_WL_SOCKET" "$@" "$E2E_BIN" \
        >"$E2E_SHOTS/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=($E2E_APP_PID)
}
