#!/usr/bin/env bash
# Installed as a packager installs it: into a DESTDIR under the prefix /usr,
# then started the way its menu entry starts it, from another folder. Every
# file lands where a desktop looks for it, install_manifest.txt lists them all
# for uninstalling, --version answers without a display, and "EXIT" shows the
# promotion screen over the background picture installed beside the program.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/windows.sh"

build=$(cd "$(dirname "$E2E_BIN")" && pwd)
E2E_SHOTS=$(cd "$E2E_SHOTS" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
root=$(mktemp -d /tmp/quorvel-root.XXXXXX)
elsewhere=$(mktemp -d /tmp/quorvel-elsewhere.XXXXXX)
trap 'rm -rf "$root" "$elsewhere"; e2e_cleanup' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >"$E2E_SHOTS/install.log" 2>&1 ||
    e2e_fail "install failed: $(cat "$E2E_SHOTS/install.log")"

share=$root/usr/share
for f in applications/quorveldraw.desktop metainfo/example.quorvelkids.quorveldraw.metainfo.xml \
    man/man6/quorveldraw.6.gz doc/quorveldraw/copyright doc/quorveldraw/changelog.gz \
    icons/hicolor/scalable/apps/quorveldraw.svg; do
    [ -s "$share/$f" ] || e2e_fail "not installed: /usr/share/$f"
done
for side in 16 32 48 64 128 256; do
    icon=$share/icons/hicolor/${side}x${side}/apps/quorveldraw.png
    [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || e2e_fail "no ${side}x${side} icon at $icon"
done
gzip -t "$share/man/man6/quorveldraw.6.gz" || e2e_fail "the manual page is not gzip-compressed"
[ "$(readlink "$root/usr/bin/quorveldraw")" = ../libexec/quorveldraw/quorveldraw ] ||
    e2e_fail "bin/quorveldraw links to $(readlink "$root/usr/bin/quorveldraw")"

# Uninstalling by the manifest removes every installed file and link.
installed=$(cd "$root" && find . -type f -o -type l | sed 's/^\.//' | sort)
listed=$(sed "s#^$root##" "$build/install_manifest.txt" | sort)
[ "$installed" = "$listed" ] || e2e_fail "install_manifest.txt and the installed files differ: $(diff <(echo "$installed") <(echo "$listed"))"

# The menu entry's command, found on the PATH, run from elsewhere.
exec_line=$(sed -n 's/^Exec=//p' "$share/applications/quorveldraw.desktop")
[ "$exec_line" = quorveldraw ] || e2e_fail "unexpected Exec line: $exec_line"
export PATH=$root/usr/bin:$PATH
cd "$elsewhere"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $exec_line --version)
[ "$answer" = "QuorvelDraw $version" ] || e2e_fail "--version says: $answer"

E2E_BIN=$exec_line
e2e_start_display
e2e_start_app
win=$(e2e_wait_window QuorvelDraw)
[ "$(readlink "/proc/$E2E_APP_PID/exe")" = "$root/usr/libexec/quorveldraw/quorveldraw" ] ||
    e2e_fail "the running program is $(readlink "/proc/$E2E_APP_PID/exe")"
e2e_wait_main
e2e_click_exit
e2e_wait_promotion "$(date +%s%N)" >/dev/null
# The starry background picture: many shades of blue, not the plain dark blue
# shown when the picture is missing.
shades_of() { convert "$1" -crop 150x150+20+550 +repage -format %k info:; }
starry() { [ "$(shades_of "$(e2e_shot promotion)")" -gt 20 ]; }
e2e_poll 20 starry || true # checked and reported below
shot=$(e2e_shot promotion)
shades=$(shades_of "$shot")
[ "$shades" -gt 20 ] || e2e_fail "no background picture on the promotion screen ($shades colours)"
[ "$(e2e_pixel "$shot" 20 600)" != 0000C0 ] || e2e_fail "the promotion screen is plain dark blue"
! grep -qi -e qadback -e jpeg "$E2E_SHOTS/app.log" || e2e_fail "the program complained: $(cat "$E2E_SHOTS/app.log")"

e2e_click_ok "$shot"
e2e_exit_status "$E2E_APP_PID"
status=$E2E_STATUS
[ "$status" -eq 0 ] || e2e_fail "exit status $status after OK"
echo "PASS"
