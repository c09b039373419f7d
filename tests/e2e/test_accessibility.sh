#!/usr/bin/env bash
# The tool panel as a screen reader meets it, over the AT-SPI bus from
# outside the program: every control is listed by a name a parent
# understands, "Bubbles" pressed through its Press action chooses bubbles
# (framed on screen, reported checked) that a press on the canvas then draws,
# and the keyboard alone reaches and presses pictures and swatches.
source "$(dirname "$0")/lib.sh" "$1" "$2"

# Debian's own interpreter: pyatspi is installed for it, not for others on PATH.
atspi() {
    /usr/bin/python3 "$(dirname "$0")/atspi_panel.py" "$@"
}

# Waits until the controls reported checked are exactly $1.
checked_is() { got=$(atspi checked) && [ "$got" = "$1" ]; }
wait_checked() {
    got=""
    e2e_poll 20 checked_is "$1" || e2e_fail "checked controls are '$got', expected '$1'"
}

# Waits until the control with the keyboard focus is $1.
focused_is() { got=$(atspi focused) && [ "$got" = "$1" ]; }
wait_focused() {
    got=""
    e2e_poll 20 focused_is "$1" || e2e_fail "the focus is on '$got', expected '$1'"
}

# Takes screenshot $1 and counts the white pixels of the frame around the
# w x h picture at x, y ($2..$5) into WHITES; true when the frame is whole.
framed() {
    E2E_LAST_SHOT=$(e2e_shot "$1")
    WHITES=$(frame_whites "$E2E_LAST_SHOT" "$2" "$3" "$4" "$5")
    [ "$WHITES" -eq "$(frame_pixels 0 0 "$4" "$5")" ]
}

# Presses a key $2 times.
keys() {
    local i
    for ((i = 0; i < $2; i++)); do
        xdotool key "$1"
    done
}

# White pixels on the 2-pixel line of a frame around the w x h picture at x, y.
frame_whites() {
    local file=$1 x=$2 y=$3 w=$4 h=$5
    echo $(($(e2e_count "$file" $((x - 3)) $((y - 3)) $((w + 6)) 2 FFFFFF) +
        $(e2e_count "$file" $((x - 3)) $((y + h + 1)) $((w + 6)) 2 FFFFFF) +
        $(e2e_count "$file" $((x - 3)) $((y - 1)) 2 $((h + 2)) FFFFFF) +
        $(e2e_count "$file" $((x + w + 1)) $((y - 1)) 2 $((h + 2)) FFFFFF)))
}
frame_pixels() { echo $((2 * ($3 + 6) * 2 + 2 * ($4 + 2) * 2)); }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A private session bus for the accessibility bus to start on.
e2e_start_session_bus
e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN

# --- Every control by name, and the canvas. ---
expected="canvas|Drawing canvas
label|Draw Size= 25
push button|Background: black
push button|Background: dark blue
push button|Background: green
push button|Background: light blue
push button|Background: light cyan
push button|Background: light green
push button|Background: light magenta
push button|Background: light peach
push button|Background: light pink
push button|Background: light yellow
push button|Background: orange
push button|Background: purple
push button|Background: red
push button|Background: white
push button|Background: yellow
push button|Blocks
push button|Bubbles
push button|Clear
push button|EXIT
push button|Eraser
push button|Heart stamp
push button|Hoops
push button|Pen colour...
push button|Rainbow rings
push button|Smiley stamp
push button|Spray
push button|Star stamp
push button|Thick lines
push button|Thin lines
push button|Triangles
scroll bar|Draw size"
names=$(atspi names | LC_ALL=C sort)
echo "$names" >"$E2E_SHOTS/names.txt"
[ "$names" = "$expected" ] || e2e_fail "the panel's names differ: $(diff <(echo "$expected") <(echo "$names") | tr '\n' ' ')"

# --- The canvas: a stop of the keyboard's focus that says how to draw with keys. ---
canvas=$(atspi canvas)
[ "$canvas" = "Drawing canvas|Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.|focusable" ] ||
    e2e_fail "the canvas says: $canvas"

