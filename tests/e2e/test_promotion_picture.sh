#!/usr/bin/env bash
# The promotion screen's picture is whatever lies beside the program. With a
# FIFO, a cut-off JPEG or a 5700 x 5700 JPEG in its place the screen still
# comes up at once, plain dark blue for the ones that cannot be shown whole,
# the big one shown, and "OK" ends the program with status 0. On a 640 x 480
# screen "OK" stands whole in front of the lower panels.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

work=$(mktemp -d /tmp/quorvel-pictures.XXXXXX)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
program=$E2E_BIN
picture=$(dirname "$program")/images/qadback.jpg
[ -f "$picture" ] || e2e_fail "no picture beside $program"

# A copy of the program in a folder of its own, with $2 as its picture.
e2e_folder_with() {
    mkdir -p "$work/$1/images"
    cp "$program" "$work/$1/quorveldraw"
    echo "$work/$1"
}

# Light grey rows (the button's face) down column $2 from row $3 for $4
# rows: prints the first row of the first run of ten or more, and its length.
e2e_light_run() {
    convert "$1" -crop "1x$4+$2+$3" +repage -depth 8 txt:- |
        awk -F'[,: ]+' -v from="$3" '$1 != "#" {
            hex = substr($0, index($0, "#") + 1, 6)
            light = 1
            for (i = 0; i < 3; i++) if (substr(hex, 2 * i + 1, 1) !~ /[D-F]/) light = 0
            if (light) { if (run == 0) top = $2; run++ }
            else if (run >= 10) { print top + from, run; exit }
            else run = 0
        } END { if (run >= 10) print top + from, run }'
}

# Waits until the pixel at $1,$2 of the screen is ("is") or is not ("not") $4.
e2e_wait_pixel() {
    E2E_PIXEL_SHOT=wait e2e_wait_pixel_at "$@"
}

# Starts the program from folder $1, leaves through File > Exit and checks
# the promotion screen; $2 is "blue" or "picture".
e2e_leave_with() {
    local name=$1 expect=$2 win start ms shot
    E2E_BIN=$work/$name/quorveldraw
    e2e_start_app
    e2e_wait_main
    win=$E2E_WIN
    e2e_menu File 5
    ms=$(e2e_wait_promotion "$(date +%s%N)")
    echo "$name: the promotion screen covered the screen ${ms} ms after Exit was clicked"
    if [ "$expect" = blue ]; then
        e2e_wait_pixel 20 $((SH - 150)) is 0000C0
        sleep 1 # no picture turns up late either
        shot=$(e2e_shot "$name")
        [ "$(e2e_pixel "$shot" 20 $((SH - 150)))" = 0000C0 ] || e2e_fail "$name: the background is not plain dark blue"
        [ "$(e2e_pixel "$shot" $((SW - 20)) 40)" = 0000C0 ] || e2e_fail "$name: the background is not plain dark blue"
    else
        e2e_wait_pixel 20 $((SH - 150)) not 0000C0
        shot=$(e2e_shot "$name")
    fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "$name: the program is gone"
    e2e_click_ok "$shot"
    e2e_exit_status "$E2E_APP_PID"
    [ "$E2E_STATUS" -eq 0 ] || e2e_fail "$name: exit status $E2E_STATUS after OK"
}

e2e_start_display
read -r SW SH < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# A FIFO nobody writes to: opening it for reading would wait for ever.
mkfifo "$(e2e_folder_with fifo)/images/qadback.jpg"
e2e_leave_with fifo blue

# The first half of the real picture.
bytes=$(stat -c %s "$picture")
head -c $((bytes / 2)) "$picture" >"$(e2e_folder_with truncated)/images/qadback.jpg"
e2e_leave_with truncated blue

# A whole picture far larger than the screen: shown, decoded to the screen's size.
convert "$picture" -resize '5700x5700!' -quality 85 "$(e2e_folder_with oversized)/images/qadback.jpg"
e2e_leave_with oversized picture

# --- 640 x 480: the lower panels reach down to "OK", which stays in front. ---
e2e_cleanup
E2E_PIDS=()
E2E_SCREEN=640x480x24
e2e_start_display
SW=640 SH=480
E2E_BIN=$(e2e_folder_with small)/quorveldraw
rm -rf "$work/small/images"
e2e_start_app
e2e_wait_main
win=$E2E_WIN
e2e_menu File 5
e2e_wait_promotion "$(date +%s%N)" >/dev/null
e2e_wait_pixel 20 330 is 0000C0
shot=$(e2e_shot small-screen)
# The face of "OK" is as tall seen through the gap between the panels as
# where a panel reaches over its place, and as wide as the button.
read -r top middle < <(e2e_light_run "$shot" 320 240 240)
[ -n "$top" ] || e2e_fail "no OK button on the 640 x 480 promotion screen"
read -r top_left left_run < <(e2e_light_run "$shot" 280 240 240)
[ "${top_left:-0}" -eq "$top" ] && [ "${left_run:-0}" -eq "$middle" ] ||
    e2e_fail "OK is partly hidden: its face is $middle rows high in the middle, ${left_run:-0} at its left"
width=$(convert "$shot" -crop "200x1+220+$((top + middle / 2))" +repage -depth 8 txt:- |
    awk '$1 != "#" { hex = substr($0, index($0, "#") + 1, 6); if (hex ~ /^[D-F].[D-F].[D-F]/) n++ } END { print n + 0 }')
echo "640 x 480: OK face ${width} x ${middle} at row $top"
[ "$width" -ge 80 ] || e2e_fail "OK is only $width pixels wide"
xdotool mousemove 320 $((top + middle / 2)) click 1
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after OK on 640 x 480"
echo "PASS"
