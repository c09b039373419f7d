#!/usr/bin/env bash
# File > Save Picture... over an existing picture on a full disk, confirming
# the replace: the old file stays byte for byte, no half-written file is left
# beside it, and the notice gives the system's reason. A small plain picture
# and a large noisy one behave the same.

source "$(dirname "$0")/lib.sh" "$1" "$2"
# A private session bus, with this test's folders, for the accessibility
# bus the texts on screen are read over.
e2e_start_session_bus
source "$(dirname "$0")/windows.sh"

[ "$(id -u)" -eq 0 ] || e2e_fail "mounting a small disk needs root"

# A home of its own, and a tiny disk of its own, undone even on failure.
work=$(mktemp -d /tmp/quorvel-fulldisk.XXXXXX)
disk=$work/disk
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_CACHE_HOME=$work/home/cache XDG_RUNTIME_DIR=$work/home/runtime
mkdir -p "$disk" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
trap 'e2e_cleanup; umount "$disk" 2>/dev/null || true; rm -rf "$work"' EXIT
mount -t tmpfs -o size=1m tmpfs "$disk" || e2e_fail "no small disk could be mounted"

# The picture that is there, and a copy to hold it against.
convert -size 60x40 xc:orange "$disk/old.png"
cp "$disk/old.png" "$work/old.png"
# Noise, to be opened and saved as the large picture.
convert -size 900x600 xc: +noise Random "$HOME/noise.png"
# The disk filled to the last byte.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
[ "$(df --output=avail "$disk" | tail -n 1)" -eq 0 ] || e2e_fail "the disk is not full"

# Runs "$@" until it succeeds, for up to fifteen seconds.
count_windows() { e2e_windows "$1" | wc -l; }
at_least() { [ "$(count_windows "$1")" -ge "$2" ]; }

# Saves over old.png on the full disk; the notice must give the reason.
save_over_old() {
    local what=$1
    xdotool mousemove $((WX + 300)) $((WY + 400)) key ctrl+s
    e2e_answer_dialog "Save Picture" "$disk/old.png"
    # "old.png already exists. Do you want to replace it?": Yes.
    e2e_poll 15 at_least "Save Picture" 2 || e2e_fail "$what: no question about replacing old.png"
    xdotool key alt+y
    e2e_poll 15 at_least QuorvelDraw 2 || e2e_fail "$what: no notice that the save failed"
    e2e_expect_notice "$what" "The picture could not be saved." "No space left on device"
    cmp -s "$disk/old.png" "$work/old.png" || e2e_fail "$what: old.png was changed"
    [ "$(ls -A "$disk" | sort | tr '\n' ' ')" = "filler old.png " ] ||
        e2e_fail "$what: left on the disk: $(ls -A "$disk")"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN

# --- The plain white canvas, a few kilobytes. ---
save_over_old "a plain picture"

# --- A large noisy picture, opened first. ---
xdotool mousemove $((WX + 300)) $((WY + 400)) key ctrl+o
e2e_answer_dialog "Open Picture" "$HOME/noise.png"
sleep 1
[ "$(count_windows QuorvelDraw)" -eq 1 ] || e2e_fail "opening the noise failed: $(e2e_notice_text)"
save_over_old "a noisy picture"

kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
echo "PASS"
