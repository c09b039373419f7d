#!/usr/bin/env bash
# The window managers of the lighter desktops: openbox (LXDE/LXQt), icewm,
# metacity (GNOME Flashback, MATE-style) and xfwm4 (XFCE), each started
# before the program and just after it (see matrix.sh for what is checked).
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"
source "$(dirname "$0")/matrix.sh"
run_matrix openbox icewm metacity xfwm4
echo "PASS"
