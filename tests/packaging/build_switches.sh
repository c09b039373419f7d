#!/usr/bin/env bash
# A distribution builds the program alone: with BUILD_TESTING off, neither
# GoogleTest, Google Benchmark nor the SVG module the generator uses are
# looked for, and no test, benchmark or generator target exists. Folders
# given as absolute paths, as Debian's tooling passes them, still give a
# bin/ link that leads to the program.
# Usage: build_switches.sh SOURCE_DIR WORK_DIR
source "$(dirname "$0")/common.sh"
src=$1
work=$2
need cmake
rm -rf "$work"
mkdir -p "$work"

# The link script alone, for every mix of relative and absolute folders.
while read -r prefix bindir program expected; do
    rm -rf "$work/root"
    DESTDIR=$work/root cmake -DCMAKE_INSTALL_PREFIX="$prefix" -DQD_LINK_DIR="$bindir" \
        -DQD_LINK_TARGET="$program" -P "$src/packaging/InstallLink.cmake" >/dev/null
    link=$(find "$work/root" -type l)
    [ "$(wc -l <<<"$link")" -eq 1 ] || fail "$prefix $bindir $program: expected one link, got: $link"
    [ "$(readlink "$link")" = "$expected" ] ||
        fail "$prefix $bindir $program: link is $(readlink "$link"), not $expected"
done <<'CASES'
/usr bin libexec/quorveldraw/quorveldraw ../libexec/quorveldraw/quorveldraw
/usr /usr/bin /usr/lib/x86_64-linux-gnu/quorveldraw/quorveldraw ../lib/x86_64-linux-gnu/quorveldraw/quorveldraw
/usr bin /usr/lib/x86_64-linux-gnu/quorveldraw/quorveldraw ../lib/x86_64-linux-gnu/quorveldraw/quorveldraw
/usr/ /usr/games lib/quorveldraw/quorveldraw ../lib/quorveldraw/quorveldraw
/opt/qd bin /usr/libexec/quorveldraw/quorveldraw ../../../usr/libexec/quorveldraw/quorveldraw
CASES

# The whole project configured as a distribution would.
tree=$work/tree
cmake -S "$src" -B "$tree" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_LIBEXECDIR=/usr/lib/x86_64-linux-gnu \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Svg=ON >"$work/configure.log" 2>&1 ||
    fail "configuring with BUILD_TESTING=OFF failed: $(tail -20 "$work/configure.log")"
targets=$(cmake --build "$tree" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
grep -qx quorveldraw <<<"$targets" || fail "no quorveldraw target with BUILD_TESTING=OFF"
for t in quorvel_tests quorvel_bench drawassets; do
    ! grep -qx "$t" <<<"$targets" || fail "$t is built with BUILD_TESTING=OFF"
done
[ -z "$(ls "$tree"/CTestTestfile.cmake 2>/dev/null)" ] || ! grep -q add_test "$tree/CTestTestfile.cmake" ||
    fail "tests are registered with BUILD_TESTING=OFF"

# Its bin/ link, installed on its own.
DESTDIR=$work/dest cmake --install "$tree" --component bin_link >/dev/null
[ "$(readlink "$work/dest/usr/bin/quorveldraw")" = ../lib/x86_64-linux-gnu/quorveldraw/quorveldraw ] ||
    fail "with an absolute libexec folder the link is $(readlink "$work/dest/usr/bin/quorveldraw")"
echo "PASS"
