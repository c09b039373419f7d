#!/usr/bin/env bash
# The Picture Book fits a 640x480 screen and closes with its own Close button.
E2E_SCREEN=640x480x24
source "$(dirname "$0")/book_fits.sh" "$1" "$2"
