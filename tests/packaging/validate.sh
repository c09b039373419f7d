#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo and the manual page pass their
# validators without a single remark, and agree with each other and with the
# project's version.
# Usage: validate.sh SOURCE_DIR BUILD_DIR
source "$(dirname "$0")/common.sh"
src=$1
build=$2
need desktop-file-validate appstreamcli man dpkg-parsechangelog xmllint
version=$(project_version "$build")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

desktop=$src/packaging/quorveldraw.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
grep -q '^Keywords=.' "$desktop" || fail "the desktop entry has no Keywords"

metainfo=$(ls "$src"/packaging/*.metainfo.xml)
[ "$(wc -l <<<"$metainfo")" -eq 1 ] || fail "expected one metainfo file, got: $metainfo"
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate failed: $out"
! grep -E '^[EW]: ' <<<"$out" || fail "appstreamcli validate reports errors or warnings: $out"
echo "$out"
# The file is named after its component, which launches the desktop entry
# and provides the program the entry runs.
id=$(xmllint --xpath 'string(/component/id)' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file is not named after its id $id"
[ "$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")" = "$(basename "$desktop")" ] ||
    fail "metainfo does not launch $(basename "$desktop")"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$(xmllint --xpath 'string(/component/provides/binary)' "$metainfo")" = "$exec_name" ] ||
    fail "metainfo does not provide the binary $exec_name"
[ "$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")" = "$version" ] ||
    fail "the newest release in the metainfo is not $version"
[ -n "$(xmllint --xpath '/component/content_rating[@type="oars-1.1"]' "$metainfo" 2>/dev/null)" ] ||
    fail "metainfo has no OARS content rating"

# The manual page as configured by the build: no warnings from the
# formatter, and the version in its header.
page=$build/packaging/quorveldraw.6
[ -f "$page" ] || fail "no configured manual page at $page"
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man failed on $page: $out"
[ -z "$out" ] || fail "the manual page has warnings: $out"
grep -q "^\.TH QUORVELDRAW 6 .*\"QuorvelDraw $version\"" "$page" || fail "the manual page is not for version $version"

[ "$(dpkg-parsechangelog -l "$src/packaging/changelog" -S Version)" = "$version" ] ||
    fail "the newest change log entry is not for version $version"
echo "PASS"
