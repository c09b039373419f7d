#!/usr/bin/env bash
# The window managers of the desktops most families run, on X11: GNOME's
# (mutter) and KDE Plasma's (kwin), each started before the program and just
# after it (see matrix.sh for what is checked). Their Wayland sessions have
# tests of their own (test_wayland_*.sh).
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/matrix.sh"
run_matrix mutter kwin
echo "PASS"
