#!/usr/bin/env bash
# Watch it again: a picture drawn with three effects is kept with its
# recipe; in the next run the Picture Book replays it at sixteen times the
# pace, the last frame on screen is the kept picture, and Save Animation...
# writes into the pictures folder an animated WebP of more than ten frames
# whose last frame is the picture too.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/kept.sh"

kept_private_home
e2e_start_display
kept_start 1

# Effect buttons from the panel's design, in twips: left, top, width, height.
effect() {
    read -r l t w h <<<"$1"
    e2e_click $((PX + (l + w / 2) / 15)) $((PY + (t + h / 2) / 15))
    sleep 0.2
}
stroke() { # from x y, eight steps of dx dy
    local x=$1 y=$2 i
    xdotool mousemove "$x" "$y" mousedown 1
    for i in $(seq 1 8); do
        xdotool mousemove $((x + i * $3)) $((y + i * $4))
        sleep 0.05
    done
    xdotool mouseup 1
    xdotool mousemove $((x + 8 * $3 + 5)) $((y + 8 * $4 + 5)) # a move with no button stops the effect
    sleep 0.2
}
effect "120 1320 420 330" # bubbles
stroke $((WX + 60)) $((WY + 80)) 20 10
effect "840 3720 435 420" # spray
stroke $((WX + 80)) $((WY + 300)) 25 -8
effect "840 2520 405 315" # hoops
stroke $((WX + 400)) $((WY + 120)) 5 30

# The keep comes a couple of seconds after the last change.
recipe_of() { echo "$KEPT_FOLDER/recipes/$(basename "${1%.png}").recipe"; }
for _ in $(seq 1 100); do
    [ -n "$(kept_files)" ] && [ -f "$(recipe_of "$(kept_files | tail -n 1)")" ] && break
    sleep 0.1
done
picture=$(kept_files | tail -n 1)
[ -n "$picture" ] || e2e_fail "nothing was kept"
recipe=$(recipe_of "$picture")
[ -f "$recipe" ] || e2e_fail "the picture was kept without its recipe"
sleep 3
e2e_leave_by_exit_and_ok
echo "kept: $(stat -c %s "$picture") bytes of picture, $(stat -c %s "$recipe") bytes of recipe"

# 2. The next run: File > Picture Book..., Watch (Alt+W), 16x (Alt+6).
kept_start 2
e2e_menu File 3
e2e_wait_window "Picture Book" >/dev/null
e2e_poll 20 e2e_active_is "Picture Book" || e2e_fail "the Picture Book did not become active (active: $(e2e_active_name))"
xdotool key alt+w
replay=$(e2e_wait_window "Watch It Again")
xdotool key alt+6
e2e_geometry "$replay"
read -r kw kh <<<"$(identify -format "%w %h" "$picture")"
# How far apart two pictures of one size are, on average, once both are
# made four times smaller by plain averaging: what two ways of scaling a
# picture down do differently at its edges averages out, a stroke missing
# does not.
metric() {
    convert "$1" -filter Box -resize 25% "$E2E_TMP/tmp/.a.png"
    convert "$2" -filter Box -resize 25% "$E2E_TMP/tmp/.b.png"
    { compare -metric MAE "$E2E_TMP/tmp/.a.png" "$E2E_TMP/tmp/.b.png" null: 2>&1 || true; } |
        sed 's/.*(\(.*\))/\1/'
}
# Close to the picture: far closer than plain paper is.
near() { awk -v s="$1" -v b="$2" 'BEGIN { exit !(s < b / 12) }'; }

# The frame stands at the top-left of the window, made smaller to fit when
# the canvas does not: as wide as the window, or up to where the grey
# around it begins.
last_frame_shown() {
    local shot grey fw fh shown blank
    shot=$(e2e_shot replayed)
    grey=$(convert "$shot" -crop "${WW}x1+${WX}+$((WY + 2))" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '/#303030/ && x == "" { x = $1 } END { print x }')
    fw=${grey:-$WW}
    [ "$fw" -le "$kw" ] || fw=$kw
    fh=$((kh * fw / kw))
    convert "$shot" -crop "$((fw - 2))x$((fh - 2))+${WX}+${WY}" +repage -alpha off "$E2E_SHOTS/.shown.png"
    convert "$picture" -resize "${fw}x${fh}!" -crop "$((fw - 2))x$((fh - 2))+0+0" +repage -alpha off \
        "$E2E_SHOTS/.expected.png"
    convert "$E2E_SHOTS/.expected.png" -fill white -colorize 100 "$E2E_SHOTS/.white.png"
    shown=$(metric "$E2E_SHOTS/.shown.png" "$E2E_SHOTS/.expected.png")
    blank=$(metric "$E2E_SHOTS/.white.png" "$E2E_SHOTS/.expected.png")
    SHOWN="frame ${fw}x${fh} of ${kw}x${kh}: off by $shown on average (a blank frame: $blank)"
    near "$shown" "$blank"
}
# A few seconds of drawing at sixteen times the pace; longer on a busy machine.
for _ in $(seq 1 20); do
    sleep 1
    last_frame_shown && break
done
echo "$SHOWN"
last_frame_shown || e2e_fail "the last frame on screen is not the kept picture: $SHOWN"

# 3. Save Animation... (Alt+S), named in the file dialog: a name only, which
# lands in the pictures folder the dialog starts in, given its ending.
movie=$HOME/Pictures/drawing.webp
xdotool key alt+s
e2e_wait_window "Save Animation" >/dev/null
e2e_poll 20 e2e_active_is "Save Animation" || e2e_fail "the Save Animation dialog did not become active (active: $(e2e_active_name))"
xdotool key ctrl+a
xdotool type --delay 20 "drawing"
xdotool key Return
for _ in $(seq 1 300); do
    [ -s "$movie" ] && break
    sleep 0.1
done
[ -s "$movie" ] || e2e_fail "Save Animation wrote nothing"
frames=$(webpinfo -summary "$movie" | awk '/Number of frames/ { print $NF }')
animated=$(webpinfo "$movie" | grep -c "Animation: 1" || true)
echo "animation: $(stat -c %s "$movie") bytes, $frames frames, $(identify -format "%wx%h\n" "$movie" | head -n 1)"
[ "$animated" -ge 1 ] || e2e_fail "the file is not an animated WebP"
[ "${frames:-0}" -gt 10 ] || e2e_fail "the animation has ${frames:-no} frames"
read -r aw ah <<<"$(identify -format "%w %h\n" "$movie" | head -n 1)"
frames_dir=$E2E_TMP/tmp/frames # of this run only
mkdir -p "$frames_dir"
convert "$movie" -coalesce "$frames_dir/frame-%03d.png"
last=$(ls "$frames_dir"/frame-*.png | sort | tail -n 1)
cp "$last" "$E2E_SHOTS/animation-last.png"
convert "$picture" -resize "${aw}x${ah}!" "$E2E_SHOTS/.expected-small.png"
convert "$E2E_SHOTS/.expected-small.png" -fill white -colorize 100 "$E2E_SHOTS/.white-small.png"
off=$(metric "$last" "$E2E_SHOTS/.expected-small.png")
blank=$(metric "$E2E_SHOTS/.white-small.png" "$E2E_SHOTS/.expected-small.png")
echo "last frame off by $off (a blank one by $blank)"
near "$off" "$blank" ||
    e2e_fail "the animation's last frame is not the kept picture (off by $off)"
[ "$(identify -format "%wx%h" "$picture")" = "${kw}x${kh}" ] || e2e_fail "the kept picture changed"
echo "PASS"
