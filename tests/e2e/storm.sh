#!/usr/bin/env bash
# A storm of random input on the sanitizer build of the real program: panel
# clicks of every kind but "EXIT" (swatches, effects with the colour dialog
# cancelled whenever it opens, stamps, "Clear", the size scroll bar), presses
# and drags on the canvas with each mouse button, and keys. Afterwards it must
# still run, have printed no sanitizer report, answer a final swatch click,
# and leave through File > Exit and "OK" with status 0 and no leak report.
# Usage: storm.sh program shots-folder [seconds]. STORM_SEED=n replays a run.
# The input goes through one xdotool that reads its commands from a pipe, so
# the storm spends its time on input rather than on starting processes.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

seconds=${3:-60}
seed=${STORM_SEED:-$(( $(date +%s%N) % 32768 ))}
# On the terminal (ctest shows a test's output only at its end): whoever
# watches a run, or reads a failure, can replay it.
e2e_say "storm seed: $seed (replay with STORM_SEED=$seed)"
RANDOM=$seed

# Leaks and errors are reported on the program's standard error, in app.log.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# One xdotool for the whole storm. Commands that could meet a window gone
# from under them (key --window, anything after a search) stay out of it: an
# X error ends xdotool.
xdo_start() {
    coproc XDO { exec xdotool - 2>>"$E2E_SHOTS/xdotool.log"; }
    XDO_IN=${XDO[1]}
    XDO_OUT=${XDO[0]}
    E2E_PIDS+=($XDO_PID)
}
xdo() { echo "$*" >&"$XDO_IN"; }
# Waits until xdotool has carried out everything sent so far, which also
# keeps the storm from running ahead of what the program has received.
xdo_sync() {
    local reply
    xdo getmouselocation
    read -r -t 60 reply <&"$XDO_OUT" ||
        e2e_fail "xdotool stopped taking input (seed $seed): $(cat "$E2E_SHOTS/xdotool.log")"
}

# Reads the main window's place again, after a dialog was over it.
main_geometry() {
    e2e_geometry "$win" || { cat "$E2E_SHOTS/app.log" >&2; e2e_fail "the main window is gone (seed $seed)"; }
}

# A key typed into one window. xdotool types it through the server's test
# extension while that window has the focus, and as an event sent to the
# window otherwise, and it asks again for the release: where the key closes
# the window (Escape on a dialog), the release goes to a window that is gone,
# the X error ends xdotool, and the key stays down on the server, repeating
# into whatever has the focus next (the next colour dialog closed as it
# opened). So the key is let go of once more through the extension, which
# the server ignores for a key that is not down.
key_to() {
    xdotool key --window "$1" "$2" 2>/dev/null || true
    xdotool keyup "$2" 2>/dev/null || true
}

e2e_no_report() {
    if grep -q -e 'Sanitizer' -e 'runtime error' "$E2E_SHOTS/app.log"; then
        cat "$E2E_SHOTS/app.log" >&2
        e2e_fail "sanitizer report $1 (seed $seed)"
    fi
}

e2e_start_display
read -r SW SH < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
e2e_start_app
e2e_wait_main
win=$E2E_WIN
shot=$(e2e_shot storm-start)
e2e_find_panel "$shot"
echo "window ${WW}x${WH}+${WX}+${WY}, panel ${PW}x${PH}+${PX}+${PY}"

# Places in the panel, from its design in twips (15 to a pixel at 96 DPI):
# "x y" of each control's middle, relative to the panel.
targets=()
for sw in "120 240" "360 240" "600 240" "840 240" "1080 240" "120 480" "360 480" "600 480" "840 480" \
    "1080 480" "120 720" "360 720" "600 720" "840 720" "1080 720"; do
    targets+=("$(((${sw% *} + 127) / 15)) $(((${sw#* } + 127) / 15))")
done
effects=("120 1320 420 330" "840 1320 315 345" "240 1920 405 345" "840 1920 255 315" "240 2520 300 315"
    "840 3720 435 420" "240 4320 435 420" "240 4920 480 480" "840 4320 480 480" "840 2520 405 315")
