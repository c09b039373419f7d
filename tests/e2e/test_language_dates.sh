#!/usr/bin/env bash
# The Picture Book's dates are written in the language the program speaks,
# not in the one the rest of the desktop's locale names: with the interface
# in French (LANGUAGE=fr) on a German locale (LANG=de_DE.UTF-8), a kept
# picture's date names its month in French, as a screen reader reads the
# tile, and never in German.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display

folder=$XDG_DATA_HOME/QuorvelDraw/pictures
newest() { find "$folder" -maxdepth 1 -name '*.png' -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -n1 | cut -d' ' -f2-; }
kept() { [ -n "$(newest)" ]; }

E2E_STEP="LANGUAGE=fr LANG=de_DE.UTF-8"
LANGUAGE=fr LANG=de_DE.UTF-8 LC_ALL= LC_TIME= e2e_start_main fr
# A stroke on the canvas: a picture is kept a moment later.
xdotool mousemove $((WX + 100)) $((WY + 100)) mousedown 1 mousemove $((WX + 250)) $((WY + 180)) mouseup 1
e2e_poll 30 kept || e2e_fail "no picture was kept"

# The month of the kept picture's own day, in French and in German: from
# the system's locales where they are installed, else from this table.
month=$(date -r "$(newest)" +%-m)
french=(janvier février mars avril mai juin juillet août septembre octobre novembre décembre)
german=(Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
fr_month=${french[month - 1]}
de_month=${german[month - 1]}
if locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
    fr_month=$(LC_ALL=fr_FR.UTF-8 date -r "$(newest)" +%B)
fi
if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    de_month=$(LC_ALL=de_DE.UTF-8 date -r "$(newest)" +%B)
fi

# File > Picture Book... (the File menu is the first, whatever its name;
# the book's title is French).
before=$(e2e_mapped_windows)
e2e_menu File 3
e2e_poll 20 e2e_more_windows_than "$before" || e2e_fail "the Picture Book did not open"
sleep 1 # the tiles are read in just after the book shows
e2e_shot book-fr >/dev/null
tiles() { got=$(e2e_atspi_names) && grep -q '^list item|' <<<"$got"; }
e2e_poll 20 tiles || e2e_fail "no tile of the Picture Book over AT-SPI: $(paste -sd';' <<<"${got:-}")"
tile=$(grep -m1 '^list item|' <<<"$got" | cut -d'|' -f2-)
echo "tile: $tile"
grep -qiF -- "$fr_month" <<<"$tile" || e2e_fail "the tile does not name the month '$fr_month': '$tile'"
# As German writes it, capital and all: French May is "mai", German "Mai".
! grep -qF -- "$de_month" <<<"$tile" || e2e_fail "the tile names the German month '$de_month': '$tile'"

xdotool key Escape
back() { [ "$(e2e_mapped_windows)" -le "$before" ]; }
e2e_poll 20 back || e2e_fail "the Picture Book did not close"
echo "PASS"
