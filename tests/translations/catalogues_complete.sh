#!/usr/bin/env bash
# Every catalogue is complete for the sources as they stand: lupdate, run on
# copies of the catalogues, finds no text left unfinished and none that the
# sources no longer use. A new text without its translations fails here,
# naming the language and the text.
# Usage: catalogues_complete.sh LUPDATE SRC_DIR TRANSLATIONS_DIR
set -euo pipefail
lupdate=$1 src=$2 catalogues=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
files=("$catalogues"/quorveldraw_*.ts)
if [ ${#files[@]} -eq 0 ]; then
    echo "no catalogues in $catalogues"
    exit 1
fi
cp "${files[@]}" "$work/"
if ! "$lupdate" -locations none "$src" -ts "$work"/quorveldraw_*.ts >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    exit 1
fi

failed=0
for ts in "$work"/quorveldraw_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#quorveldraw_}
    # One line per message that is not finished, with its source text.
    left=$(python3 - "$ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type", "")
        # A %n message holds its words in one form per plural the language
        # has; every form must be there, none left empty.
        if message.get("numerus") == "yes":
            forms = [(f.text or "").strip() for f in translation.iter("numerusform")]
            done = bool(forms) and all(forms)
        else:
            done = bool((translation.text or "").strip())
        if kind or not done:
            print(f"  {kind or 'empty'}: {name}: {message.findtext('source')!r}")
PY
)
    if [ -n "$left" ]; then
        echo "$language: not every text is translated:"
        echo "$left"
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "every catalogue is complete: ${#files[@]} languages"
exit $failed
