#!/usr/bin/env bash
# The program as a native Wayland client of GNOME's compositor (headless,
# one virtual monitor): over ten seconds after it starts, it asks to be
# maximised once, as it sets the window up, and never takes that back or asks
# again; the compositor's configure gives it the whole monitor. The protocol
# is read from the client's own trace.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/wayland.sh"

command -v mutter >/dev/null || e2e_fail "mutter is not installed (scripts/install-deps.sh installs it)"
e2e_start_mutter_headless 1280x800
e2e_start_wayland_app WAYLAND_DEBUG=1
trace=$E2E_SHOTS/app.log

# The window's main surface, once it has asked to be maximised.
asked() { grep -Eq 'xdg_toplevel@[0-9]+\.set_maximized\(' "$trace"; }
e2e_poll 30 asked || e2e_fail "the window never asked to be maximised"
e2e_say "watching the protocol for ten seconds"
sleep 10
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"

# Line numbers of the window's requests named $1, one a line.
requests() { grep -nE " -> xdg_toplevel@[0-9]+\.$1\(" "$trace" | cut -d: -f1 || true; }
maximise=$(requests set_maximized | wc -l)
unmaximise=$(requests unset_maximized | wc -l)
# The toolkit (Qt 6.4) states a window's maximised state twice while it sets
# the window up, both before the window's first commit: the compositor gets
# them as one request. Any after the compositor's first answer would be the
# window asking again.
first_configure=$(grep -nE 'xdg_toplevel@[0-9]+\.configure\(' "$trace" | head -n 1 | cut -d: -f1)
[ -n "$first_configure" ] || e2e_fail "the compositor never configured the window"
later=$(requests set_maximized | awk -v f="$first_configure" '$1 > f' | wc -l)
# The last size the compositor gave the window.
last=$(grep -oE 'xdg_toplevel@[0-9]+\.configure\([0-9]+, [0-9]+' "$trace" | tail -n 1 | grep -oE '[0-9]+, [0-9]+$')
echo "set_maximized: $maximise ($later after the first configure), unset_maximized: $unmaximise, last configure: ${last:-none}"
trail() { grep -E 'maximized\(|xdg_toplevel@[0-9]+\.configure\(|wl_surface@[0-9]+\.commit\(' "$trace" | head -n 20; }
[ "$maximise" -ge 1 ] && [ "$later" -eq 0 ] || e2e_fail "the window asked again to be maximised: $(trail)"
[ "$unmaximise" -eq 0 ] || e2e_fail "the window un-maximised itself: $(trail)"
[ "$last" = "1280, 800" ] || e2e_fail "the compositor last gave the window ${last:-no size}, not the monitor's 1280x800"
echo "PASS"
