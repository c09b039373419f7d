# Shared steps of the end-to-end tests: a private Xvfb screen with a window
# manager, the real program on it, screenshots and pixel reads.
# Usage: source lib.sh "$binary" "$shots_dir"
#
# Everything a test starts (the program, window managers, buses, the print
# service) runs with a HOME, XDG folders, runtime folder and TMPDIR of its
# own under E2E_TMP, which the test removes when it ends: the tests never
# write among the user's own pictures, settings or caches. A script may still
# point XDG_DATA_HOME (or HOME) at a folder of its own after sourcing this.
set -euo pipefail

E2E_BIN=$1
E2E_SHOTS=$2
E2E_SCREEN=${E2E_SCREEN:-1024x768x24}
mkdir -p "$E2E_SHOTS"
E2E_PIDS=()

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-e2e.XXXXXX")
export HOME=$E2E_TMP/home
export XDG_DATA_HOME=$E2E_TMP/home/.local/share
export XDG_CONFIG_HOME=$E2E_TMP/home/.config
# Where the program looks for the system's settings: the test's own, never the
# machine's /etc/xdg. Only the program is pointed there; window managers and
# buses keep finding their own configuration.
E2E_CONFIG_DIRS=$E2E_TMP/xdg
export XDG_CACHE_HOME=$E2E_TMP/home/.cache
export XDG_STATE_HOME=$E2E_TMP/home/.local/state
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
export TMPDIR=$E2E_TMP/tmp
# No session bus of the user's: a test that needs one starts its own
# (e2e_start_session_bus), or runs under dbus-run-session with
# QD_A11Y_SESSION set.
[ -n "${QD_A11Y_SESSION:-}" ] || unset DBUS_SESSION_BUS_ADDRESS
unset SESSION_MANAGER

# (Re)creates the private folders: a test that cleaned up half-way and starts
# again finds them in place.
e2e_private_folders() {
    mkdir -p "$E2E_TMP/home/.local/share" "$E2E_TMP/home/.config" "$E2E_TMP/home/.cache" \
        "$E2E_TMP/home/.local/state" "$E2E_TMP/runtime" "$E2E_TMP/tmp"
    chmod 0700 "$E2E_TMP/runtime"
}
e2e_private_folders

# Says what a long test is doing: in its output, and on the terminal too
# where there is one, since ctest shows a test's output only once it ends.
e2e_say() {
    echo "$*"
    { echo "  ${E2E_NAME:-${0##*/}}: $*" >/dev/tty; } 2>/dev/null || true
}

# Fails the test, with what a reader needs to tell why: whether the program
# still runs and what it said, and the windows on the screen at that moment.
e2e_fail() {
    echo "FAIL: ${E2E_STEP:+$E2E_STEP: }$*" >&2
    # Where it was found: the test's line, through the shared steps that led there.
    local i=0 frame line fn file
    while frame=$(caller $i || true) && [ -n "$frame" ]; do
        read -r line fn file <<<"$frame"
        echo "  at ${file##*/}:$line (in $fn)" >&2
        i=$((i + 1))
    done
    if [ -n "${E2E_APP_PID:-}" ]; then
        if kill -0 "$E2E_APP_PID" 2>/dev/null; then
            echo "(the program, pid $E2E_APP_PID, is running)" >&2
        else
            echo "(the program, pid $E2E_APP_PID, is not running)" >&2
        fi
        [ -s "$E2E_SHOTS/app.log" ] && { echo "--- its output:" >&2; tail -n 30 "$E2E_SHOTS/app.log" >&2; }
    fi
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        echo "--- windows on $DISPLAY:" >&2
        # Named windows at every depth: a managed window sits inside its frame.
        xwininfo -root -tree 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "' | head -n 20 >&2
        echo "--- mapped and named: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
            printf '%s "%s"; ' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)"
        done)" >&2
        import -window root "$E2E_SHOTS/failure.png" 2>/dev/null || true
    fi
    exit 1
}

# Stops everything started so far, newest first.
e2e_stop_processes() {
    local pid i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    E2E_PIDS=()
    # A bus of ours is gone with the rest.
    if [ -n "${E2E_BUS_PID:-}" ]; then
        unset DBUS_SESSION_BUS_ADDRESS E2E_BUS_PID
    fi
}

