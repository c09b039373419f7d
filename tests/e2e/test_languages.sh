#!/usr/bin/env bash
# The program follows the desktop's language. In German the panel's controls
# and the menus have German names, as a screen reader reads them; in Arabic
# the menu bar reads right to left while the tool panel stays on the right
# edge; in Japanese the menus are set in a font that has every character
# (never boxes). In each, the main window, the About window and the closing
# screen are photographed for a person to look at.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

# Debian's own interpreter: pyatspi is installed for it, not for others on PATH.
atspi() {
    /usr/bin/python3 "$(dirname "$0")/atspi_languages.py" "$@"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_session_bus
e2e_start_display

# Starts the program in language $1 (the desktop's; the rest: the program's
# arguments) and waits for its main window; sets win, MENUS (name|x|width
# per menu, left to right) and NAMES (the panel's role|name lines).
start_in() {
    E2E_STEP="LANGUAGE=$1 $*"
    LANGUAGE=$1 e2e_start_app "${@:2}"
    e2e_wait_main
    win=$E2E_WIN
    MX=$WX MY=$WY MW=$WW MH=$WH
    MENUS=$(atspi menus) || e2e_fail "no menu bar over AT-SPI"
    NAMES=$(atspi panel) || e2e_fail "no tool panel over AT-SPI"
    echo "$MENUS" >"$E2E_SHOTS/menus-$1.txt"
    echo "$NAMES" >"$E2E_SHOTS/panel-$1.txt"
    # Painted: the panel stands where it should.
    e2e_find_panel "$(e2e_shot "main-$1")"
}

menu_names() { cut -d'|' -f1 <<<"$MENUS" | paste -sd' '; }

# Opens the menu named $1 where the screen reader says it is.
open_menu() {
    local line x width before
    line=$(grep -m1 "^$1|" <<<"$MENUS") || e2e_fail "no menu '$1' in: $(menu_names)"
    IFS='|' read -r _ x width <<<"$line"
    before=$(e2e_mapped_windows)
    xdotool mousemove $((x + width / 2)) $((MY + 10)) click 1
    e2e_poll 20 e2e_more_windows_than "$before" || e2e_fail "the menu '$1' did not open"
}

# The window with QuorvelDraw in its name that is not the main window.
other_window() { e2e_windows_named | grep -v "^$win\$" | head -n1; }
e2e_windows_named() { xdotool search --onlyvisible --name 'QuorvelDraw' 2>/dev/null || true; }
has_other_window() { [ -n "$(other_window)" ]; }

# Help's one item opens About; it is photographed and closed with Return.
# $1: the language, $2: the Help menu's name.
about_in() {
    local about
    open_menu "$2"
    xdotool key Down Return
    e2e_poll 20 has_other_window || e2e_fail "the About window did not open"
    about=$(other_window)
    echo "About window: $(xdotool getwindowname "$about")"
    sleep 0.5
    e2e_geometry "$about"
    e2e_shot "about-$1" >/dev/null
    e2e_activate "$about"
    xdotool key Return
    e2e_poll 20 sh -c "! xdotool search --onlyvisible --name QuorvelDraw | grep -v '^$win\$' | grep -q ." ||
        e2e_fail "the About window did not close"
    WX=$MX WY=$MY WW=$MW WH=$MH
}

# "EXIT", the closing screen photographed, then its "OK": the program ends.
leave_in() {
    local shot
    WX=$MX WY=$MY WW=$MW WH=$MH
    e2e_click_exit
    e2e_wait_promotion "$(date +%s%N)" >/dev/null
    # "OK" in its place once the picture behind it is drawn.
    E2E_OK_TOP=
    e2e_poll 20 e2e_ok_settled || e2e_fail "no OK button settled on the closing screen"
    e2e_shot "closing-$1" >/dev/null
    e2e_click 512 $((E2E_OK_TOP + 12))
    e2e_exit_status "$E2E_APP_PID"
    [ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after OK"
}

# --- German: names a screen reader reads, and the menu titles. ---
start_in de
for line in "push button|Seifenblasen" "push button|Radiergummi" "push button|Löschen" "push button|ENDE" \
    "push button|Hintergrund: Rot" "scroll bar|Malgröße" "label|Malgröße= 25"; do
    grep -qxF "$line" <<<"$NAMES" || e2e_fail "no '$line' in the panel: $(paste -sd';' <<<"$NAMES")"
done
english=$(grep -E '\|(Bubbles|Eraser|Clear|EXIT|Draw size|Background: .*)$' <<<"$NAMES" || true)
[ -z "$english" ] || e2e_fail "English names left in the panel: $english"
[ "$(menu_names)" = "Datei Bearbeiten Hilfe" ] || e2e_fail "menus read '$(menu_names)'"
about_in de Hilfe
leave_in de

# --- Arabic: the menu bar right to left, the panel on the right edge. ---
start_in ar
[ "$(menu_names)" = "مساعدة تحرير ملف" ] || e2e_fail "the menus do not read right to left: '$(menu_names)'"
IFS='|' read -r _ file_x _ <<<"$(tail -n1 <<<"$MENUS")"
[ "$file_x" -gt $((MX + MW / 2)) ] || e2e_fail "the File menu is at x $file_x, not on the right"
[ $((PX + PW)) -eq $((MX + MW)) ] || e2e_fail "the panel ends at $((PX + PW)), not at the right edge $((MX + MW))"
[ "$PW" -eq 97 ] || e2e_fail "the panel is $PW pixels wide, not 97"
shot=$(e2e_shot main-ar-left)
[ "$(e2e_count "$shot" "$MX" $((MY + 40)) 100 200 404040)" -eq 0 ] || e2e_fail "panel grey on the left edge"
grep -qxF "push button|فقاعات" <<<"$NAMES" || e2e_fail "the panel's names are not Arabic: $(paste -sd';' <<<"$NAMES")"
about_in ar "مساعدة"
leave_in ar

# --- Japanese: every character of the menus has a glyph in the font used. ---
start_in ja
[ "$(menu_names)" = "ファイル 編集 ヘルプ" ] || e2e_fail "menus read '$(menu_names)'"
fc-list :lang=ja family | grep -q 'Noto Sans CJK JP' || e2e_fail "no Japanese font is installed (fc-list :lang=ja)"
# The program falls back to Noto Sans CJK JP after the desktop's font, which
# has no Japanese: that font must hold every character it is given.
for c in $(cut -d'|' -f1 <<<"$MENUS" | grep -o . | sort -u); do
    hex=$(printf '%s' "$c" | iconv -f UTF-8 -t UTF-32BE | od -An -tx1 | tr -d ' \n' | sed 's/^0*//')
    [ -n "$(fc-list ":family=Noto Sans CJK JP:charset=$hex" family)" ] ||
        e2e_fail "Noto Sans CJK JP has no glyph for '$c' (U+$hex)"
done
open_menu "ファイル"
# The open menu shows dark text on its light face below the menu bar, once
# it is drawn.
menu_text_shown() {
    shot=$(e2e_shot menu-ja)
    dark=$(convert "$shot" -crop "180x120+$MX+$((MY + 22))" +repage -colorspace Gray -threshold 50% \
        -format '%[fx:round((1-mean)*w*h)]' info:)
    [ "$dark" -gt 200 ]
}
e2e_poll 20 menu_text_shown || true # reported below
xdotool key Escape
[ "$dark" -gt 200 ] || e2e_fail "no text in the open File menu ($dark dark pixels)"
about_in ja "ヘルプ"
leave_in ja

# --- A language chosen for the run wins over the desktop's. ---
start_in en --lang de
[ "$(menu_names)" = "Datei Bearbeiten Hilfe" ] || e2e_fail "with --lang de the menus read '$(menu_names)'"
leave_in en

# --- A language the program does not speak, asked for on the command line:
# one line naming those it speaks, then the desktop's language. ---
start_in de --lang kl
[ "$(menu_names)" = "Datei Bearbeiten Hilfe" ] || e2e_fail "with --lang kl on a German desktop the menus read '$(menu_names)'"
[ "$(wc -l <"$E2E_SHOTS/app.log")" -eq 1 ] && grep -q -- '--lang kl:.* de, .*en' "$E2E_SHOTS/app.log" ||
    e2e_fail "no one-line message naming the languages: $(cat "$E2E_SHOTS/app.log")"
leave_in de

# --- Russian asked for: spoken once its catalogue is shipped, said otherwise. ---
if [ -f "$(dirname "$0")/../../translations/quorveldraw_ru.ts" ]; then
    start_in en --lang ru
    [ "$(menu_names)" = "Файл Правка Справка" ] || e2e_fail "with --lang ru the menus read '$(menu_names)'"
    [ ! -s "$E2E_SHOTS/app.log" ] || e2e_fail "with ru shipped the program said: $(cat "$E2E_SHOTS/app.log")"
else
    start_in en --lang ru
    [ "$(menu_names)" = "File Edit Help" ] || e2e_fail "with --lang ru unshipped the menus read '$(menu_names)'"
    grep -q -- '--lang ru:' "$E2E_SHOTS/app.log" || e2e_fail "--lang ru said nothing: $(cat "$E2E_SHOTS/app.log")"
fi
leave_in en

echo "PASS"