for e in "${effects[@]}"; do
    read -r l t w h <<<"$e"
    targets+=("$(((l + w / 2) / 15)) $(((t + h / 2) / 15))")
done
for s in "240 3120" "840 3120" "240 3720"; do
    targets+=("$(((${s% *} + 195) / 15)) $(((${s#* } + 187) / 15))")
done
pen=$((15 + 8)) # effect button 8 opens the colour dialog
clear_y=$((SH * 3 / 4 + 12))
exit_top=$((SH * 4 / 5))
targets+=("$(((120 + 607) / 15)) $clear_y")
scroll_y=$(((5880 + 127) / 15))
scroll_left=$((120 / 15))
scroll_width=$((1215 / 15))

# The canvas: left of the panel, below the menu bar.
cx0=$WX
cx1=$((PX - 2))
cy0=$((PY + 2))
cy1=$((WY + WH - 2))
# A random point of the canvas in X Y, without a subshell.
canvas_point() {
    X=$((cx0 + RANDOM % (cx1 - cx0 + 1)))
    Y=$((cy0 + RANDOM % (cy1 - cy0 + 1)))
}

# Cancels the colour dialog if it comes up, by Escape, its Cancel button or
# its close box, sometimes after choosing a swatch in it.
cancel_colour_dialog() {
    local dlg="" how
    e2e_poll 30 e2e_find_window 'Select a color\.\.\.' || e2e_fail "the colour dialog did not open (seed $seed)"
    dlg=$E2E_FOUND
    dialogs=$((dialogs + 1))
    sleep 0.2
    e2e_geometry "$dlg" || return 0 # gone already
    if [ $((RANDOM % 2)) -eq 0 ]; then
        xdotool mousemove $((WX + 15 + RANDOM % 315)) $((WY + 30 + RANDOM % 200)) click 1
        sleep 0.1
    fi
    how=$((RANDOM % 3))
    case $how in
    0) key_to "$dlg" Escape ;;
    1) xdotool mousemove $((WX + WW - 45)) $((WY + WH - 20)) click 1 ;; # Cancel, bottom right
    2) # the close box, through the window manager (Alt+F4 to the dialog alone)
        if [ "$(xdotool getactivewindow 2>/dev/null)" = "$dlg" ]; then
            xdotool key alt+F4
        else
            key_to "$dlg" Escape
        fi
        ;;
    esac
    e2e_poll 20 e2e_no_window 'Select a color\.\.\.' && return 0
    xdotool key Escape
    sleep 0.5
    ! xdotool search --onlyvisible --name '^Select a color\.\.\.$' >/dev/null 2>&1 ||
        e2e_fail "the colour dialog stays open after cancel (seed $seed)"
    main_geometry
}

# No Tab: it walks the focus into the panel, where Space or Return would
# press "EXIT", which the storm leaves alone like a click on it.
keys=(a b c x z 1 5 9 space Return Escape BackSpace Delete Left Right Up Down Home End Page_Up Page_Down
    shift+a plus minus)
