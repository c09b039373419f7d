#!/usr/bin/env bash
# Closing the main window through the window manager (alt+F4 in openbox, the
# same request as its close box) shows the promotion screen over its
# background picture and closes the main window; the program runs on until
# "OK" ends it with status 0. File > Exit does the same from the menu.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

e2e_start_display

# Colours in the lower left corner of a screenshot of the promotion screen.
shades_of() { convert "$1" -crop 150x150+20+550 +repage -format %k info:; }
starry() { [ "$(shades_of "$(e2e_shot "promotion-$way")")" -gt 20 ]; }

check_promotion_alone() {
    local shot=$1 ids
    ids=$(e2e_windows QuorvelDraw)
    [ "$(wc -l <<<"$ids")" -eq 1 ] || e2e_fail "$2: expected the promotion screen alone, got: $ids"
    [ "$ids" != "$win" ] || e2e_fail "$2: the main window is still shown"
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "$2: the program ended with the main window"
    e2e_geometry "$ids"
    [ "$WX,$WY,$WW,$WH" = "0,0,1024,768" ] || e2e_fail "$2: promotion screen is ${WW}x${WH}+${WX}+${WY}"
    # The starry picture: many shades of blue, not one flat colour.
    local shades
    shades=$(shades_of "$shot")
    [ "$shades" -gt 20 ] || e2e_fail "$2: no background picture ($shades colours)"
}

# Anything but the main window alone: the close was heard.
promotion_or_closed() { [ "$(e2e_windows QuorvelDraw)" != "$win" ]; }

for way in close-box menu; do
    e2e_start_app
    e2e_wait_main
    win=$E2E_WIN
    if [ "$way" = close-box ]; then
        e2e_activate "$win"
        # On a busy machine the window manager may not have taken the focus
        # over yet when the key comes, and the key then closes nothing: a
        # user would press it again, once nothing but the window shows.
        xdotool key alt+F4
        if ! e2e_poll 10 promotion_or_closed; then
            e2e_activate "$win"
            xdotool key alt+F4
        fi
    else
        e2e_menu File 5
    fi
    E2E_STEP="closing by the $way" e2e_wait_promotion "$(date +%s%N)" >/dev/null
    e2e_wait_windows QuorvelDraw 1
    e2e_poll 20 starry || true # checked and reported below
    shot=$(e2e_shot "promotion-$way")
    check_promotion_alone "$shot" "$way"
    e2e_click_ok "$shot"
    e2e_exit_status "$E2E_APP_PID"
    status=$E2E_STATUS
    [ "$status" -eq 0 ] || e2e_fail "$way: exit status $status after OK"
done
echo "PASS"
