# Steps shared by the tests of leaving, About and printing. Source after lib.sh.

# Moves the pointer to ($1, $2) and clicks there. A compositor that gets its
# input through an X window of its own (wayland.sh) is given E2E_CLICK_PAUSE
# seconds to follow the pointer first, or it may take the click where the
# pointer was.
e2e_click() {
    xdotool mousemove "$1" "$2"
    [ -z "${E2E_CLICK_PAUSE:-}" ] || sleep "$E2E_CLICK_PAUSE"
    xdotool click 1
}

# Clicks the "EXIT" button: the lowest control in the middle of the panel.
# Needs WX WY WW WH of the main window.
e2e_click_exit() {
    local shot col bottom
    shot=$(e2e_shot before-exit)
    e2e_find_panel "$shot"
    col=$((PX + PW / 2))
    bottom=$(convert "$shot" -crop "1x${PH}+${col}+${PY}" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '!/#404040/ && $1 != "#" { last = $2 } END { print last }')
    [ -n "$bottom" ] || e2e_fail "no EXIT button in the panel"
    e2e_click "$col" $((PY + bottom - 8))
}

# Opens a menu of the main window and picks its entry number $2 (1 = the first
# that can be chosen).
# Menu titles sit in the menu bar at the top of the client area: File, Edit, Help.
e2e_menu() {
    local menu_x=$((WX + 20))
    [ "$1" = Edit ] && menu_x=$((WX + 55))
    [ "$1" = Help ] && menu_x=$((WX + 97))
    local before
    before=$(e2e_mapped_windows)
    xdotool mousemove "$menu_x" $((WY + 10)) click 1
    # The menu is a window of its own: its entries take clicks once it is up.
    e2e_poll 20 e2e_more_windows_than "$before" || e2e_fail "the $1 menu did not open"
    # The entry is reached with the keys, as a user of the keyboard would:
    # its place on the screen depends on the desktop's font, its order does
    # not. Down from the opened menu lands on its first entry that can be
    # chosen; separators and greyed entries are passed over.
    local i
    for ((i = 0; i < $2; i++)); do xdotool key Down; done
    xdotool key Return
}

# Opens Edit > Preferences... of main window $win by the keyboard: the last
# item of the menu.
e2e_open_preferences() {
    local before
    e2e_geometry "$win"
    before=$(e2e_mapped_windows)
    xdotool mousemove $((WX + 55)) $((WY + 10)) click 1
    e2e_poll 20 e2e_more_windows_than "$before" || e2e_fail "the Edit menu did not open"
    xdotool key Up Return
}

# Number of windows on the screen that are mapped, menus included.
e2e_mapped_windows() {
    xdotool search --onlyvisible --class . 2>/dev/null | wc -l
}
e2e_more_windows_than() { [ "$(e2e_mapped_windows)" -gt "$1" ]; }

# Makes the window $1 the active one, as the window manager sees it, before
# keys meant for it (and for the manager's own bindings, such as alt+F4) are
# sent: on a busy machine a fresh window is not always focused yet, and a key
# sent to nobody is lost without a trace.
e2e_activate() {
    e2e_poll 20 e2e_is_active "$1" ||
        e2e_fail "the window $1 did not become active (active: $(xdotool getactivewindow 2>/dev/null || echo none))"
}
e2e_is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    xdotool windowactivate "$1" 2>/dev/null || true
    return 1
}

# Ids of the visible windows titled exactly $1, one a line.
e2e_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}


# Clicks the promotion screen's "OK", found as the first run of light grey
# rows (the button's face) in the middle of the lower part of the screen, where
# the background is blue. $1: a screenshot with the screen up.
e2e_click_ok() {
    local top
    top=$(e2e_ok_top "$1")
    [ -n "$top" ] || e2e_fail "no OK button found on the promotion screen"
    e2e_click 512 $((top + 12))
}
# The top row of "OK" in screenshot $1, or nothing.
e2e_ok_top() {
    convert "$1" -crop "1x268+470+500" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '$1 != "#" {
            hex = substr($0, index($0, "#") + 1, 6)
            light = 1
            for (i = 0; i < 3; i++) if (substr(hex, 2 * i + 1, 1) !~ /[E-F]/) light = 0
            run = light ? run + 1 : 0
            if (run == 10) { print $2 - 9 + 500; exit }
        }'
}
# Clicks "OK" of the promotion screen, whose heading shows, once it stays
# put: the promotion picture is drawn just after the screen maps.
e2e_click_ok_settled() {
    E2E_OK_TOP=
    e2e_poll 20 e2e_ok_settled || e2e_fail "no OK button settled on the promotion screen"
    e2e_click 512 $((E2E_OK_TOP + 12))
}
# True once "OK" is found at the same place in two screenshots in a row
# (E2E_OK_TOP, empty at first, is where it was last seen).
e2e_ok_settled() {
    local top
    top=$(e2e_ok_top "$(e2e_shot promotion)")
    [ -n "$top" ] && [ "$top" = "$E2E_OK_TOP" ] && return 0
    E2E_OK_TOP=$top
    return 1
}

