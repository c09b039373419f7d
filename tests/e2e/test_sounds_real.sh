#!/usr/bin/env bash
# The tools' sounds for real, through a sound server of the test's own whose
# only output is a null sink, recorded from its monitor. With no sound
# server at all the program starts, draws and prints nothing, and Help >
# Sounds is greyed with its reason. With the server, choosing Bubbles and
# drawing is heard; with `sounds=false` locked by the administrator the same
# drawing leaves the sink silent. Machines where the sound server cannot run
# at all skip the test (77), saying why.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in pulseaudio pactl parec sox; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -f "$(dirname "$E2E_BIN")/libquorveldraw-sounds.so" ] || e2e_fail "the sounds module is not built"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display

toggle_is() { got=$(/usr/bin/python3 "$E2E_WINDOWS_DIR/atspi_menu_item.py" "Sounds") && [[ $got == $1 ]]; }
got=""
# Chooses Bubbles on the panel (15 twips a pixel here), then draws with it
# for about two seconds: a press, and the pointer going round and round.
draw_bubbles() {
    xdotool mousemove $((PX + 22)) $((PY + 99)) click 1
    sleep 0.3
    xdotool mousemove $((PX - 300)) $((PY + 250)) mousedown 1
    for step in $(seq 1 40); do
        xdotool mousemove $((PX - 300 + (step % 8) * 12)) $((PY + 250 + (step % 5) * 12))
        sleep 0.05
    done
    xdotool mouseup 1
    xdotool mousemove $((PX - 250)) $((PY + 400))
}

E2E_STEP="no sound server"
rm -rf "$XDG_RUNTIME_DIR/pulse"
e2e_start_main no-server
before=$(e2e_shot before-no-server)
e2e_poll 30 toggle_is 'disabled|checked|*' || e2e_fail "the toggle is not greyed for want of sound: '$got'"
# (Why, its tooltip says; a screen reader is not given tooltips of menu
# items, and the unit tests read it.)
draw_bubbles
after=$(e2e_shot drawn-no-server)
changed=$(e2e_diff "$before" "$after" $((PX - 400)) $((PY + 150)) 300 300)
[ "${changed:-0}" -gt 100 ] || e2e_fail "drawing without sound drew nothing ($changed pixels changed)"
[ ! -s "$E2E_SHOTS/app.log" ] || e2e_fail "the program printed: $(cat "$E2E_SHOTS/app.log")"
kill "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"

E2E_STEP="sound server"
rate=22050
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L module-native-protocol-unix -L "module-null-sink sink_name=quorvel_null rate=$rate" \
    --log-target=file:"$E2E_SHOTS/pulseaudio.log" &
E2E_PIDS+=($!)
e2e_poll 20 pactl info >/dev/null 2>&1 || skip "the sound server did not start here: $(tail -n 5 "$E2E_SHOTS/pulseaudio.log")"
pactl set-default-sink quorvel_null

# Records the null sink into $1 while the rest of the command runs.
recorded() {
    local file=$1 recorder
    shift
    parec -d quorvel_null.monitor --format=s16le --rate=$rate --channels=1 >"$file" &
    recorder=$!
    E2E_PIDS+=($recorder)
    sleep 0.3
    "$@"
    sleep 0.5
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
}
rms() {
    sox -t raw -r $rate -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

E2E_STEP="sounds on"
e2e_start_main sounds-on
e2e_poll 30 toggle_is 'enabled|checked|*' || e2e_fail "the toggle is not ready: '$got'"
# The sounds are looked for a moment after the window is up.
sleep 3
recorded "$E2E_TMP/bubbles.raw" draw_bubbles
heard=$(rms "$E2E_TMP/bubbles.raw")
sox -t raw -r $rate -e signed -b 16 -c 1 "$E2E_TMP/bubbles.raw" "$E2E_SHOTS/bubbles.wav"
awk -v l="$heard" 'BEGIN { exit !(l > 0.005) }' || e2e_fail "drawing with Bubbles was not heard: RMS $heard"
[ ! -s "$E2E_SHOTS/app.log" ] || e2e_fail "the program printed: $(cat "$E2E_SHOTS/app.log")"
kill "$E2E_APP_PID"
e2e_exit_status "$E2E_APP_PID"

E2E_STEP="sounds locked off"
mkdir -p "$E2E_CONFIG_DIRS/QuorvelDraw"
printf '[General]\nsounds=false\nlocked=sounds\n' >"$E2E_CONFIG_DIRS/QuorvelDraw/QuorvelDraw.conf"
e2e_start_main sounds-locked
e2e_poll 30 toggle_is 'disabled|unchecked|*' || e2e_fail "the toggle is not locked off: '$got'"
recorded "$E2E_TMP/locked.raw" draw_bubbles
quiet=$(rms "$E2E_TMP/locked.raw")
awk -v q="$quiet" 'BEGIN { exit !(q < 0.0001) }' || e2e_fail "sounds locked off were heard: RMS $quiet"
echo "Bubbles RMS $heard; locked off RMS $quiet"
echo "PASS"