# --- What the program and its panel are, and what each control does. ---
about=$(atspi about)
echo "$about" >"$E2E_SHOTS/about.txt"
grep -qx 'app|Bright, simple drawing for children' <<<"$about" || e2e_fail "the program's description: $(head -1 <<<"$about")"
grep -qx 'panel|tool bar' <<<"$about" || e2e_fail "the panel's role: $(sed -n 2p <<<"$about")"
grep -qx 'Clear|wipes the picture' <<<"$about" || e2e_fail "Clear does not say it wipes the picture"
grep -qx 'Background: red|wipes the picture in this colour' <<<"$about" || e2e_fail "a swatch does not say what it does"
undescribed=$(tail -n +3 <<<"$about" | grep -v '^Draw Size= ' | grep '|$' || true)
[ -z "$undescribed" ] || e2e_fail "controls without a description: $(tr '\n' ' ' <<<"$undescribed")"

# At start-up the pen is chosen by no button: nothing is checked or framed.
e2e_geometry "$win"
shot=$(e2e_shot a11y-start)
e2e_find_panel "$shot"
wait_checked ""
# Bubbles: 120, 1320 twips, 28 x 22 pixels.
bubbles_x=$((PX + 8))
bubbles_y=$((PY + 88))
[ "$(frame_whites "$shot" $bubbles_x $bubbles_y 28 22)" -eq 0 ] || e2e_fail "a frame around bubbles before any choice"

# --- "Bubbles" through the Press action: checked, framed, and it draws. ---
atspi press Bubbles
wait_checked Bubbles
e2e_poll 20 framed a11y-bubbles-chosen $bubbles_x $bubbles_y 28 22 ||
    e2e_fail "bubbles not framed ($WHITES white frame pixels)"

CX=$WX
CY=$PY
px=$((CX + 300))
py=$((CY + 250))
e2e_drag "$px" "$py"
# Discs of radius about 17 pixels within 17 pixels of the pointer, in many colours.
bubbles_drawn() {
    local c shot
    shot=$(e2e_shot a11y-bubbles-drawn)
    colours=0
    for c in FF0000 FF8000 FFFF00 00C000 00C0C0 0000FF C000C0 000000 FFC0C0; do
        [ "$(e2e_count "$shot" $((px - 40)) $((py - 40)) 90 90 "$c")" -ge 20 ] && colours=$((colours + 1))
    done
    [ "$colours" -ge 3 ]
}
e2e_poll 20 bubbles_drawn || e2e_fail "no bubbles after the press: discs in $colours colours"
xdotool mousemove $((px + 100)) "$py" # no button: the bubbles stop

# --- The keyboard alone: Tab from the canvas in reading order, Space and Return. ---
wait_focused "Drawing canvas"
keys Tab 23 # 15 swatches, then bubbles, blocks, thick, thin, triangles, hoops, smiley, star
wait_focused "Star stamp"
xdotool key space
wait_checked "Star stamp"
e2e_poll 20 framed a11y-star-by-keyboard $((PX + 56)) $((PY + 208)) 26 25 ||
    e2e_fail "star not framed ($WHITES white frame pixels)"
shot=$E2E_LAST_SHOT
[ "$(frame_whites "$shot" $bubbles_x $bubbles_y 28 22)" -eq 0 ] || e2e_fail "bubbles still framed"

keys shift+Tab 1
wait_focused "Smiley stamp"
xdotool key Return
wait_checked "Smiley stamp"

keys shift+Tab 13 # back over the pictures and up the swatches
wait_focused "Background: red"
xdotool key Return
red_corner() { n=$(e2e_count "$(e2e_shot a11y-red-by-keyboard)" "$CX" "$CY" 200 200 FF0000) && [ "$n" -eq 40000 ]; }
e2e_poll 20 red_corner || e2e_fail "Return on the red swatch left $((40000 - n)) of 40000 canvas pixels another colour"
wait_checked "Smiley stamp"
echo "PASS"