# Waits for a file dialog titled $1 (Open Picture, Save Picture), then types
# the path $2 into its name box and presses Return.
e2e_answer_dialog() {
    e2e_wait_window "$1" >/dev/null
    e2e_poll 15 xdotool search --onlyvisible --name "^$1\$" windowfocus --sync >/dev/null 2>&1 || true
    e2e_shot "dialog-${1// /-}" >/dev/null
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# The text of the notice the program shows, read over the accessibility bus
# (the program runs with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a bus of the
# test's own); false while there is none.
e2e_notice_text() {
    local text
    text=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_notice.py" 2>/dev/null) || return 1
    [ -n "$text" ] && echo "$text"
}

# Reads the notice the program shows, notes its words in notices.txt and a
# screenshot, fails unless it says each of the phrases after $1 (in any case:
# a reason may begin a sentence or sit inside one), then closes it with
# Return and waits until only the main window is left. $1 names the case in
# whatever fails.
e2e_expect_notice() {
    local what=$1 text phrase
    shift
    text=$(e2e_poll 15 e2e_notice_text) || e2e_fail "$what: the notice cannot be read"
    echo "$what: $text" >>"$E2E_SHOTS/notices.txt"
    e2e_shot "notice-${what//[^A-Za-z0-9]/-}" >/dev/null
    for phrase in "$@"; do
        grep -qiF -- "$phrase" <<<"$text" || e2e_fail "$what: the notice does not say '$phrase': '$text'"
    done
    xdotool key Return
    e2e_poll 15 e2e_count_windows_is QuorvelDraw 1 || e2e_fail "$what: the notice did not close"
}

# The grown-up's gate's question as a screen reader reads it ("17 times 6"),
# into GATE_QUESTION, and its answer into GATE_ANSWER; false while no gate
# is open or its question cannot be read yet.
e2e_gate_question() {
    GATE_QUESTION=$(e2e_notice_text | grep -A1 "Work this out" | tail -n 1) || return 1
    [[ $GATE_QUESTION =~ ^([0-9]+)\ times\ ([0-9]+)$ ]] || return 1
    GATE_ANSWER=$((BASH_REMATCH[1] * BASH_REMATCH[2]))
}

# With the picture book open, moves $1 tiles on from the newest, shows it as
# screenshot book-$2 and chooses it with Return; waits until the book is gone.
e2e_book_choose() {
    e2e_wait_window "Picture Book" >/dev/null
    # The keys go to the book once it is the active window; its tiles are
    # there from the start (their thumbnails come in as they are read).
    e2e_poll 20 e2e_active_is "Picture Book" ||
        e2e_fail "the Picture Book did not become the active window (active: $(e2e_active_name))"
    for _ in $(seq 1 "$1"); do
        xdotool key Right
    done
    e2e_shot "book-$2" >/dev/null
    # Typed as a user would, to the book that has the focus: a key sent to a
    # window directly can stay held down in the X server and repeat.
    xdotool key Return
    e2e_wait_no_window "Picture Book"
    # The canvas takes input again once the book has let go: the main
    # window is the active one again.
    e2e_poll 20 e2e_active_is QuorvelDraw ||
        e2e_fail "the main window did not become active again after the book (active: $(e2e_active_name))"
    # The callers look at the canvas straight away: the picture chosen is
    # painted a moment after the book goes, and nothing on the screen says
    # when.
    sleep 0.5
}

# The title of the active window, as the window manager sees it.
e2e_active_name() { xdotool getactivewindow getwindowname 2>/dev/null || echo none; }
# True when the active window is titled exactly $1.
e2e_active_is() { [ "$(e2e_active_name)" = "$1" ]; }

# Leaves as a child would: "EXIT", then "OK" of the promotion screen once it
# is up; the program must end with status 0.
e2e_leave_by_exit_and_ok() {
    e2e_click_exit
    e2e_poll 20 e2e_count_windows_is QuorvelDraw 2 || e2e_fail "EXIT brought up no promotion screen"
    # The promotion picture is drawn just after the screen maps: its heading
    # shows once it is, and "OK" in front of it stays put.
    e2e_wait_promotion "$(date +%s%N)" >/dev/null
    e2e_click_ok_settled
    e2e_exit_status "$E2E_APP_PID"
    [ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after OK"
}

# Every named thing in the program's windows as a screen reader reads it over
# the AT-SPI bus, one role|name a line, '*' after the one with the focus.
# Debian's own interpreter: pyatspi is installed for it, not for others.
E2E_WINDOWS_DIR=$(dirname "${BASH_SOURCE[0]}")
e2e_atspi_names() { /usr/bin/python3 "$E2E_WINDOWS_DIR/atspi_names.py"; }
