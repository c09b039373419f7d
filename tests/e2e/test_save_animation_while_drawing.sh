#!/usr/bin/env bash
# Save Animation leaves the program answering: while the moving picture of
# a kept drawing is still being made (its encoder held at the first frame
# until the test lets it go), the replay window and the Picture Book close,
# the progress stays up, never modal, and a stroke drawn on the canvas
# shows at once. Let go, the save ends with an animated WebP.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/kept.sh"

[ -n "${QD_HELD_ANIMATION_MODULE:-}" ] || e2e_fail "QD_HELD_ANIMATION_MODULE names no encoder module"
kept_private_home
e2e_start_display
# Whether window $1 no longer shows (another of the same title may).
e2e_no_window_id() { ! xdotool search --onlyvisible --name "." 2>/dev/null | grep -qx "$1"; }

# 1. A drawing, kept with its recipe.
kept_start 1
kept_stroke
recipe_of() { echo "$KEPT_FOLDER/recipes/$(basename "${1%.png}").recipe"; }
for _ in $(seq 1 100); do
    [ -n "$(kept_files)" ] && [ -f "$(recipe_of "$(kept_files | tail -n 1)")" ] && break
    sleep 0.1
done
[ -f "$(recipe_of "$(kept_files | tail -n 1)")" ] || e2e_fail "the drawing was not kept with its recipe"
sleep 1
e2e_leave_by_exit_and_ok

# 2. The same program beside the held encoder, which the program loads
# from its own folder.
bin_dir=$E2E_TMP/tmp/bin
mkdir -p "$bin_dir"
cp "$E2E_BIN" "$bin_dir/quorveldraw"
cp "$QD_HELD_ANIMATION_MODULE" "$bin_dir/libquorveldraw-animation.so"
E2E_BIN=$bin_dir/quorveldraw
export QD_ANIMATION_GATE=$E2E_TMP/tmp/let-go
kept_start 2

e2e_menu File 3
e2e_wait_window "Picture Book" >/dev/null
sleep 1
xdotool key alt+w
replay=$(e2e_wait_window "Watch It Again")
movie=$HOME/Pictures/drawing.webp
xdotool key alt+s
dialog=$(e2e_wait_window "Save Animation")
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "drawing"
xdotool key Return
e2e_poll 30 e2e_no_window_id "$dialog" || e2e_fail "the file dialog stayed"
progress=$(e2e_wait_window "Save Animation")
echo "saving: progress window $progress"

# The replay window and the book close while the save goes on.
xdotool windowactivate --sync "$replay" key Escape
e2e_poll 30 e2e_no_window "Watch It Again" || e2e_fail "the replay window did not close while saving"
book=$(e2e_wait_window "Picture Book")
xdotool windowactivate --sync "$book" key Escape
e2e_poll 30 e2e_no_window "Picture Book" || e2e_fail "the Picture Book did not close while saving"
e2e_find_window "Save Animation" || e2e_fail "the progress went away with the window it was asked from"
[ ! -e "$movie" ] || e2e_fail "the file was there before the encoder was let go"

# A stroke on the canvas shows while the save is held.
before=$(e2e_shot before-stroke)
kept_stroke
after=$(e2e_shot while-saving)
changed=$(e2e_diff "$before" "$after" "$WX" "$WY" $((PX - WX)) "$WH")
echo "the stroke changed $changed pixels of the canvas"
[ "${changed:-0}" -gt 200 ] || e2e_fail "the canvas did not answer while saving ($changed pixels changed)"
e2e_find_window "Save Animation" || e2e_fail "the save ended before the encoder was let go"
[ ! -e "$movie" ] || e2e_fail "the file was written before the encoder was let go"

# 3. Let go: the save ends, its progress goes, the file is a moving picture.
touch "$QD_ANIMATION_GATE"
for _ in $(seq 1 300); do
    [ -s "$movie" ] && break
    sleep 0.1
done
[ -s "$movie" ] || e2e_fail "Save Animation wrote nothing once let go"
e2e_poll 30 e2e_no_window "Save Animation" || e2e_fail "the progress stayed after the save"
frames=$(webpinfo -summary "$movie" | awk '/Number of frames/ { print $NF }')
echo "animation: $(stat -c %s "$movie") bytes, $frames frames"
[ "${frames:-0}" -gt 10 ] || e2e_fail "the animation has ${frames:-no} frames"
echo "PASS"
