# Steps shared by the tests of the picture kept on the way out: a private
# home, the program started as a desktop starts it, a stroke, and the kept
# picture set against the screen. Source after lib.sh.

# A home and XDG folders of the test's own, removed at the end.
kept_private_home() {
    KEPT_ROOT=$(mktemp -d /tmp/quorvel-kept.XXXXXX)
    trap 'e2e_cleanup; rm -rf "$KEPT_ROOT"' EXIT
    export HOME=$KEPT_ROOT/home XDG_DATA_HOME=$KEPT_ROOT/data XDG_CONFIG_HOME=$KEPT_ROOT/config \
        XDG_CACHE_HOME=$KEPT_ROOT/cache XDG_RUNTIME_DIR=$KEPT_ROOT/runtime
    mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    KEPT_FOLDER=$XDG_DATA_HOME/QuorvelDraw/pictures
}

# Starts the program as a desktop does, SIGINT at its default (a script's
# background job would start with it ignored), or with the signals named in
# $2 ignored as well; $1 names the run. Waits for its window and sets WX WY
# WW WH and PX PY PW PH.
kept_start() {
    (
        [ -z "${2:-}" ] || trap '' $2
        exec env --default-signal=INT "$E2E_BIN"
    ) >"$E2E_SHOTS/app-$1.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=($E2E_APP_PID)
    e2e_ready_main "$1"
}

# Presses on the canvas and drags the brush in use along a zigzag, ending
# at KEPT_END_X; with "held" the button stays down, the drag still under way.
kept_stroke() {
    local x=$((WX + 80)) y=$((WY + 120)) i
    xdotool mousemove "$x" "$y" mousedown 1
    for i in $(seq 1 12); do
        xdotool mousemove $((x + i * 25)) $((y + (i % 2) * 60 + i * 8))
        sleep 0.02
    done
    KEPT_END_X=$((x + 12 * 25))
    [ "${1:-}" = held ] || xdotool mouseup 1
    sleep 0.3
}

# The pictures kept so far.
kept_files() {
    find "$KEPT_FOLDER" -maxdepth 1 -name '*.png' 2>/dev/null | sort
}

# Fails unless picture $1 is the canvas of screenshot $2 where the canvas
# shows (left of the panel, which stands over it) or, given $3, in the
# canvas's first $3 columns; and unless the canvas carries a stroke there.
kept_matches_screen() {
    local kept=$1 shot=$2 w=${3:-$((PX - WX))} sw sh diff
    read -r sw sh <<<"$(identify -format "%w %h" "$kept")"
    [ "$sw" -eq "$WW" ] || e2e_fail "the kept picture is $sw wide, the canvas $WW"
    convert "$kept" -crop "${w}x${sh}+0+0" +repage "$E2E_SHOTS/.kept.png"
    convert "$shot" -crop "${w}x${sh}+${WX}+$((WY + WH - sh))" +repage "$E2E_SHOTS/.screen.png"
    [ "$(e2e_count "$E2E_SHOTS/.screen.png" 0 0 "$w" "$sh" FFFFFF)" -lt $((w * sh - 100)) ] ||
        e2e_fail "no stroke on the screen in $shot"
    diff=$(compare -metric AE "$E2E_SHOTS/.kept.png" "$E2E_SHOTS/.screen.png" null: 2>&1 || true)
    [ "$diff" = 0 ] || e2e_fail "the kept picture differs from the screen in $diff pixels ($shot)"
}
