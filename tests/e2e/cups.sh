# A private CUPS scheduler for the printing tests: its own configuration and
# spool under a temporary folder, reached through its own socket, so it
# neither needs nor disturbs a scheduler the machine may already run. Its
# printer writes PDF files into that folder too (E2E_PDF_DIR), where the PDF
# printer of the system would write into the home folder of the job's owner.
# Source after lib.sh. Sets CUPS_SERVER for everything started afterwards.

# Starts cupsd with a PDF printer as the default; E2E_CUPS_PID is its process id.
e2e_start_cups() {
    local root
    root=$(mktemp -d /tmp/quorvel-cups.XXXXXX)
    E2E_CUPS_ROOT=$root
    mkdir -p "$root/spool/tmp" "$root/cache" "$root/state" "$root/log" "$root/ppd" "$root/ssl" \
        "$root/bin/backend" "$root/pdf"
    # The system's filters and helpers, and one backend of our own that turns
    # each job into a PDF file in $root/pdf. It runs as root (no one else may
    # run it), as the system's PDF printer does, to write into a folder only
    # root may enter.
    local part
    for part in /usr/lib/cups/*; do
        [ "${part##*/}" = backend ] || ln -s "$part" "$root/bin/${part##*/}"
    done
    cat >"$root/bin/backend/quorvel-pdf" <<'BACKEND'
#!/bin/sh
# Without arguments a backend names the devices it offers.
if [ $# -eq 0 ]; then
    echo 'file quorvel-pdf "Unknown" "PDF files for the tests"'
    exit 0
fi
dir=${DEVICE_URI#quorvel-pdf:}
out=$dir/job-$1.pdf
if [ $# -ge 6 ]; then in=$6; else in=-; fi
ps2pdf "$in" "$out.part" && mv "$out.part" "$out"
BACKEND
    chmod 0700 "$root/bin/backend/quorvel-pdf"
    E2E_PDF_DIR=$root/pdf
    cat >"$root/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
    cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin $root/bin
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
CONF
    chmod -R go-w "$root"
    chgrp lp "$root/spool" "$root/spool/tmp" "$root/cache" && chmod 0770 "$root/spool" "$root/spool/tmp" "$root/cache"
    cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" >"$E2E_SHOTS/cupsd.log" 2>&1 &
    E2E_CUPS_PID=$!
    E2E_PIDS+=($E2E_CUPS_PID)
    export CUPS_SERVER=$root/cups.sock
    e2e_poll 30 e2e_cups_running || e2e_fail "the private cupsd did not start: $(cat "$root/log/error_log" 2>/dev/null)"
}

# True once the scheduler answers on its socket.
e2e_cups_running() {
    [ -S "$CUPS_SERVER" ] && lpstat -r 2>/dev/null | grep -q 'is running'
}

# Adds a queue that writes PDF files (into E2E_PDF_DIR) and makes it the default.
e2e_add_pdf_printer() {
    lpadmin -p "$1" -E -v "quorvel-pdf:$E2E_PDF_DIR" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>&1 |
        grep -v -i deprecat || true
    lpadmin -d "$1"
    lpstat -d | grep -q "$1" || e2e_fail "printer $1 is not the default"
}

# Stops our cupsd by its process id and removes its folder.
e2e_stop_cups() {
    if [ -n "${E2E_CUPS_PID:-}" ]; then
        kill "$E2E_CUPS_PID" 2>/dev/null || true
        wait "$E2E_CUPS_PID" 2>/dev/null || true
        E2E_CUPS_PID=
    fi
    [ -n "${E2E_CUPS_ROOT:-}" ] && rm -rf "$E2E_CUPS_ROOT"
    E2E_CUPS_ROOT=
}
