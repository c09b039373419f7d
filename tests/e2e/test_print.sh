#!/usr/bin/env bash
# File > Print through a real CUPS queue: a private cupsd with a PDF printer as
# the default. After Yes the panel is gone while the notice shows, comes back
# after it, and the PDF shows the drawing without the panel.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/cups.sh"
trap 'e2e_stop_cups; e2e_cleanup' EXIT

e2e_start_cups
e2e_add_pdf_printer QuorvelTestPDF

e2e_start_display
e2e_start_app
e2e_wait_main
win=$E2E_WIN

# True when the screenshot $1 shows (or, with "!", does not show) dark grey
# panel pixels where the panel stands.
panel_shown() {
    E2E_LAST_SHOT=$(e2e_shot "$1")
    [ "$(e2e_count "$E2E_LAST_SHOT" $((WX + WW - 90)) $((WY + 100)) 80 500 404040)" -gt 0 ]
}
notice_up() { e2e_count_windows_is QuorvelDraw 2 && ! panel_shown notice; }
notice_gone() { e2e_count_windows_is QuorvelDraw 1 && panel_shown after; }

# A short black stroke of dots with the start-up pen.
for x in 150 160 170 180 190 200; do
    xdotool mousemove $((WX + x)) $((WY + 200)) click 1
done
E2E_PIXEL_SHOT=stroke e2e_wait_pixel_at $((WX + 200)) $((WY + 200)) is 000000

e2e_menu File 4 # Print
e2e_wait_windows QuorvelDraw 2 # the question
e2e_shot question >/dev/null
xdotool key Return # Yes
# The question goes, the job is handed over, and the notice comes with the
# panel hidden.
e2e_poll 30 notice_up || e2e_fail "no notice without the panel after Yes"
xdotool key Return # OK
e2e_poll 20 notice_gone || e2e_fail "the panel did not come back after the notice"
e2e_find_panel "$E2E_LAST_SHOT"

pdf_written() {
    pdf=$(find "$E2E_PDF_DIR" -name '*.pdf' | head -n 1)
    [ -n "$pdf" ]
}
e2e_poll 60 pdf_written || e2e_fail "no PDF arrived in $E2E_PDF_DIR: $(cat "$E2E_CUPS_ROOT/log/error_log" 2>/dev/null)"
cp "$pdf" "$E2E_SHOTS/printed.pdf"
pdftoppm -r 60 -png -singlefile "$E2E_SHOTS/printed.pdf" "$E2E_SHOTS/printed"
page=$E2E_SHOTS/printed.png

# Near-black pixels (the stroke) and dark grey ones (the panel) on the page,
# from its histogram.
read -r black grey < <(convert "$page" -alpha off -depth 8 -format %c histogram:info:- | awk -F'[(),:]+' '{
    n = $1 + 0; r = $3 + 0; g = $4 + 0; b = $5 + 0
    if (r < 40 && g < 40 && b < 40) black += n
    else if (r > 48 && r < 80 && g > 48 && g < 80 && b > 48 && b < 80) grey += n
} END { print black + 0, grey + 0 }')
echo "page: $black black, $grey dark grey pixels"
[ "$black" -gt 20 ] || e2e_fail "the drawing is not on the printed page"
[ "$grey" -lt 50 ] || e2e_fail "the panel is on the printed page"
echo "PASS"
