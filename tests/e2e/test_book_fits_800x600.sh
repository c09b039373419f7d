#!/usr/bin/env bash
# The Picture Book fits a 800x600 screen and closes with its own Close button.
E2E_SCREEN=800x600x24
source "$(dirname "$0")/book_fits.sh" "$1" "$2"
