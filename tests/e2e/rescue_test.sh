#!/usr/bin/env bash
# The real program in tmux ended by a signal or a closed terminal while the worksheet is open:
# a worksheet changed since it was cleared, opened or saved goes to a new rescue file, named on
# standard error once the terminal is back; nothing is written for an unchanged one; a save the
# screen has announced is finished first.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/file_steps.sh"
E2E_WORK=$(mktemp -d)
W=$(realpath "$E2E_WORK")
agent_files "$W"

# Starts the program afresh in the directory, standard error to a file, on to the worksheet.
start_worksheet() {
    e2e_restart
    rm -f "$W/status" "$W/stty.after" "$W/err"
    start_command "$W" "'$E2E_BIN' 2> err"
    to_worksheet
    pid=$(program_pid)
    [ -n "$pid" ] || fail "program not found"
}
ended_with() {  # STATUS
    wait_for_file "$W/status"
    [ "$(cat "$W/status")" = "$1" ] || fail "expected status $1, got $(cat "$W/status")"
    expect_terminal_restored "$W"
}
names() { (cd "$W" && ls -A | grep -v '^\(status\|stty\.before\|stty\.after\|err\)$' | tr '\n' ' '); }
expect_err() {
    [ "$(cat "$W/err")" = "$1" ] || fail "standard error: '$(cat "$W/err")', expected '$1'"
}

# A cleared worksheet typed into, then SIGHUP: rescue.net.
start_worksheet
worksheet_command 1 "Enter Buyers Name" "PAT BUYER"
kill -HUP "$pid"
ended_with 129
expect_err "closewrite: the worksheet had not been saved; it is in $W/rescue.net"
grep -q '"PAT BUYER"' "$W/rescue.net" || fail "rescue.net: $(cat "$W/rescue.net")"
[ "$(names)" = "AGENT.INI PTITLE.DST rescue.net " ] || fail "files: $(names)"
rm "$W/rescue.net"

# Saved as smith.net, changed afterwards, then SIGTERM: a rescue file beside an earlier one.
start_worksheet
worksheet_command 2 "Enter Sellers Name" "SAM SELLER"
file_dialog s smith
wait_for_file "$W/smith.net"
wait_for "$WORKSHEET_PROMPT"
worksheet_command 1 "Enter Buyers Name" "LEE BUYER"
printf 'EARLIER' > "$W/smith-rescue.net"
kill -TERM "$pid"
ended_with 143
expect_err "closewrite: the worksheet had not been saved; it is in $W/smith-rescue-2.net"
grep -q '"LEE BUYER"' "$W/smith-rescue-2.net" && grep -q '"SAM SELLER"' "$W/smith-rescue-2.net" ||
    fail "smith-rescue-2.net: $(cat "$W/smith-rescue-2.net")"
grep -q '"LEE BUYER"' "$W/smith.net" && fail "smith.net holds the unsaved change"
[ "$(cat "$W/smith-rescue.net")" = EARLIER ] || fail "smith-rescue.net was replaced"
rm "$W/smith-rescue.net" "$W/smith-rescue-2.net"

# Opened and not changed, then Ctrl+C: nothing is written.
start_worksheet
file_dialog o smith
wait_for "RETRIEVING FILE"
wait_for "$WORKSHEET_PROMPT"
wait_for "SAM SELLER"
send C-c
ended_with 130
expect_err ""
[ "$(names)" = "AGENT.INI PTITLE.DST smith.net " ] || fail "files: $(names)"

# SIGTERM while the screen says SAVING FILE: the file is saved, and so nothing is rescued.
start_worksheet
worksheet_command 1 "Enter Buyers Name" "MID SAVE"
file_dialog s during
wait_for "SAVING FILE"
kill -TERM "$pid"
ended_with 143
expect_err ""
grep -q '"MID SAVE"' "$W/during.net" || fail "during.net: $(cat "$W/during.net" 2>&1)"
[ "$(names)" = "AGENT.INI PTITLE.DST during.net smith.net " ] || fail "files: $(names)"

# The terminal closes under a changed worksheet: the rescue file, and no process left.
start_worksheet
worksheet_command 1 "Enter Buyers Name" "HUNG UP"
e2e_tmux kill-server
wait_for_file "$W/rescue.net"
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "the program outlived its terminal"
grep -q '"HUNG UP"' "$W/rescue.net" || fail "rescue.net: $(cat "$W/rescue.net")"
expect_err "closewrite: the worksheet had not been saved; it is in $W/rescue.net"
echo ok
