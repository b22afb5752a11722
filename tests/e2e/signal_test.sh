#!/usr/bin/env bash
# A SIGTERM while a menu is shown ends the program and leaves the terminal in its normal mode.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
E2E_WORK=$(mktemp -d)
printf '0,1,"Pat"\r\n' > "$E2E_WORK/AGENT.INI"
printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$E2E_WORK/PTITLE.DST"

start_program "$E2E_WORK"
wait_for "Press ◄ ENTER ►"
send Enter
wait_for "SALES / PURCHASE  WORKSHEET"
send 2
wait_for "SET UP SYSTEM DATA FILES"
pid=$(program_pid)
[ -n "$pid" ] || fail "program not found"
kill -TERM "$pid"
wait_for_file "$E2E_WORK/status"
status=$(cat "$E2E_WORK/status")
[ "$status" = 143 ] || fail "expected status 143 (SIGTERM), got $status"
expect_terminal_restored "$E2E_WORK"
echo "ok"
