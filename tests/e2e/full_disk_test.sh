#!/usr/bin/env bash
# A full disk never gives a success that is not on disk: on a small tmpfs filled to every level
# around what a write needs, each `set` (by the file's owner, and by a co-worker, whose save is
# written into the file to keep its owner), `new` and PDF report either does its whole work
# (status 0) or fails (status 3) leaving the old file byte for byte, nothing behind and, for the
# write in place, any copy of the old content it keeps named in its message. The screen's print
# to a PDF past the file-size limit fails on the screen and keeps the old PDF. The tmpfs needs
# root, so this is skipped otherwise.
set -euo pipefail
E2E_BIN=$(realpath "$1")
if [ "$(id -u)" != 0 ]; then
    echo "skipped: a tmpfs of its own can only be mounted by root"
    exit 0
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/file_steps.sh"
E2E_WORK=$(mktemp -d)
chmod 755 "$E2E_WORK"

# The screen's print past the file-size limit.
agent_files "$E2E_WORK"
(cd "$E2E_WORK" && "$E2E_BIN" new sale.net buyerName=PAT salePrice=150000 &&
    "$E2E_BIN" report seller sale.net --printer old.pdf) || fail "the first PDF"
old_pdf=$(md5sum < "$E2E_WORK/old.pdf")
start_command "$E2E_WORK" "sh -c \"ulimit -f 4; exec '$E2E_BIN' --printer old.pdf\""
to_worksheet
send p Enter
wait_for "◄S► Seller"
send s Enter
# The run's first report to an existing PDF asks first.
wait_for "File Exists"
send Enter
wait_for "Not Printed: "
wait_for "$WORKSHEET_PROMPT"
[ "$(md5sum < "$E2E_WORK/old.pdf")" = "$old_pdf" ] || fail "the screen's print changed old.pdf"
quit_from_worksheet "$E2E_WORK"
pdfinfo "$E2E_WORK/old.pdf" >/dev/null || fail "old.pdf is no PDF"

disk="$E2E_WORK/disk"
mkdir "$disk"
if ! mount -t tmpfs -o size=64k,mode=2770,gid=23430 tmpfs "$disk" 2>/dev/null; then
    echo "skipped: no tmpfs can be mounted here"
    exit 0
fi
trap 'umount -l "$disk" 2>/dev/null || true; e2e_cleanup' EXIT
office=23430 owner=23431 other=23432
as() {  # UID COMMAND...
    local user=$1
    shift
    setpriv --reuid="$user" --regid="$office" --groups="$office" -- sh -c 'umask 007; exec "$@"' as "$@"
}
if ! as $other test -x "$E2E_BIN"; then
    echo "skipped: the program lies where other users cannot search"
    exit 0
fi
agent_files "$disk"
chown "$owner:$office" "$disk/AGENT.INI" "$disk/PTITLE.DST"
chmod 660 "$disk/AGENT.INI" "$disk/PTITLE.DST"

# Leaves `free` bytes (or a little less) of the tmpfs free: a filler file takes the rest.
fill_to() {
    rm -f "$disk/filler"
    local available
    available=$(df -B1 --output=avail "$disk" | tail -1)
    if ((available > $1)); then
        head -c $((available - $1)) /dev/zero > "$disk/filler" 2>/dev/null || true
    fi
}
# Whatever is in the folder besides the files named.
others() {
    (cd "$disk" && ls -A | grep -vxF -e AGENT.INI -e PTITLE.DST -e filler "$@" || true)
}