# Stops everything and removes the private folders. Scripts that set an EXIT
# trap of their own call it from there.
e2e_cleanup() {
    e2e_stop_processes
    [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
    return 0
}
trap e2e_cleanup EXIT
# A step that fails outside any check ends the test (set -e): say which, as
# a failed check would, rather than end without a word.
set -E
# (Only where a failure ends the test: a script may run a step that is
# allowed to fail with set +e around it.)
trap 'e2e_status=$?; [[ $- != *e* ]] || echo "FAIL: \"$BASH_COMMAND\" failed (status $e2e_status) at ${BASH_SOURCE[0]##*/}:$LINENO" >&2' ERR
# Stopped from outside (ctest's time-out, Ctrl+C): clean up all the same.
trap 'exit 143' TERM HUP
trap 'exit 130' INT

# The window manager the tests run under: openbox unless E2E_WM names
# another (icewm, metacity, xfwm4, mutter, kwin) or "none".
E2E_WM=${E2E_WM:-openbox}

# Starts window manager $1 on $DISPLAY and waits until it has taken charge.
# A manager that gives up at once (seen now and then on a server that has
# only just started) is started again, twice at most.
e2e_start_wm() {
    local attempt wm_pid
    [ "$1" = none ] && return 0
    # xfwm4 reads its settings over the session bus, and gives up without one;
    # GNOME's and KDE's managers register themselves on it.
    case $1 in
    xfwm4 | mutter | kwin)
        [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || e2e_start_session_bus
        ;;
    esac
    for attempt in 1 2 3; do
        case $1 in
        metacity) metacity --compositor=none >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        xfwm4) xfwm4 --compositor=off >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        # GNOME's manager as an X11 manager (it always composites, here in
        # software); KDE's X11 manager.
        mutter) mutter --x11 --replace >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        kwin) kwin_x11 --replace >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        *) "$1" >"$E2E_SHOTS/wm.log" 2>&1 & ;;
        esac
        wm_pid=$!
        E2E_PIDS+=($wm_pid)
        # Every one of them names itself on the root window once it manages.
        for _ in $(seq 1 100); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                # Most also set the work area a moment later, once they have
                # read their configuration; a manager without one is not waited for.
                e2e_poll 2 e2e_has_work_area || true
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

# The displays the tests may take: any free one, or only those of the range
# QD_TEST_DISPLAYS names ("140-149"), on a machine that runs other X servers
# whose numbers must stay theirs.
QD_TEST_DISPLAYS=${QD_TEST_DISPLAYS:-}

# Starts Xvfb on a free display and, unless E2E_WM_LATE is set, the window
# manager on it.
e2e_start_display() {
    local n="" first last
    e2e_private_folders
    if [ -z "$QD_TEST_DISPLAYS" ]; then
        # Xvfb picks a free display itself and names it, so tests running
        # side by side never end up on each other's screens.
        e2e_start_xvfb "" || e2e_fail "Xvfb did not start: $(cat "$E2E_SHOTS/xvfb.log")"
    else
        [[ $QD_TEST_DISPLAYS =~ ^([0-9]+)-([0-9]+)$ ]] ||
            e2e_fail "QD_TEST_DISPLAYS=$QD_TEST_DISPLAYS is not a range of displays such as 140-149"
        first=${BASH_REMATCH[1]} last=${BASH_REMATCH[2]}
        # Each in turn: Xvfb gives up at once on a display that another
        # server (another test's, run side by side) holds.
        for ((n = first; n <= last; n++)); do
            [ -e "/tmp/.X11-unix/X$n" ] && continue
            e2e_start_xvfb ":$n" && break
        done
        [ "$n" -le "$last" ] || e2e_fail "no free display among $QD_TEST_DISPLAYS (QD_TEST_DISPLAYS)"
    fi
    n=$(head -n 1 "$E2E_SHOTS/display")
    export DISPLAY=":$n"
    xdpyinfo >/dev/null 2>&1 || e2e_fail "Xvfb did not answer on :$n"
    [ -n "${E2E_WM_LATE:-}" ] || e2e_start_wm "$E2E_WM"
}

