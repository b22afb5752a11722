#!/usr/bin/env bash
# The real program in tmux: the start-up box, the main menu, Q with status 0, and the terminal
# left as it was found.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
E2E_WORK=$(mktemp -d)

start_program "$E2E_WORK"
wait_for "RUN SET UP TO CHANGE DEFAULT SETTINGS"
expect_at 24 23 "RUN SET UP TO CHANGE DEFAULT SETTINGS"
wait_for "CLOSEWRITE   Version 1.45"
expect_at 3 32 "CLOSEWRITE   Version 1.45"
expect_at 2 5 "╔═══"
expect_at 23 5 "╚═══"
expect_at 10 46 "    ** ? **"
expect_at 24 20 "Press ◄ ENTER ►"
# The command line's tools, and with the name not set, the command that sets it.
expect_at 21 7 "   closewrite --help"
expect_at 22 7 '   closewrite settings agentName="Your Name"   sets your name'

send Enter
wait_for "SALES / PURCHASE  WORKSHEET"
expect_at 3 31 "   CLOSEWRITE 1.45  "
expect_at 4 31 " REAL ESTATE PROGRAM "
expect_at 9 20 "◄1►     SALES / PURCHASE  WORKSHEET "
expect_at 11 20 "◄2►     SYSTEM SET UP FILE/DEFAULTS"
expect_at 13 20 "◄Q►     QUIT/EXIT and RETURN TO DOS"
expect_at 20 30 " Your Selection Please "
expect_at 19 1 "░░░░░░░░"
[ "$(tr -d '\r' < "$E2E_WORK/PTITLE.DST")" = "3,2.5,2.5,1.5,25,4,3,2,1.5" ] || fail "PTITLE.DST not created"

send 5
wait_for "Invalid Choice! Select Again."
expect_at 20 30 " Invalid Choice! Select Again. "

send q
wait_for_file "$E2E_WORK/status"
[ "$(cat "$E2E_WORK/status")" = 0 ] || fail "exit status $(cat "$E2E_WORK/status")"
expect_terminal_restored "$E2E_WORK"
echo "ok"
