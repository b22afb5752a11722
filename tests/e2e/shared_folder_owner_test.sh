#!/usr/bin/env bash
# A worksheet of one agent, saved by another in the office's shared folder (one group, the
# folder setgid, the files 0660), keeps its owner, group and mode: the command line's set and the
# screen's save write into the file rather than rename a new one over it, and the copy of the old
# content kept meanwhile goes. Two users are needed, so this runs as root (as two user ids
# without accounts of their own) and is skipped otherwise.
set -euo pipefail
E2E_BIN=$(realpath "$1")
if [ "$(id -u)" != 0 ]; then
    echo "skipped: two users are needed, and only root can act as them"
    exit 0
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_programs.sh"
shared_folder
chmod 755 "$E2E_WORK"
office=23410 owner=23411 other=23412
if ! setpriv --reuid=$other --regid=$other --clear-groups -- test -x "$E2E_BIN" -a -x "$E2E_WORK"; then
    echo "skipped: the program or the folder lies where other users cannot search"
    exit 0
fi
chown "root:$office" "$W"
chmod 2770 "$W"
as() {  # UID COMMAND...
    local user=$1
    shift
    setpriv --reuid="$user" --regid="$user" --groups="$office" -- "$@"
}
as $owner sh -c "umask 007; '$E2E_BIN' new x.net buyerName=OWNER salePrice=100000"
[ "$(stat -c '%u %g %a' x.net)" = "$owner $office 660" ] || fail "made as $(stat -c '%u %g %a' x.net)"

# The other agent's set.
as $other "$E2E_BIN" set x.net salePrice=123456
[ "$(stat -c '%u %g %a' x.net)" = "$owner $office 660" ] || fail "after set: $(stat -c '%u %g %a' x.net)"
[ "$(sed -n 5p x.net | cut -d, -f4)" = 123456 ] || fail "set did not write: $(sed -n 5p x.net)"
[ -z "$(ls -A | grep '^\.')" ] || fail "files left: $(ls -A)"
# The owner can still write it.
as $owner "$E2E_BIN" set x.net salePrice=130000 || fail "the owner was refused its own worksheet"

# The other agent's screen: open, change, save.
start_command "$W" "setpriv --reuid=$other --regid=$other --groups=$office -- '$E2E_BIN'"
to_worksheet
file_dialog o x
wait_for "RETRIEVING FILE"
wait_for "$WORKSHEET_PROMPT"
worksheet_command 1 "Enter Buyers Name" "OTHER"
file_dialog s x
overwrite
wait_for "SAVING FILE"
wait_for "$WORKSHEET_PROMPT"
[ "$(stat -c '%u %g %a' x.net)" = "$owner $office 660" ] ||
    fail "after the screen's save: $(stat -c '%u %g %a' x.net)"
[ "$(sed -n 7p x.net | cut -d, -f4)" = '"OTHER"' ] || fail "the save did not write: $(sed -n 7p x.net)"
quit_from_worksheet "$W"
[ -z "$(ls -A | grep '^\.')" ] || fail "files left: $(ls -A)"

# A co-worker's links in the shared folder lead nothing of the owner's anywhere: the default
# print file, a worksheet's name and an -o name planted as links into the owner's own files.
home=$(mktemp -d "$E2E_WORK/home.XXXXXX")
chown "$owner:$owner" "$home"
chmod 700 "$home"
as $owner sh -c "printf 'mine\n' > '$home/.bashrc'"
as $other "$E2E_BIN" new "$W/deal.net" "sellerName=';touch $home/PWNED;'"
as $other ln -s "$home/.bashrc" "$W/LPT1.PRN"
as $other ln -s "$home/.bashrc" "$W/planted.net"
as $other ln -s "$home/.bashrc" "$W/out.json"
status=0
(cd "$W" && as $owner "$E2E_BIN" report seller deal.net 2> "$E2E_WORK/err") || status=$?
[ "$status" = 3 ] || fail "report through a planted LPT1.PRN: status $status"
grep -q "LPT1.PRN" "$E2E_WORK/err" || fail "the refusal does not name LPT1.PRN: $(cat "$E2E_WORK/err")"
status=0
(cd "$W" && as $owner "$E2E_BIN" set planted.net salePrice=1 2> "$E2E_WORK/err") || status=$?
[ "$status" = 3 ] || fail "set through a planted worksheet link: status $status"
grep -q "is a symbolic link of another user (uid $other)" "$E2E_WORK/err" ||
    fail "the refusal does not say why: $(cat "$E2E_WORK/err")"
status=0
(cd "$W" && as $owner "$E2E_BIN" set deal.net salePrice=1 -o planted.net --force 2> "$E2E_WORK/err") || status=$?
[ "$status" = 3 ] || fail "-o through a planted link: status $status"
[ "$(cat "$home/.bashrc")" = mine ] || fail "the owner's .bashrc was written: $(cat "$home/.bashrc")"
[ ! -e "$home/PWNED" ] || fail "the planted command ran"
rm -f "$W/LPT1.PRN" "$W/planted.net" "$W/out.json" "$W/deal.net"
[ -z "$(ls -A "$W" | grep '^\.')" ] || fail "files left: $(ls -A "$W")"
