#!/usr/bin/env bash
# File > Print through a real CUPS queue: a private cupsd with a PDF printer as
# the default. After Yes the panel is gone while the notice shows, comes back
# after it, and the PDF shows the drawing without the panel.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/cups.sh"
trap 'e2e_stop_cups; e2e_cleanup' EXIT

pdf_dir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
marker=$(mktemp /tmp/quorvel-print.XXXXXX)
e2e_start_cups
e2e_add_pdf_printer QuorvelTestPDF

e2e_start_display
e2e_start_app
win=$(e2e_wait_window QuorvelDraw)
sleep 1.5
e2e_geometry "$win"

# A short black stroke of dots with the start-up pen.
for x in 150 160 170 180 190 200; do
    xdotool mousemove $((WX + x)) $((WY + 200)) click 1
done
sleep 0.3

e2e_menu File 4 # Print
sleep 1
e2e_shot question >/dev/null
xdotool key Return # Yes
sleep 3
shot=$(e2e_shot notice)
[ "$(e2e_count "$shot" $((WX + WW - 90)) $((WY + 100)) 80 500 404040)" -eq 0 ] || e2e_fail "the panel shows during the notice"
xdotool key Return # OK
sleep 1
shot=$(e2e_shot after)
e2e_find_panel "$shot"

pdf=""
for _ in $(seq 1 60); do
    pdf=$(find "$pdf_dir" -name '*.pdf' -newer "$marker" 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && break
    sleep 0.5
done
rm -f "$marker"
[ -n "$pdf" ] || e2e_fail "no PDF arrived in $pdf_dir"
cp "$pdf" "$E2E_SHOTS/printed.pdf"
rm -f "$pdf"
pdftoppm -r 60 -png -singlefile "$E2E_SHOTS/printed.pdf" "$E2E_SHOTS/printed"
page=$E2E_SHOTS/printed.png

# Near-black pixels (the stroke) and dark grey ones (the panel) on the page.
read -r black grey < <(convert "$page" -depth 8 txt:- | awk -F'[()]' 'NR > 1 {
    split($2, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
    if (r < 40 && g < 40 && b < 40) black++
    else if (r > 48 && r < 80 && g > 48 && g < 80 && b > 48 && b < 80) grey++
} END { print black + 0, grey + 0 }')
echo "page: $black black, $grey dark grey pixels"
[ "$black" -gt 20 ] || e2e_fail "the drawing is not on the printed page"
[ "$grey" -lt 50 ] || e2e_fail "the panel is on the printed page"
echo "PASS"
