# The window-manager matrix: under a manager started before the program or
# just after it (as at the start of a desktop session), the main window
# covers the work area with the panel on its right edge and "Clear" and
# "EXIT" on screen; Ctrl+Z takes back a dot; the About window is centred;
# "EXIT" gives a full-screen promotion screen whose "OK" ends the program
# with status 0.
# Source after lib.sh and windows.sh; run_matrix names the managers.
SHOTS_ROOT=$E2E_SHOTS

# About window $1 centred on the screen (its frame known, so its place is
# the manager's final one).
about_centred() {
    e2e_geometry "$1"
    e2e_frame "$1"
    cx=$(((WX - FL) * 2 + WW + FL + FR))
    cy=$(((WY - FT) * 2 + WH + FT + FB))
    [ $((cx - 1024)) -ge -2 ] && [ $((cx - 1024)) -le 2 ] && [ $((cy - 768)) -ge -2 ] && [ $((cy - 768)) -le 2 ]
}

# Runs of non-grey rows down the middle of the panel's lower third: the
# buttons there, each as "top bottom" in screen rows.
lower_buttons() {
    local shot=$1 col=$((PX + PW / 2)) from=$((PY + PH * 2 / 3))
    convert "$shot" -crop "1x$((PY + PH - from))+${col}+${from}" +repage -depth 8 txt:- |
        awk -F'[,: ]+' -v from="$from" '$1 != "#" {
            grey = index($0, "#404040") > 0
            if (!grey && start == "") start = $2
            if (grey && start != "") { print start + from, $2 - 1 + from; start = "" }
        } END { if (start != "") print start + from, "open" }'
}

check_one() {
    local wm=$1 timing=$2 win shot buttons ids ad status
    E2E_SHOTS="$SHOTS_ROOT/$wm-$timing"
    mkdir -p "$E2E_SHOTS"
    E2E_WM=$wm
    if [ "$timing" = late ]; then E2E_WM_LATE=1; else E2E_WM_LATE=; fi
    e2e_start_display
    e2e_start_app
    if [ "$timing" = late ]; then
        sleep 0.2
        e2e_start_wm "$wm"
    fi
    e2e_wait_window QuorvelDraw >/dev/null
    E2E_LAST_PLACE=
    e2e_poll 30 e2e_main_ready_any || e2e_fail "$wm/$timing: window ${WW}x${WH}+${WX}+${WY} (frame $FL $FR $FT $FB) does not cover the work area ${AW}x${AH}+${AX}+${AY}"
    win=$E2E_WIN
    shot=$(e2e_shot start)
    e2e_geometry "$win" || e2e_fail "$wm/$timing: the main window went away"
    e2e_find_panel "$shot"
    e2e_say "$wm/$timing: window ${WW}x${WH}+${WX}+${WY} frame $FL,$FR,$FT,$FB work area ${AW}x${AH}+${AX}+${AY}; panel ${PW}x${PH}+${PX}+${PY}"
    [ $((PX + PW)) -eq $((WX + WW)) ] || e2e_fail "$wm/$timing: panel not on the right edge"
    buttons=$(lower_buttons "$shot")
    [ "$(wc -l <<<"$buttons")" -ge 2 ] || e2e_fail "$wm/$timing: no Clear and EXIT in the panel: $buttons"
    ! grep -q open <<<"$buttons" || e2e_fail "$wm/$timing: a button runs off the panel: $buttons"

    if [ "$timing" = ready ]; then
        # The keyboard reaches the window the manager gave the focus: the
        # start-up pen's dot, taken back with Ctrl+Z.
        xdotool mousemove $((WX + 200)) $((WY + 300)) click 1
        E2E_PIXEL_SHOT=dot e2e_wait_pixel_at $((WX + 200)) $((WY + 300)) is 000000
        xdotool mousemove $((WX + 400)) $((WY + 300)) key ctrl+z
        E2E_PIXEL_SHOT=undone e2e_wait_pixel_at $((WX + 200)) $((WY + 300)) is FFFFFF
        e2e_menu Help 1
        about=$(e2e_wait_window "About QuorvelDraw")
        e2e_poll 20 about_centred "$about" || e2e_fail "$wm: About not centred (outer centre doubled: $cx, $cy)"
        # Its "OK" takes a click once the window is painted: dark blue.
        E2E_PIXEL_SHOT=about e2e_wait_pixel_at $((WX + 10)) $((WY + 100)) is 0000C0
        xdotool mousemove $((WX + 179 + 48)) $((WY + 320 + 12)) click 1
        e2e_wait_no_window "About QuorvelDraw"
        e2e_geometry "$win" || e2e_fail "$wm: the main window went away after About"
    fi

    e2e_click_exit
    e2e_wait_windows QuorvelDraw 2
    e2e_wait_promotion "$(date +%s%N)" >/dev/null
    ad=$(e2e_windows QuorvelDraw | grep -v "^$win\$" || true)
    [ -n "$ad" ] || e2e_fail "$wm/$timing: no promotion screen after EXIT"
    e2e_geometry "$ad" || e2e_fail "$wm/$timing: the promotion screen went away"
    [ "$WX,$WY,$WW,$WH" = "0,0,1024,768" ] || e2e_fail "$wm/$timing: promotion screen is ${WW}x${WH}+${WX}+${WY}"
    shot=$(e2e_shot promotion)
    e2e_click_ok "$shot"
    e2e_exit_status "$E2E_APP_PID"
    status=$E2E_STATUS
    [ "$status" -eq 0 ] || e2e_fail "$wm/$timing: exit status $status after OK"
    e2e_stop_all
}

# Runs the checks under each manager named, started before and after the program.
run_matrix() {
    local wm timing
    for wm in "$@"; do
        for timing in ready late; do
            check_one "$wm" "$timing"
        done
    done
}
