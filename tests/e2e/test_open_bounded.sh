#!/usr/bin/env bash
# File > Open Picture... on files that are no pictures or are made to stall
# a decoder: a FIFO named like a picture, a link to /dev/zero and a small
# progressive JPEG with its last scan repeated 20000 times. Each gives
# control back at once with a notice that says why, and the program's peak
# memory stays within the decoder's cap. A slow picture shows a progress
# dialog whose Cancel gives control back; a real picture still opens.

source "$(dirname "$0")/lib.sh" "$1" "$2"
# A private session bus, with this test's folders, for the accessibility
# bus the texts on screen are read over.
e2e_start_session_bus
source "$(dirname "$0")/windows.sh"

work=$(mktemp -d /tmp/quorvel-open.XXXXXX)
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_CACHE_HOME=$work/home/cache XDG_RUNTIME_DIR=$work/home/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
trap 'e2e_cleanup; rm -rf "$work"' EXIT

# The memory a picture may take while it is decoded (the decoder's cap).
cap_kb=$((256 * 1024))

mkfifo "$HOME/x.png"
ln -s /dev/zero "$HOME/zero.png"
convert -size 2048x2048 xc:olive -quality 90 -interlace JPEG "$HOME/progressive.jpg"
python3 - "$HOME/progressive.jpg" "$HOME/bomb.jpg" <<'PY'
import sys
jpeg = open(sys.argv[1], "rb").read()
end = jpeg.rindex(b"\xff\xd9")
scan = jpeg[jpeg.rindex(b"\xff\xda"):end]
open(sys.argv[2], "wb").write(jpeg[:end] + scan * 20000 + b"\xff\xd9")
PY
# Under the scan limit, but each of its 95 scans is a pass over 36 million
# pixels: seconds of work, shown with a progress dialog and stopped by Cancel.
convert -size 6000x6000 xc:olive -quality 90 -interlace JPEG "$HOME/large.jpg"
python3 - "$HOME/large.jpg" "$HOME/slow.jpg" <<'PY'
import sys
jpeg = open(sys.argv[1], "rb").read()
end = jpeg.rindex(b"\xff\xd9")
scan = jpeg[jpeg.rindex(b"\xff\xda"):end]
open(sys.argv[2], "wb").write(jpeg[:end] + scan * (95 - jpeg.count(b"\xff\xda")) + b"\xff\xd9")
PY
convert -size 200x150 xc:'#1060d0' "$HOME/blue.png"

# Runs "$@" until it succeeds, for up to fifteen seconds.
count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

vm_hwm() { awk '/^VmHWM:/ { print $2 }' "/proc/$E2E_APP_PID/status"; }

# Opens $2 and expects a notice saying $3; $1 names the case.
refused() {
    local what=$1 file=$2 reason=$3 start ms
    xdotool mousemove $((WX + 300)) $((WY + 400)) key ctrl+o
    e2e_answer_dialog "Open Picture" "$file"
    start=$(date +%s%N)
    # A stuck program never shows the notice; the time it took is printed.
    for _ in $(seq 1 100); do
        [ "$(count_windows QuorvelDraw)" -ge 2 ] && break
        sleep 0.05
    done
    ms=$((($(date +%s%N) - start) / 1000000))
    [ "$(count_windows QuorvelDraw)" -ge 2 ] || e2e_fail "$what: no notice after $ms ms"
    echo "$what: notice after $ms ms"
    e2e_expect_notice "$what" "The picture could not be opened." "$reason"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN
before_kb=$(vm_hwm)

refused "a FIFO" "$HOME/x.png" "pipe"
refused "a link to /dev/zero" "$HOME/zero.png" "device"
refused "a JPEG with 20000 scans" "$HOME/bomb.jpg" "scans"

kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
after_kb=$(vm_hwm)
echo "peak memory: $before_kb kB before, $after_kb kB after"
[ $((after_kb - before_kb)) -le "$cap_kb" ] ||
    e2e_fail "peak memory grew by $((after_kb - before_kb)) kB, over the ${cap_kb} kB cap"

# --- A slow picture: a progress dialog, and Cancel gives control back. ---
xdotool mousemove $((WX + 300)) $((WY + 400)) key ctrl+o
e2e_answer_dialog "Open Picture" "$HOME/slow.jpg"
progress=$(e2e_wait_window "Opening Picture")
e2e_shot progress >/dev/null
e2e_poll 15 xdotool windowfocus --sync "$progress" >/dev/null 2>&1 || true
xdotool key Escape
e2e_poll 15 e2e_count_windows_at_least QuorvelDraw 2 || e2e_fail "Cancel gave no notice"
e2e_expect_notice "after Cancel" "stopped"
[ -z "$(e2e_windows "Opening Picture")" ] || e2e_fail "the progress dialog stayed"

# --- A real picture still opens, in the top-left corner. ---
xdotool mousemove $((WX + 300)) $((WY + 400)) key ctrl+o
e2e_answer_dialog "Open Picture" "$HOME/blue.png"
opened() {
    local shot
    shot=$(e2e_shot opened)
    [ "$(e2e_count "$shot" $((WX + 20)) $((WY + 40)) 100 80 1060D0)" -eq 8000 ]
}
e2e_poll 15 opened || e2e_fail "the blue picture was not opened"
echo "PASS"
