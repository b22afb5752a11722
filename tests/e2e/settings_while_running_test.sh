#!/usr/bin/env bash
# The real program in tmux while `closewrite settings` changes agent.ini beside it: its prints
# sign with the name the file holds then, and each set-up option writes its own setting alone.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
# Started before the agent's name was set.
make_work_dir "    ** ? ** "
cli() { (cd "$E2E_WORK" && env -u TERM CLOSEWRITE_PRINTER= "$E2E_BIN" "$@" < /dev/null); }
agent_ini() { od -An -c "$E2E_WORK/AGENT.INI" | tr -s ' \n' ' '; }
expect_agent_ini() {
    local expected
    expected=$(printf '%s\r\n' "$1" | od -An -c | tr -s ' \n' ' ')
    wait_until "AGENT.INI to hold $1" test "$(agent_ini)" = "$expected"
}

start_program "$E2E_WORK" --printer "'$E2E_WORK/out.prn'"
enter_worksheet
cli settings agentName="Pat Agent" || fail "closewrite settings failed"
expect_agent_ini '0,1,"Pat Agent"'

# A report counts as printed once its form feed has come.
reports() {
    if [ -f "$E2E_WORK/out.prn" ]; then tr -cd '\f' < "$E2E_WORK/out.prn" | wc -c; else echo 0; fi
}
print_seller() {
    local before
    before=$(reports)
    send p Enter
    wait_for "◄S► Seller"
    send s Enter
    wait_for "$WORKSHEET_PROMPT"
    wait_until "the seller's page" test "$(reports)" -gt "$before"
}
# The names under the signature lines, one a report.
signed() { grep -a 'BUYER _ SELLER' "$E2E_WORK/out.prn" | sed 's/^.*SELLER *//; s/ *\r$//'; }

print_seller
[ "$(signed)" = "Pat Agent" ] || fail "the print is signed '$(signed)'"
# A damaged file keeps the name the program has.
printf '0,1' > "$E2E_WORK/AGENT.INI"
print_seller
[ "$(signed | tail -n 1)" = "Pat Agent" ] || fail "the print is signed '$(signed | tail -n 1)'"
printf '0,1,"Pat Agent"\r\n' > "$E2E_WORK/AGENT.INI"

# The set-up's display option writes the display mode alone, the name the command set kept.
to_main_menu
send 2
wait_for "SET UP SYSTEM DATA FILES"
send 3
wait_for "for MONOCHROME"
send 0 Enter
wait_for "SET UP SYSTEM DATA FILES"
expect_agent_ini '0,1,"Pat Agent"'
# And the printer type the command sets meanwhile stays when the display changes, as the
# display mode does when the printer changes.
cli settings printerType=2 || fail "closewrite settings printerType failed"
send 3
wait_for "for MONOCHROME"
send 1 Enter
wait_for "SET UP SYSTEM DATA FILES"
expect_agent_ini '1,2,"Pat Agent"'
cli settings monochrome=0 || fail "closewrite settings monochrome failed"
send 4
wait_for "LASERJET"
send 0 Enter
wait_for "SET UP SYSTEM DATA FILES"
expect_agent_ini '0,0,"Pat Agent"'
[ "$(ls -A "$E2E_WORK" | grep -v '^stty\.before$' | tr '\n' ' ')" = "AGENT.INI PTITLE.DST out.prn " ] ||
    fail "the folder holds $(ls -A "$E2E_WORK")"

send q
wait_for "SALES / PURCHASE  WORKSHEET"
send q
wait_for_file "$E2E_WORK/status"
[ "$(cat "$E2E_WORK/status")" = 0 ] || fail "exit status $(cat "$E2E_WORK/status")"
expect_terminal_restored "$E2E_WORK"
