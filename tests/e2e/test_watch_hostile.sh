#!/usr/bin/env bash
# A hostile recipe beside a kept picture: a few hundred bytes asking for as
# many of the heaviest ticks as a recipe may hold. Watch opens it and the
# replay crawls through it in slices; the program still answers, and
# SIGTERM ends it within five seconds, by the signal. A recipe far over the
# size any drawing's can have is refused by Watch with the reason, unread.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/kept.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
kept_private_home
e2e_start_session_bus
e2e_start_display

# 1. A picture kept with its recipe.
kept_start 1
kept_stroke
for _ in $(seq 1 100); do
    [ -n "$(kept_files)" ] && break
    sleep 0.1
done
sleep 3
e2e_leave_by_exit_and_ok
picture=$(kept_files | tail -n 1)
[ -n "$picture" ] || e2e_fail "nothing was kept"
recipe="$KEPT_FOLDER/recipes/$(basename "${picture%.png}").recipe"

# 2. Its recipe replaced by a heavy one of the first format (which names no
# picture, so it is not refused as another drawing's): bubbles at the
# largest size, on a canvas as big as the picture, 200 million ticks in
# all, each run of them in the most time a pause may take.
read -r kw kh <<<"$(identify -format "%w %h" "$picture")"
python3 - "$recipe" "$kw" "$kh" <<'EOF'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def varint(v):
    out = bytearray()
    while v >= 0x80:
        out.append((v & 0x7F) | 0x80)
        v >>= 7
    out.append(v)
    return bytes(out)
def zigzag(v):
    return ((v << 1) ^ (v >> 31)) & 0xFFFFFFFF
state = (struct.pack("<hIi", 1, 0xFF, 2000) + struct.pack("<ff", 0, 0)
         + varint(w) + varint(h) + varint(w) + varint(h) + bytes([3]) + struct.pack("<ff", 0, 0)
         + varint(zigzag(1)) + varint(zigzag(0)) + struct.pack("<I", 0) + struct.pack("<ff", 0, 0)
         + bytes([1]) + struct.pack("<II", 0xFFFFFF, 7))
x = struct.unpack("<I", struct.pack("<f", w / 2))[0]
y = struct.unpack("<I", struct.pack("<f", h / 2))[0]
events = b"\x01" + state + bytes([0x11]) + varint(zigzag(x)) + varint(zigzag(y)) + varint(0)
ticks = 2_000_000
for _ in range(100):
    events += b"\x02" + varint(ticks) + varint(ticks // 2)
body = struct.pack("<dd", 15, 1) + varint(len(events)) + events + varint(0)
header = b"QDRC" + struct.pack("<HHII", 1, 0, len(body), zlib.crc32(body))
open(path, "wb").write(header + body)
print(f"heavy recipe: {len(header + body)} bytes for a {w}x{h} canvas")
EOF

# 3. The next run: File > Picture Book..., Watch (Alt+W).
kept_start 2
e2e_menu File 3
e2e_wait_window "Picture Book" >/dev/null
e2e_poll 20 e2e_active_is "Picture Book" || e2e_fail "the Picture Book did not become active (active: $(e2e_active_name))"
xdotool key alt+w
e2e_wait_window "Watch It Again" >/dev/null
xdotool key alt+6
sleep 2
e2e_shot watching >/dev/null
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended while watching"

# 4. SIGTERM: the program ends within five seconds, by the signal.
kill -TERM "$E2E_APP_PID"
for _ in $(seq 1 50); do
    e2e_gone "$E2E_APP_PID" && break
    sleep 0.1
done
e2e_gone "$E2E_APP_PID" || e2e_fail "the program did not end within 5 s of SIGTERM while watching a heavy recipe"
e2e_exit_status "$E2E_APP_PID"
[ "$E2E_STATUS" -eq 143 ] || e2e_fail "after SIGTERM the status is $E2E_STATUS, not 143"

# 5. The recipe now 300 MB of nothing (a sparse file, over the reader's cap):
# Watch says why and reads none of it.
rm -f "$recipe"
truncate -s 300M "$recipe"
kept_start 3
e2e_menu File 3
e2e_wait_window "Picture Book" >/dev/null
e2e_poll 20 e2e_active_is "Picture Book" || e2e_fail "the Picture Book did not become active (active: $(e2e_active_name))"
xdotool key alt+w
e2e_expect_notice "a recipe over the cap" "far too big"
e2e_no_window "Watch It Again" || e2e_fail "the replay window opened on a recipe over the cap"
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended on a recipe over the cap"
echo "PASS"
