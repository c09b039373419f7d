# Shared steps of the end-to-end tests: a private Xvfb screen with a window
# manager, the real program on it, screenshots and pixel reads.
# Usage: source lib.sh "$binary" "$shots_dir"
set -euo pipefail

E2E_BIN=$1
E2E_SHOTS=$2
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}
mkdir -p "$E2E_SHOTS"
E2E_PIDS=()

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap e2e_cleanup EXIT

# The window manager the tests run under: openbox unless E2E_WM names
# another (icewm, metacity, xfwm4) or "none".
E2E_WM=${E2E_WM:-openbox}

# Starts window manager $1 on $DISPLAY and waits until it has taken charge.
# A manager that gives up at once (seen now and then on a server that has
# only just started) is started again, twice at most.
e2e_start_wm() {
    local attempt wm_pid
    [ "$1" = none ] && return 0
    for attempt in 1 2 3; do
        case $1 in
        metacity) metacity --compositor=none >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        xfwm4) xfwm4 --compositor=off >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        *) "$1" >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        esac
        wm_pid=$!
        E2E_PIDS+=($wm_pid)
        # Every one of them names itself on the root window once it manages.
        for _ in $(seq 1 100); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                # A moment more to read its configuration and set the work area.
                sleep 0.5
                return 0
            fi
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$wm_pid" 2>/dev/null && e2e_fail "$1 did not take charge of the screen"
        echo "$1 gave up (attempt $attempt): $(cat "$E2E_SHOTS/wm.log")" >&2
        sleep 0.5
    done
    e2e_fail "$1 did not start"
}

# Starts Xvfb on the first free display and, unless E2E_WM_LATE is set, the
# window manager on it.
e2e_start_display() {
    local n=""
    rm -f "$E2E_SHOTS/display"
    # Xvfb picks a free display itself and names it, so tests running side
    # by side never end up on each other's screens.
    Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -dpi 96 -nolisten tcp \
        3>"$E2E_SHOTS/display" >"$E2E_SHOTS/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    # The number is whole once its line ends.
    for _ in $(seq 1 100); do
        if [ "$(wc -l <"$E2E_SHOTS/display" 2>/dev/null || echo 0)" -ge 1 ]; then
            n=$(head -n 1 "$E2E_SHOTS/display")
            break
        fi
        sleep 0.1
    done
    [ -n "$n" ] || e2e_fail "Xvfb did not start"
    export DISPLAY=":$n"
    xdpyinfo >/dev/null 2>&1 || e2e_fail "Xvfb did not answer on :$n"
    [ -n "${E2E_WM_LATE:-}" ] || e2e_start_wm "$E2E_WM"
}

# Stops everything started so far (program, manager, Xvfb), for a test that
# goes on with a fresh display.
e2e_stop_all() {
    e2e_cleanup
    E2E_PIDS=()
}

# Starts the program; E2E_APP_PID is its process id.
e2e_start_app() {
    "$E2E_BIN" "$@" >"$E2E_SHOTS/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=($E2E_APP_PID)
}

# Waits for a window whose title is exactly $1; prints its id.
e2e_wait_window() {
    local title=$1 id=""
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || e2e_fail "no window titled '$title' appeared"
    echo "$id"
}

# Reads a window's client area, on the screen, into WX WY WW WH.
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1")
    WX=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    WY=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WW=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    WH=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
}

# Screenshot of the whole screen; prints the file's path.
e2e_shot() {
    local file="$E2E_SHOTS/$1.png"
    import -window root "$file"
    echo "$file"
}

# The colour at (x, y) of a screenshot as RRGGBB.
e2e_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Counts the pixels of one colour (RRGGBB) in a rectangle w x h at x, y.
e2e_count() {
    local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
    convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
        grep -ci "#${colour}\b" || true
}

# Finds the tool panel (dark grey 404040) on the right edge of the window
# and sets PX PY PW PH to its place and size on the screen.
e2e_find_panel() {
    local file=$1 col top bottom left
    col=$((WX + WW - 2))
    read -r top bottom < <(convert "$file" -crop "1x${WH}+${col}+${WY}" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '/#404040/ { if (first == "") first = $2; last = $2 } END { print first, last }')
    [ -n "$top" ] || e2e_fail "no dark-grey panel on the right edge"
    PY=$((WY + top))
    PH=$((bottom - top + 1))
    left=$(convert "$file" -crop "${WW}x1+${WX}+$((PY + 2))" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '!/#404040/ && $1 != "#" { x = $1 } END { print x + 1 }')
    PX=$((WX + left))
    PW=$((WX + WW - PX))
}

# Waits up to ten seconds for the program $1 to end and sets E2E_STATUS to its
# exit status. Runs in this shell, not in $( ): only the shell that started
# the program can collect its status.
e2e_exit_status() {
    local pid=$1
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && e2e_fail "the program is still running"
    set +e
    wait "$pid"
    E2E_STATUS=$?
    set -e
}

# Waits until a window titled QuorvelDraw covers the whole screen (the
# promotion screen) and its yellow heading shows; prints the milliseconds
# from $1 (date +%s%N) until it covered the screen.
e2e_wait_promotion() {
    local start=$1 id sw sh ms="" shot
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
    for _ in $(seq 1 200); do
        for id in $(xdotool search --onlyvisible --name '^QuorvelDraw$' 2>/dev/null); do
            e2e_geometry "$id"
            [ "$WX,$WY,$WW,$WH" = "0,0,$sw,$sh" ] && ms=$((($(date +%s%N) - start) / 1000000))
        done
        [ -n "$ms" ] && break
        sleep 0.05
    done
    [ -n "$ms" ] || e2e_fail "no promotion screen came up"
    for _ in $(seq 1 50); do
        shot=$(e2e_shot promotion-heading)
        [ "$(e2e_count "$shot" $((sw / 2 - 200)) 0 400 31 FFFF00)" -gt 100 ] && break
        sleep 0.1
    done
    echo "$ms"
}
