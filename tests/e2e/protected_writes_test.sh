#!/usr/bin/env bash
# The real program in tmux with writes that cannot be done: a file-size limit of 0 (ulimit -f 0)
# and write-protected files (mode 0444, as an ordinary user) fail like a full disk through the
# recovery and leave the old file, with no temporary file behind; a terminal type that cannot
# move the cursor is refused like an unknown one.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/file_steps.sh"
E2E_WORK=$(mktemp -d)
# Open to the ordinary user below.
chmod 755 "$E2E_WORK"

# A file-size limit of 0: not even the file's lock can be written, so the save is refused with
# the reason, the old file stays, no temporary file is left and the program goes on.
C="$E2E_WORK/c"
mkdir "$C"
agent_files "$C"
printf 'OLD' > "$C/old.net"
start_command "$C" "sh -c \"ulimit -f 0; exec '$E2E_BIN'\""
to_worksheet
worksheet_command 1 "Enter Buyers Name" "PAT"
file_dialog s old
wait_for "File Cannot Be Locked: File too large"
send Enter
wait_for "$WORKSHEET_PROMPT"
[ "$(cat "$C/old.net")" = OLD ] || fail "old.net changed"
quit_from_worksheet "$C"
[ "$(ls -A "$C" | sort | tr '\n' ' ')" = "AGENT.INI PTITLE.DST old.net status stty.after stty.before " ] ||
    fail "files left: $(ls -A "$C")"

# As an ordinary user: write-protected files are not replaced, though the folder is writable.
D="$E2E_WORK/d"
mkdir "$D"
agent_files "$D"
printf 'OLD' > "$D/ro.net"
chmod 444 "$D/ro.net" "$D/AGENT.INI" "$D/PTITLE.DST"
as_user="'$E2E_BIN'"
if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$D"
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups '$E2E_BIN'"
fi
before=$(cd "$D" && ls -l --time-style=+ ro.net AGENT.INI PTITLE.DST && cat ro.net AGENT.INI PTITLE.DST)
e2e_restart
start_command "$D" "$as_user"
to_worksheet
file_dialog s ro
overwrite
refused
send q Enter
wait_for "SALES / PURCHASE  WORKSHEET"
send 2
wait_for "SET UP SYSTEM DATA FILES"
send 3
wait_for "for MONOCHROME"
send 1 Enter
wait_for "Invalid Entry Try Again"
wait_for "SET UP SYSTEM DATA FILES"
send 1
wait_for "TITLE INSURANCE"
send Escape
wait_for "Invalid Entry Try Again"
wait_for "SET UP SYSTEM DATA FILES"
send q
wait_for "SALES / PURCHASE  WORKSHEET"
send q
wait_for_file "$D/status"
[ "$(cat "$D/status")" = 0 ] || fail "exit status $(cat "$D/status")"
expect_terminal_restored "$D"
after=$(cd "$D" && ls -l --time-style=+ ro.net AGENT.INI PTITLE.DST && cat ro.net AGENT.INI PTITLE.DST)
[ "$after" = "$before" ] || fail "write-protected files changed: $after"
[ -z "$(ls -A "$D" | grep '^\.')" ] || fail "temporary files left: $(ls -A "$D")"

# A terminal type without cursor addressing is refused like an unknown one.
E="$E2E_WORK/e"
mkdir "$E"
e2e_restart
start_command "$E" "TERM=dumb '$E2E_BIN' 2> err"
wait_for_file "$E/status"
[ "$(cat "$E/status")" = 1 ] || fail "TERM=dumb: status $(cat "$E/status")"
grep -qF 'cannot use the terminal type "dumb"' "$E/err" || fail "TERM=dumb: $(cat "$E/err")"
expect_terminal_restored "$E"
echo ok
