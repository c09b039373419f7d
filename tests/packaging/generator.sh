#!/usr/bin/env bash
# The generator draws every picture that is checked in under assets/, pixel
# for pixel, and the scalable icon draws the same picture as the raster ones.
# Usage: generator.sh DRAWASSETS ASSETS_DIR WORK_DIR
source "$(dirname "$0")/common.sh"
drawassets=$1
assets=$2
work=$3
need compare identify rsvg-convert
rm -rf "$work"
mkdir -p "$work"
"$drawassets" "$work" >"$work/drawassets.log" || fail "drawassets failed: $(cat "$work/drawassets.log")"

drawn=$(cd "$work" && find . -type f ! -name drawassets.log | sort)
kept=$(cd "$assets" && find . -type f ! -path './generator/*' ! -name assets.qrc | sort)
[ "$drawn" = "$kept" ] || fail "the generator and assets/ differ in files: $(diff <(echo "$drawn") <(echo "$kept"))"
while read -r f; do
    case $f in
    *.svg) cmp -s "$work/$f" "$assets/$f" || fail "$f is not what the generator draws" ;;
    *)
        # Pixel for pixel, up to the last step of rounding: the toolkit blends
        # half-transparent edges through different processor instructions on
        # different machines, and one level of one channel may differ.
        differ=$(compare -metric AE -fuzz 0.5% "$work/$f" "$assets/$f" null: 2>&1 || true)
        [ "$differ" = 0 ] || fail "$f is not what the generator draws ($differ pixels differ)"
        ;;
    esac
done <<<"$drawn"

# Every raster icon has the size its name says.
for png in "$assets"/icons/main*.png; do
    side=$(basename "$png" .png)
    side=${side#main}
    [ "$(identify -format '%wx%h' "$png")" = "${side}x${side}" ] || fail "$png is not ${side}x${side}"
done

# The scalable icon rendered at 256 pixels looks like the 256 pixel one:
# edges may differ by antialiasing, the picture may not.
rsvg-convert -w 256 -h 256 "$assets/icons/main.svg" -o "$work/svg256.png"
rmse=$(compare -metric RMSE "$work/svg256.png" "$assets/icons/main256.png" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/' || true)
awk -v e="$rmse" 'BEGIN { exit !(e + 0 < 0.05) }' || fail "the scalable icon does not match main256.png (RMSE $rmse)"
echo "SVG against main256.png: RMSE $rmse"
echo "PASS"
