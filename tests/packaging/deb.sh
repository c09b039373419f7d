#!/usr/bin/env bash
# The Debian package built from this build folder: named and versioned after
# the project, depending on the libraries the program links, holding every
# file a desktop needs, with no lintian errors; unpacked into a folder of its
# own the program answers from its bin/ link.
# Usage: deb.sh BUILD_DIR WORK_DIR
source "$(dirname "$0")/common.sh"
build=$1
work=$2
need cpack dpkg-deb dpkg-shlibdeps fakeroot lintian appstreamcli objdump
version=$(project_version "$build")
rm -rf "$work"
mkdir -p "$work"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -20 "$work/cpack.log")"
deb=$(ls "$work"/quorveldraw_*.deb)
[ "$(basename "$deb")" = "quorveldraw_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $deb"
[ "$(dpkg-deb -f "$deb" Package)" = quorveldraw ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6printsupport6 libqt6core6 libcups2 libc6 libwebpmux3 libdeflate0; do
    grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "the package does not recommend qt6-wayland: $recommends"
# The fonts for the scripts of the languages the program speaks, and the
# engines that speak the tools' names.
for recommended in fonts-noto-core fonts-noto-cjk qt6-speech-speechd-plugin speech-dispatcher-espeak-ng; do
    grep -Eq "(^|, )$recommended( |,|$)" <<<"$recommends" || fail "the package does not recommend $recommended: $recommends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for f in ./usr/bin/quorveldraw ./usr/share/applications/quorveldraw.desktop \
    ./usr/share/metainfo/example.quorvelkids.quorveldraw.metainfo.xml \
    ./usr/share/man/man6/quorveldraw.6.gz ./usr/share/doc/quorveldraw/copyright \
    ./usr/share/doc/quorveldraw/changelog.gz ./usr/share/icons/hicolor/scalable/apps/quorveldraw.svg \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quorveldraw.png \
    ./usr/libexec/quorveldraw/libquorveldraw-print.so ./usr/libexec/quorveldraw/libquorveldraw-speech.so \
    ./usr/libexec/quorveldraw/libquorveldraw-sounds.so \
    ./usr/libexec/quorveldraw/libquorveldraw-animation.so; do
    grep -qx "$f" <<<"$contents" || fail "the package lacks $f"
done
! dpkg-deb -c "$deb" | awk '$2 != "root/root"' | grep . || fail "files not owned by root"

# Errors fail the check; what else lintian says is printed for the log.
set +e
out=$(lintian --fail-on error "$deb" 2>&1)
status=$?
set -e
echo "$out"
[ "$status" -eq 0 ] || fail "lintian reports errors"
! grep -q '^E: ' <<<"$out" || fail "lintian reports errors"

root=$work/root
dpkg-deb -x "$deb" "$root"
real=$(readlink -f "$root/usr/bin/quorveldraw")
[ "$real" = "$root/usr/libexec/quorveldraw/quorveldraw" ] || fail "bin/quorveldraw leads to $real"
[ -f "$(dirname "$real")/images/qadback.jpg" ] || fail "no promotion picture beside the program"
# Printing comes in on the first print, from the module beside the program:
# the program itself does not load its libraries at start.
needed=$(objdump -p "$real" | awk '$1 == "NEEDED" { print $2 }')
! grep -Eq 'PrintSupport|libcups' <<<"$needed" || fail "the program loads printing at start: $needed"
grep -q libQt6PrintSupport <<<"$(objdump -p "$(dirname "$real")/libquorveldraw-print.so")" ||
    fail "the printing module does not bring printing with it"
# Speech likewise, a moment after the window is up.
! grep -q TextToSpeech <<<"$needed" || fail "the program loads speech at start: $needed"
grep -q libQt6TextToSpeech <<<"$(objdump -p "$(dirname "$real")/libquorveldraw-speech.so")" ||
    fail "the speech module does not bring speech with it"
# And the tools' sounds, with the sound server's client under them.
! grep -Eq 'Multimedia|libpulse' <<<"$needed" || fail "the program loads its sounds at start: $needed"
grep -q libQt6Multimedia <<<"$(objdump -p "$(dirname "$real")/libquorveldraw-sounds.so")" ||
    fail "the sounds module does not bring the sound library with it"
# So does the making of moving pictures, on the first Save Animation.
! grep -q libwebp <<<"$needed" || fail "the program loads the WebP encoder at start: $needed"
grep -q libwebpmux <<<"$(objdump -p "$(dirname "$real")/libquorveldraw-animation.so")" ||
    fail "the animation module does not bring the WebP encoder with it"
# The metainfo together with the desktop entry and icons it refers to.
out=$(appstreamcli validate-tree --no-net --no-color "$root" 2>&1) || fail "appstreamcli validate-tree failed: $out"
! grep -Eq '^ *[EW]: ' <<<"$out" || fail "appstreamcli validate-tree reports errors or warnings: $out"
answer=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quorveldraw" --version)
[ "$answer" = "QuorvelDraw $version" ] || fail "--version says: $answer"
echo "PASS"