statuses=""
for free in 0 1024 3000 4096 5000 8192 9000 12288 13000 16384 20000 24576; do
    # A co-worker's set of the owner's worksheet, written into the file.
    rm -f "$disk/x.net" "$disk/.x.net.bak"
    fill_to 32768
    as $owner "$E2E_BIN" new "$disk/x.net" buyerName=OWNER salePrice=100000 ||
        fail "no worksheet to start from"
    before=$(md5sum < "$disk/x.net")
    fill_to "$free"
    status=0
    as $other "$E2E_BIN" set "$disk/x.net" salePrice=123456 "buyerName=$(printf 'B%.0s' {1..5000})" 2> "$E2E_WORK/err" || status=$?
    statuses+=" $status"
    [ "$(stat -c '%u %g %a' "$disk/x.net")" = "$owner $office 660" ] || fail "free $free: owner $(stat -c '%u %g %a' "$disk/x.net")"
    case $status in
        0) [ "$(sed -n 5p "$disk/x.net" | cut -d, -f4)" = 123456 ] || fail "free $free: status 0 and not written" ;;
        3)
            if [ -e "$disk/.x.net.bak" ]; then
                grep -q "kept in .x.net.bak" "$E2E_WORK/err" || fail "free $free: .x.net.bak left unnamed: $(cat "$E2E_WORK/err")"
                [ "$(md5sum < "$disk/.x.net.bak")" = "$before" ] || fail "free $free: the backup is not the old content"
            else
                [ "$(md5sum < "$disk/x.net")" = "$before" ] || fail "free $free: status 3 and x.net changed: $(cat "$E2E_WORK/err")"
            fi
            ;;
        *) fail "free $free: status $status: $(cat "$E2E_WORK/err")" ;;
    esac
    rm -f "$disk/.x.net.bak"
    [ -z "$(others -e x.net)" ] || fail "free $free: left $(others -e x.net)"
    "$E2E_BIN" summary "$disk/x.net" >/dev/null || fail "free $free: x.net does not read"

    # The owner's own set, renamed over the file.
    fill_to 32768
    as $owner "$E2E_BIN" set "$disk/x.net" salePrice=100000 buyerName=OWNER || fail "free $free: reset"
    before=$(md5sum < "$disk/x.net")
    fill_to "$free"
    status=0
    as $owner "$E2E_BIN" set "$disk/x.net" salePrice=222222 "buyerName=$(printf 'C%.0s' {1..900})" 2> "$E2E_WORK/err" || status=$?
    statuses+=" $status"
    case $status in
        0) [ "$(sed -n 5p "$disk/x.net" | cut -d, -f4)" = 222222 ] || fail "free $free: the owner's status 0 and not written" ;;
        3) [ "$(md5sum < "$disk/x.net")" = "$before" ] || fail "free $free: the owner's status 3 and x.net changed" ;;
        *) fail "free $free: the owner's status $status: $(cat "$E2E_WORK/err")" ;;
    esac
    [ -z "$(others -e x.net)" ] || fail "free $free: the owner's set left $(others -e x.net)"

    # A new worksheet.
    rm -f "$disk/y.net"
    status=0
    as $owner "$E2E_BIN" new "$disk/y.net" buyerName=NEW 2> "$E2E_WORK/err" || status=$?
    statuses+=" $status"
    case $status in
        0) "$E2E_BIN" summary "$disk/y.net" >/dev/null || fail "free $free: new said 0 and y.net does not read" ;;
        3) [ ! -e "$disk/y.net" ] || fail "free $free: new said 3 and left y.net" ;;
        *) fail "free $free: new's status $status: $(cat "$E2E_WORK/err")" ;;
    esac
    rm -f "$disk/y.net"
    [ -z "$(others -e x.net)" ] || fail "free $free: new left $(others -e x.net)"

    # A PDF report over an older one.
    fill_to 65536
    cp "$E2E_WORK/old.pdf" "$disk/o.pdf"
    chown "$owner:$office" "$disk/o.pdf"
    fill_to "$free"
    status=0
    as $owner "$E2E_BIN" report seller "$disk/x.net" --printer "$disk/o.pdf" 2> "$E2E_WORK/err" || status=$?
    statuses+=" $status"
    case $status in
        0) pdfinfo "$disk/o.pdf" >/dev/null 2>&1 || fail "free $free: report said 0 and o.pdf is no PDF" ;;
        3) [ "$(md5sum < "$disk/o.pdf")" = "$old_pdf" ] || fail "free $free: report said 3 and o.pdf changed" ;;
        *) fail "free $free: report's status $status: $(cat "$E2E_WORK/err")" ;;
    esac
    rm -f "$disk/o.pdf"
    [ -z "$(others -e x.net)" ] || fail "free $free: report left $(others -e x.net)"
done
# Both outcomes were met: the levels reach from a full disk to room enough.
case "$statuses" in *0*) ;; *) fail "nothing was ever written:$statuses" ;; esac
case "$statuses" in *3*) ;; *) fail "nothing ever failed:$statuses" ;; esac
echo "statuses:$statuses"
