#!/usr/bin/env bash
# Signals sent to the program at a menu: SIGTERM ends it with its status, every other signal whose
# default action ends a process ends it too, and each leaves the terminal in its normal mode;
# SIGXFSZ is ignored (a write past a file-size limit fails instead).
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
E2E_WORK=$(mktemp -d)
printf '0,1,"Pat"\r\n' > "$E2E_WORK/AGENT.INI"
printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$E2E_WORK/PTITLE.DST"

# Starts the program afresh and goes on to the set-up menu.
at_setup_menu() {
    e2e_restart
    rm -f "$E2E_WORK/status" "$E2E_WORK/stty.after"
    start_program "$E2E_WORK"
    wait_for "Press ◄ ENTER ►"
    send Enter
    wait_for "SALES / PURCHASE  WORKSHEET"
    send 2
    wait_for "SET UP SYSTEM DATA FILES"
    pid=$(program_pid)
    [ -n "$pid" ] || fail "program not found"
}

for signal in TERM PIPE ALRM USR1 USR2 VTALRM PROF IO PWR RTMIN+3 RTMAX; do
    at_setup_menu
    kill -s "$signal" "$pid"
    wait_for_file "$E2E_WORK/status"
    status=$(cat "$E2E_WORK/status")
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" = "$expected" ] || fail "SIG$signal: expected status $expected, got $status"
    expect_terminal_restored "$E2E_WORK"
done

at_setup_menu
kill -s XFSZ "$pid"
send q
wait_for "SALES / PURCHASE  WORKSHEET"
send q
wait_for_file "$E2E_WORK/status"
[ "$(cat "$E2E_WORK/status")" = 0 ] || fail "SIGXFSZ: status $(cat "$E2E_WORK/status")"
expect_terminal_restored "$E2E_WORK"
echo "ok"