actions=0
dialogs=0
xdo_start
# The window with the focus, looked at now and then: nothing the storm does
# but the colour dialog (handled at once) takes it from the main window.
active=$(xdotool getactivewindow 2>/dev/null || true)
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
    actions=$((actions + 1))
    case $((RANDOM % 10)) in
    0 | 1 | 2) # a panel control
        i=$((RANDOM % ${#targets[@]}))
        read -r tx ty <<<"${targets[i]}"
        xdo mousemove $((PX + tx)) $((PY + ty)) click --delay 0 1
        if [ "$i" -eq "$pen" ]; then
            xdo_sync
            cancel_colour_dialog
            main_geometry
            active=$(xdotool getactivewindow 2>/dev/null || true)
        fi
        ;;
    3) # the size scroll bar: a click on its arrows or track, or a drag of its thumb
        x=$((PX + scroll_left + 1 + RANDOM % (scroll_width - 2)))
        if [ $((RANDOM % 2)) -eq 0 ]; then
            xdo mousemove "$x" $((PY + scroll_y)) click --delay 0 1
        else
            xdo mousemove "$x" $((PY + scroll_y)) mousedown 1 \
                mousemove $((PX + scroll_left + 1 + RANDOM % (scroll_width - 2))) $((PY + scroll_y)) mouseup 1
        fi
        ;;
    4 | 5) # a press and release with one button
        canvas_point
        xdo mousemove "$X" "$Y" click --delay 0 $((1 + RANDOM % 3))
        ;;
    6 | 7) # a drag with one button, in a few steps, sometimes left resting
        b=$((1 + RANDOM % 3))
        canvas_point
        path="mousemove $X $Y mousedown $b"
        for ((step = RANDOM % 6; step >= 0; step--)); do
            canvas_point
            path+=" mousemove $X $Y sleep 0.02"
        done
        xdo "$path mouseup $b"
        ;;
    8) # the pointer wanders with no button held
        canvas_point
        xdo mousemove "$X" "$Y"
        ;;
    9) # a key, typed as a user would, into the main window when it has the focus
        k=${keys[RANDOM % ${#keys[@]}]}
        if [ "$active" = "$win" ]; then
            xdo key "$k"
        else
            # The window may be gone from under a key sent to it directly.
            key_to "$win" "$k"
        fi
        ;;
    esac
    # A pause of 5 to 45 ms, as a quick hand leaves between actions.
    pause=$((5 + RANDOM % 41))
    if [ "$pause" -lt 10 ]; then xdo sleep "0.00$pause"; else xdo sleep "0.0$pause"; fi
    if [ $((actions % 25)) -eq 0 ]; then
        xdo_sync
        active=$(xdotool getactivewindow 2>/dev/null || true)
    fi
    if [ $((actions % 100)) -eq 0 ]; then
        kill -0 "$E2E_APP_PID" 2>/dev/null || { cat "$E2E_SHOTS/app.log" >&2; e2e_fail "the program died (seed $seed)"; }
    fi
    if [ $((actions % 500)) -eq 0 ]; then
        e2e_say "storm: $actions actions after $((seconds - end + SECONDS)) s"
    fi
done
xdo_sync
echo "storm: $actions actions in $seconds seconds, the colour dialog cancelled $dialogs times"

kill -0 "$E2E_APP_PID" 2>/dev/null || { cat "$E2E_SHOTS/app.log" >&2; e2e_fail "the program died (seed $seed)"; }
e2e_no_report "during the storm"
# Nothing may be left open over the main window.
[ "$(e2e_windows QuorvelDraw | wc -l)" -eq 1 ] || e2e_fail "another window is up after the storm (seed $seed)"

# A final swatch: red. Stop any running effect first (a move with no button).
xdotool mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true
canvas_point
xdotool mousemove "$X" "$Y"
sleep 0.2
xdotool mousemove $((cx0 + 10)) $((cy0 + 10))
sleep 0.2
read -r tx ty <<<"${targets[8]}"
xdotool mousemove $((PX + tx)) $((PY + ty)) click 1
mx=$(((cx0 + cx1) / 2 - 150))
my=$(((cy0 + cy1) / 2 - 150))
red=0
all_red() {
    red=$(e2e_count "$(e2e_shot storm-final)" "$mx" "$my" 300 300 FF0000)
    [ "$red" -eq 90000 ]
}
e2e_poll 60 all_red || e2e_fail "the final swatch click did not turn the canvas red ($red of 90000, seed $seed)"
e2e_no_report "after the storm"

# A normal exit reports no leak.
e2e_menu File 5
e2e_wait_promotion "$(date +%s%N)" >/dev/null
shot=$(e2e_shot storm-promotion)
e2e_click_ok "$shot"
e2e_exit_status "$E2E_APP_PID"
e2e_no_report "at exit"
[ "$E2E_STATUS" -eq 0 ] || { cat "$E2E_SHOTS/app.log" >&2; e2e_fail "exit status $E2E_STATUS after OK (seed $seed)"; }
echo "PASS"