# Starts Xvfb on display $1 (empty: the first free one); true once it names
# the display it serves, false if it ended first or took too long.
# -noreset: by default the server resets once its last client leaves, and a
# client that connects meanwhile (the program or the window manager, just
# after the check below) is dropped at once.
e2e_start_xvfb() {
    local pid
    rm -f "$E2E_SHOTS/display"
    # shellcheck disable=SC2086 # no display is no word at all
    Xvfb $1 -displayfd 3 -screen 0 "$E2E_SCREEN" -dpi 96 -nolisten tcp -noreset \
        3>"$E2E_SHOTS/display" >"$E2E_SHOTS/xvfb.log" 2>&1 &
    pid=$!
    # The number is whole once its line ends.
    if e2e_poll 30 e2e_xvfb_settled "$pid" && e2e_display_named; then
        E2E_PIDS+=($pid)
        return 0
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
}
e2e_xvfb_settled() { e2e_display_named || ! kill -0 "$1" 2>/dev/null; }

e2e_display_named() {
    [ -f "$E2E_SHOTS/display" ] && [ "$(wc -l <"$E2E_SHOTS/display")" -ge 1 ]
}

# Stops everything started so far (program, manager, Xvfb), for a test that
# goes on with a fresh display.
e2e_stop_all() {
    e2e_stop_processes
}

# Starts the program; E2E_APP_PID is its process id.
e2e_start_app() {
    e2e_private_folders
    XDG_CONFIG_DIRS=$E2E_CONFIG_DIRS "$E2E_BIN" "$@" >"$E2E_SHOTS/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=($E2E_APP_PID)
}

