#!/usr/bin/env bash
# The real program in tmux with files that are not regular: pipes, devices and a huge file are
# refused through the recovery without waiting for them and without losing the worksheet, in
# the worksheet, the viewer and at start-up; the command line refuses pipes for the agent's
# files with one line and status 1.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/file_steps.sh"
E2E_WORK=$(mktemp -d)

# Reading: a pipe nobody writes, an endless device, a 3 GB file; in the worksheet and the viewer.
A="$E2E_WORK/a"
mkdir "$A"
agent_files "$A"
mkfifo "$A/fifo.net"
ln -s /dev/zero "$A/zero.net"
truncate -s 3G "$A/huge.net"
start_program "$A"
to_worksheet
worksheet_command 1 "Enter Buyers Name" "KEEP ME"
# The changed worksheet is given up for the file (Q at the question), which is refused: it stays.
for name in fifo zero huge; do
    file_dialog o "$name" q
    refused
    screen_text | grep -qF "KEEP ME" || fail "the worksheet was lost opening $name.net"
done
# Saving over the pipe is refused too, and the pipe stays.
file_dialog s fifo
overwrite
refused
[ -p "$A/fifo.net" ] || fail "fifo.net was replaced"
file_dialog s keep
wait_for_file "$A/keep.net"
send q Enter
wait_for "SALES / PURCHASE  WORKSHEET"
send 2
wait_for "SET UP SYSTEM DATA FILES"
send 2
wait_for "Enter File Name"
send -l fifo
send Enter
wait_for "Invalid Entry Try Again"
wait_for "Press ENTER To Continue"
send Enter
wait_for "SET UP SYSTEM DATA FILES"
send q
wait_for "SALES / PURCHASE  WORKSHEET"
send 1
wait_for "$WORKSHEET_PROMPT"
quit_from_worksheet "$A"
[ "$(ls -A "$A" | sort | tr '\n' ' ')" = "AGENT.INI PTITLE.DST fifo.net huge.net keep.net status stty.after stty.before zero.net " ] ||
    fail "files left: $(ls -A "$A")"

# Start-up with pipes for agent.ini and PTITLE.DST: the defaults, the recovery's message, the
# main menu; the pipes stay.
B="$E2E_WORK/b"
mkdir "$B"
mkfifo "$B/agent.ini" "$B/PTITLE.DST"
e2e_restart
start_program "$B"
wait_for "RUN SET UP TO CHANGE DEFAULT SETTINGS"
wait_for "Press ◄ ENTER ►"
send Enter
wait_for "Invalid Entry Try Again"
wait_for "SALES / PURCHASE  WORKSHEET"
send q
wait_for_file "$B/status"
[ "$(cat "$B/status")" = 0 ] || fail "exit status $(cat "$B/status")"
expect_terminal_restored "$B"
[ -p "$B/agent.ini" ] && [ -p "$B/PTITLE.DST" ] || fail "the pipes were replaced"

# The command line: one line and status 1 for a pipe in place of either agent file.
cp "$A/keep.net" "$B/keep.net"
for pipe in agent.ini PTITLE.DST; do
    set +e
    err=$(cd "$B" && timeout 10 env -u TERM "$E2E_BIN" summary keep.net 2>&1 >/dev/null < /dev/null)
    status=$?
    set -e
    [ "$status" = 1 ] || fail "summary with a pipe for $pipe: status $status"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "summary: more than one line: $err"
    case $err in *"$pipe"*"is not a regular file"*) ;; *) fail "summary: $err" ;; esac
    rm "$B/$pipe"
done

echo ok
