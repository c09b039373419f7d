#!/usr/bin/env bash
# The program as a native Wayland client of GNOME's compositor (headless,
# one virtual monitor): over ten seconds after it starts, it asks once to be
# maximised and never takes that back, and the compositor's configure gives
# it the whole monitor. The protocol is read from the client's own trace.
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

requests() { grep -cE " -> xdg_toplevel@[0-9]+\.$1\(" "$trace" || true; }
maximise=$(requests set_maximized)
unmaximise=$(requests unset_maximized)
# The last size the compositor gave the window's toplevel.
last=$(grep -oE 'xdg_toplevel@[0-9]+\.configure\([0-9]+, [0-9]+' "$trace" | tail -n 1 | grep -oE '[0-9]+, [0-9]+$')
echo "set_maximized: $maximise, unset_maximized: $unmaximise, last configure: ${last:-none}"
[ "$maximise" -eq 1 ] || e2e_fail "$maximise maximise requests, not one: $(grep -E 'maximized\(' "$trace")"
[ "$unmaximise" -eq 0 ] || e2e_fail "the window un-maximised itself: $(grep -E 'maximized\(' "$trace")"
[ "$last" = "1280, 800" ] || e2e_fail "the compositor last gave the window ${last:-no size}, not the monitor's 1280x800"
echo "PASS"