# Runs "$@" until it succeeds or $1 seconds pass; false if it never did.
# Every wait of the tests goes through here, with a deadline a few times what
# the wait takes on a sanitizer build of the program on a busy machine.
e2e_poll() {
    local limit=$1 end
    shift
    end=$(($(date +%s%N) + ${limit%.*} * 1000000000))
    while :; do
        "$@" && return 0
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

e2e_has_work_area() {
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
}

# Sets AX AY AW AH to the screen's work area (the whole screen where the
# window manager sets none).
e2e_work_area() {
    local wa
    wa=$(xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' 'NF >= 5 { print $2, $3, $4, $5 }')
    if [ -n "$wa" ]; then
        read -r AX AY AW AH <<<"$wa"
    else
        read -r AW AH < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
        AX=0 AY=0
    fi
}

# Sets FL FR FT FB to the window manager's frame around window $1 (zeros
# without one).
e2e_frame() {
    local f
    f=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F'[=,]' 'NF >= 5 { print $2, $3, $4, $5 }')
    read -r FL FR FT FB <<<"${f:-0 0 0 0}"
}

# True when window $1 with its frame covers the work area, its client stays
# inside it (nothing of the panel hidden) and its title bar is on screen,
# give or take the border a manager pushes off. Sets WX WY WW WH, FL FR FT FB
# and AX AY AW AH.
e2e_covers_work_area() {
    e2e_geometry "$1" 2>/dev/null || return 1
    e2e_frame "$1"
    e2e_work_area
    [ $((WX - FL)) -le $((AX + 1)) ] && [ $((WY - FT)) -le $((AY + 1)) ] &&
        [ $((WX + WW + FR)) -ge $((AX + AW - 1)) ] && [ $((WY + WH + FB)) -ge $((AY + AH - 1)) ] &&
        [ $((WX + WW)) -le $((AX + AW + 1)) ] && [ $((WY + WH)) -le $((AY + AH + 1)) ] &&
        [ $((WY - FT)) -ge $((AY - FL - FR - FB - 1)) ]
}

# True when main window $1 covers the work area, has kept its place since the
# last look (E2E_LAST_PLACE) and shows its panel on the right edge.
e2e_main_ready() {
    local place shot
    e2e_covers_work_area "$1" || return 1
    place="$WX,$WY,$WW,$WH"
    [ "$place" = "${E2E_LAST_PLACE:-}" ] || { E2E_LAST_PLACE=$place; return 1; }
    shot=$(e2e_shot ready)
    [ "$(e2e_pixel "$shot" $((WX + WW - 2)) $((WY + WH / 2)))" = 404040 ]
}

# The same for whichever window titled QuorvelDraw is shown now (the toolkit
# may replace the first one it maps); sets E2E_WIN to it.
e2e_main_ready_any() {
    local id
    for id in $(e2e_windows_of QuorvelDraw); do
        if e2e_main_ready "$id"; then
            E2E_WIN=$id
            return 0
        fi
    done
    return 1
}

# Waits until the program's main window is up, covers the work area, stays
# put and shows its panel: then it takes input. Sets E2E_WIN and WX WY WW WH.
e2e_wait_main() {
    e2e_wait_window QuorvelDraw >/dev/null
    E2E_LAST_PLACE=
    e2e_poll 30 e2e_main_ready_any ||
        e2e_fail "the main window ${WW:-?}x${WH:-?}+${WX:-?}+${WY:-?} did not settle over the work area"
    e2e_geometry "$E2E_WIN" || e2e_fail "the main window went away"
}

# Waits until the file $1 exists and is not empty.
e2e_wait_file() {
    e2e_poll "${2:-30}" test -s "$1" || e2e_fail "no file $1 appeared"
}

# Waits until the pixel at (x, y) of the screen is ($3 = is) or is no longer
# ($3 = not) the colour $4; E2E_LAST_SHOT is the screenshot that showed it.
e2e_pixel_check() {
    local got
    E2E_LAST_SHOT=$(e2e_shot "${E2E_PIXEL_SHOT:-pixel}")
    got=$(e2e_pixel "$E2E_LAST_SHOT" "$1" "$2")
    if [ "$3" = is ]; then [ "$got" = "$4" ]; else [ "$got" != "$4" ]; fi
}
e2e_wait_pixel_at() {
    e2e_poll "${5:-20}" e2e_pixel_check "$1" "$2" "$3" "$4" ||
        e2e_fail "the pixel at $1,$2 stayed $(e2e_pixel "$E2E_LAST_SHOT" "$1" "$2") (wanted: $3 $4)"
}

# Starts a private session bus (for the accessibility bus and anything
# activated through it) with this test's folders, and points the program at it.
e2e_start_session_bus() {
    local address
    e2e_private_folders
    rm -f "$E2E_TMP/bus-address"
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$E2E_TMP/bus-address" >"$E2E_SHOTS/dbus.log" 2>&1 &
    E2E_BUS_PID=$!
    E2E_PIDS+=($E2E_BUS_PID)
    e2e_poll 20 test -s "$E2E_TMP/bus-address" || e2e_fail "the session bus did not start"
    address=$(head -n 1 "$E2E_TMP/bus-address")
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# Waits for a window whose title is exactly $1; prints its id.
e2e_find_window() {
    E2E_FOUND=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_FOUND" ]
}
e2e_wait_window() {
    E2E_FOUND=
    e2e_poll 30 e2e_find_window "$1" || e2e_fail "no window titled '$1' appeared"
    echo "$E2E_FOUND"
}

# Waits until no window titled exactly $1 is shown.
e2e_no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
e2e_wait_no_window() {
    e2e_poll "${2:-20}" e2e_no_window "$1" || e2e_fail "the window '$1' is still shown"
}

# Waits until exactly $2 windows titled $1 are shown.
e2e_count_windows_is() { [ "$(e2e_windows_of "$1" | wc -l)" -eq "$2" ]; }
e2e_count_windows_at_least() { [ "$(e2e_windows_of "$1" | wc -l)" -ge "$2" ]; }
e2e_windows_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
e2e_wait_windows() {
    e2e_poll "${3:-20}" e2e_count_windows_is "$1" "$2" ||
        e2e_fail "$(e2e_windows_of "$1" | wc -l) windows titled '$1' are shown, not $2"
}

# Reads a window's client area, on the screen, into WX WY WW WH.
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    WX=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    WY=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WW=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    WH=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
}

# Screenshot of the whole screen; prints the file's path. A capture that
# fails while a window maps or goes away under it is taken again; only the
# last try's failure ends the test, with what import said.
# Most of a capture's time went into compressing the PNG as tightly as it
# goes, for a file that is read once or twice: zlib's fastest level
# (-quality 10) takes half the time, for a file a little larger.
E2E_SHOT_OPTIONS=(-quality 10)
e2e_shot() {
    local file="$E2E_SHOTS/$1.png" try
    for try in 1 2 3 4; do
        import -window root "${E2E_SHOT_OPTIONS[@]}" "$file" 2>"$E2E_TMP/tmp/.import.log" && { echo "$file"; return 0; }
        { echo "$1, try $try:"; cat "$E2E_TMP/tmp/.import.log"; } >>"$E2E_SHOTS/import-retries.log"
        sleep 0.1
    done
    import -window root "${E2E_SHOT_OPTIONS[@]}" "$file"
    echo "$file"
}

# The colour at (x, y) of a screenshot as RRGGBB.
e2e_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Counts the pixels of one colour (RRGGBB) in a rectangle w x h at x, y, from
# the rectangle's histogram (one line per colour, not one per pixel).
e2e_count() {
    local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
    convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -alpha off -depth 8 -format %c histogram:info:- |
        awk -v want="#${colour^^}" 'toupper($3) == want { n += $1 } END { print n + 0 }'
}

# Number of pixels that differ between two pictures in the rectangle w x h at
# x, y (the same place in both).
e2e_diff() {
    local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6
    convert "$a" -crop "${w}x${h}+${x}+${y}" +repage -alpha off "$E2E_TMP/tmp/.diff-a.png"
    convert "$b" -crop "${w}x${h}+${x}+${y}" +repage -alpha off "$E2E_TMP/tmp/.diff-b.png"
    compare -metric AE "$E2E_TMP/tmp/.diff-a.png" "$E2E_TMP/tmp/.diff-b.png" null: 2>&1 || true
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

# A short drag with the left button from ($1, $2): the pointer rests there,
# presses, moves five pixels down and right one at a time, and lets go, slowly
# enough for the program to see every move. It ends at ($1 + 5, $2 + 5).
e2e_drag() {
    local x=$1 y=$2 step
    xdotool mousemove "$x" "$y"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    for step in 1 2 3 4 5; do
        xdotool mousemove $((x + step)) $((y + step))
        sleep 0.05
    done
    xdotool mouseup 1
}

# Waits until the program's main window takes input, then finds its panel:
# sets win, WX WY WW WH and PX PY PW PH; screenshot start-$1.
e2e_ready_main() {
    e2e_wait_main
    win=$E2E_WIN
    e2e_find_panel "$(e2e_shot "start-$1")"
}

# Starts the program and waits for it as e2e_ready_main does.
e2e_start_main() {
    e2e_start_app
    e2e_ready_main "$1"
}

# Waits up to thirty seconds for the program $1 to end and sets E2E_STATUS to its
# exit status. Runs in this shell, not in $( ): only the shell that started
# the program can collect its status.
e2e_gone() { ! kill -0 "$1" 2>/dev/null; }
e2e_exit_status() {
    local pid=$1
    if ! e2e_poll 30 e2e_gone "$pid"; then
        # Where it is stuck, for whoever reads the failure: every thread's stack.
        if command -v gdb >/dev/null; then
            timeout 60 gdb -batch -p "$pid" -ex "thread apply all bt" >"$E2E_SHOTS/stuck-threads.txt" 2>&1 || true
            echo "--- where the program is stuck ($E2E_SHOTS/stuck-threads.txt):" >&2
            grep -E '^(Thread|#[0-9]+ )' "$E2E_SHOTS/stuck-threads.txt" | head -n 60 >&2 || true
        fi
        e2e_fail "the program is still running"
    fi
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
    for _ in $(seq 1 600); do
        for id in $(xdotool search --onlyvisible --name '^QuorvelDraw$' 2>/dev/null); do
            e2e_geometry "$id" 2>/dev/null || continue # closed meanwhile
            [ "$WX,$WY,$WW,$WH" = "0,0,$sw,$sh" ] && ms=$((($(date +%s%N) - start) / 1000000))
        done
        [ -n "$ms" ] && break
        sleep 0.05
    done
    [ -n "$ms" ] || e2e_fail "no promotion screen came up"
    for _ in $(seq 1 150); do
        shot=$(e2e_shot promotion-heading)
        [ "$(e2e_count "$shot" $((sw / 2 - 200)) 0 400 31 FFFF00)" -gt 100 ] && break
        sleep 0.1
    done
    echo "$ms"
}
