#!/usr/bin/env bash
# The display goes away in the middle of a stroke (the X server dies, the
# button still down): the program cannot go on, but the picture is kept as
# the screen last showed it, though drawn only a moment before. With an
# animated brush, whose bursts go on beside the pointer until the very end,
# all the rest of the stroke is kept as shown.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/kept.sh"
kept_private_home

for case in pen bubbles; do
    e2e_start_display
    xvfb=""
    for pid in "${E2E_PIDS[@]}"; do
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ] && xvfb=$pid
    done
    [ -n "$xvfb" ] || e2e_fail "no Xvfb among the processes started"
    rm -rf "$KEPT_FOLDER"
    kept_start "$case"
    if [ "$case" = bubbles ]; then
        xdotool mousemove $((PX + 22)) $((PY + 99)) click 1 # 120, 1320 twips on the panel
        sleep 0.3
    fi
    kept_stroke held
    shot=$(e2e_shot "drawn-$case")
    # Well within the quiet spell: only the way out can keep it.
    [ -z "$(kept_files)" ] || e2e_fail "$case: a picture was kept before the display went"
    kill -KILL "$xvfb"
    e2e_exit_status "$E2E_APP_PID"
    # The toolkit ends the program itself; a crash would end it by a signal.
    [ "$E2E_STATUS" -lt 128 ] || e2e_fail "$case: the program crashed (status $E2E_STATUS) when the display went"
    [ "$(kept_files | wc -l)" -eq 1 ] || e2e_fail "$case: $(kept_files | wc -l) kept pictures, not one"
    cp "$(kept_files)" "$E2E_SHOTS/kept-$case.png"
    if [ "$case" = pen ]; then
        kept_matches_screen "$(kept_files)" "$shot"
    else
        # Bursts reach some way around the pointer.
        kept_matches_screen "$(kept_files)" "$shot" $((KEPT_END_X - WX - 100))
    fi
    e2e_stop_all
done
echo "PASS"
