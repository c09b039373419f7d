#!/usr/bin/env bash
# The pen's colour dialog as a screen reader meets it, over the AT-SPI bus
# from outside the program: every swatch is listed by its colour's name, the
# chosen one is reported selected, and a move of the keys to another swatch
# is announced by that swatch's name.
source "$(dirname "$0")/lib.sh" "$1" "$2"

atspi() { /usr/bin/python3 "$(dirname "$0")/atspi_colours.py" "$@"; }
panel() { /usr/bin/python3 "$(dirname "$0")/atspi_panel.py" "$@"; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display
e2e_start_app
e2e_wait_main

# "Pen colour..." through its Press action opens the dialog.
panel press "Pen colour..."
listed() { got=$(atspi list) && [ "$(grep -c . <<<"$got")" -eq 56 ]; }
got=""
e2e_poll 30 listed || e2e_fail "the colour dialog lists $(grep -c . <<<"$got") swatches, not 48 + 8"
echo "$got" >"$E2E_SHOTS/colours.txt"
e2e_shot colour-dialog >/dev/null
[ "$(cut -d'|' -f2 <<<"$got" | sort | uniq -d)" = "" ] || e2e_fail "two swatches share a name"
grep -qx 'Basic colors|black\*' <<<"$got" || e2e_fail "black is not reported chosen at the start"
grep -qx 'Basic colors|bright yellow' <<<"$got" || e2e_fail "no swatch called bright yellow"
[ "$(grep -c '\*$' <<<"$got")" -eq 1 ] || e2e_fail "more or less than one swatch reported chosen"

# Up from black: the swatch above, dark grey, is announced and chosen.
exec 3< <(atspi watch 4)
read -r ready <&3
[ "$ready" = listening ] || e2e_fail "the listener did not start"
xdotool key Up
heard=$(cat <&3)
exec 3<&-
echo "$heard" >"$E2E_SHOTS/heard.txt"
grep -qx 'dark grey' <<<"$heard" || e2e_fail "moving to dark grey was not announced (heard: $(tr '\n' ',' <<<"$heard"))"
grep -qx 'Basic colors|dark grey\*' <<<"$(atspi list)" || e2e_fail "dark grey is not reported chosen"
e2e_shot colour-dark-grey >/dev/null

xdotool key Escape
no_lists() { [ -z "$(atspi list)" ]; }
e2e_poll 10 no_lists || e2e_fail "the dialog did not close"
echo "PASS"
