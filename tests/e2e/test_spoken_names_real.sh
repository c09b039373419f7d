#!/usr/bin/env bash
# Tool names spoken for real: the speech service with its espeak-ng voices,
# started by the program itself, playing into a sound server of the test's
# own whose only output is a null sink. What reaches the sink is recorded;
# resting on a tool with the toggle on makes the recording loud, well above
# what it holds while nothing is said. Machines where the sound server or the
# speech service cannot run at all skip the test (77), saying why.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in pulseaudio pactl parec sox speech-dispatcher espeak-ng; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -f "$(dirname "$E2E_BIN")/libquorveldraw-speech.so" ] || e2e_fail "the speech module is not built"

# The speech service leaves the program's process group and writes its
# process id once it has settled: it is stopped by that id, read at the end,
# before everything else goes.
pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
stop_speech_service() {
    local pid
    pid=$(cat "$pidfile" 2>/dev/null || true)
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        e2e_poll 10 e2e_gone "$pid" || echo "the speech service ($pid) did not stop" >&2
    fi
    e2e_cleanup
}
trap stop_speech_service EXIT

E2E_STEP="sound server"
rate=22050
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L module-native-protocol-unix -L "module-null-sink sink_name=quorvel_null rate=$rate" \
    --log-target=file:"$E2E_SHOTS/pulseaudio.log" &
E2E_PIDS+=($!)
e2e_poll 20 pactl info >/dev/null 2>&1 || skip "the sound server did not start here: $(tail -n 5 "$E2E_SHOTS/pulseaudio.log")"
pactl set-default-sink quorvel_null

# Records the null sink for a while into $1; RMS prints its loudness.
record_start() {
    parec -d quorvel_null.monitor --format=s16le --rate=$rate --channels=1 >"$1" &
    RECORDER=$!
    E2E_PIDS+=($RECORDER)
}
record_stop() {
    kill "$RECORDER"
    wait "$RECORDER" 2>/dev/null || true
}
rms() {
    sox -t raw -r $rate -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

E2E_STEP="quiet"
mkdir -p "$XDG_CONFIG_HOME/QuorvelDraw"
printf '[General]\nspeakNames=true\n' >"$XDG_CONFIG_HOME/QuorvelDraw/QuorvelDraw.conf"
e2e_start_display
e2e_start_main real
# The program starts the speech service a moment after its window is up.
e2e_poll 60 test -s "$pidfile" || skip "the speech service did not start: $(tail -n 5 "$E2E_SHOTS/app.log")"
record_start "$E2E_TMP/quiet.raw"
xdotool mousemove $((PX - 200)) $((PY + 300))
sleep 2
record_stop
quiet=$(rms "$E2E_TMP/quiet.raw")

E2E_STEP="spoken"
record_start "$E2E_TMP/spoken.raw"
loud() {
    cp "$E2E_TMP/spoken.raw" "$E2E_TMP/spoken-now.raw"
    awk -v q="$quiet" -v l="$(rms "$E2E_TMP/spoken-now.raw")" 'BEGIN { exit !(l > 0.01 && l > 10 * q) }'
}
# Resting on Bubbles, again and again: the program connects to the service
# a while after starting it, and says nothing before.
rest_heard() {
    xdotool mousemove $((PX - 200)) $((PY + 300))
    sleep 0.2
    xdotool mousemove $((PX + 22)) $((PY + 99))
    e2e_poll 3 loud
}
e2e_poll 40 rest_heard || e2e_fail "resting on Bubbles was not heard: RMS $(rms "$E2E_TMP/spoken-now.raw"), quiet $quiet"
sleep 1
record_stop
echo "quiet RMS $quiet, Bubbles RMS $(rms "$E2E_TMP/spoken.raw")"
sox -t raw -r $rate -e signed -b 16 -c 1 "$E2E_TMP/spoken.raw" "$E2E_SHOTS/spoken.wav"
[ ! -s "$E2E_SHOTS/app.log" ] || e2e_fail "the program printed: $(cat "$E2E_SHOTS/app.log")"
echo "PASS"
