#!/usr/bin/env bash
# The real program and its commands where their output goes nowhere or to a printer command:
# --help and --version on a closed or full standard output, "--printer -", a full disk as the
# destination, a printer command that fails, and printer commands that never read or never end,
# which must not hold up the screen nor outlive the program.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
E2E_WORK=$(mktemp -d)
printf '0,1,"Pat Agent"\r\n' > "$E2E_WORK/AGENT.INI"
printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$E2E_WORK/PTITLE.DST"
cp "$(dirname "$0")/../../fuzz/seeds/net_sheet_fuzz/fixture.net" "$E2E_WORK/offer.net"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --help and --version: 0 when written, 3 when standard output is closed or full.
for option in --help --version; do
    "$E2E_BIN" "$option" > /dev/null || fail "$option: status $?"
    got=0; "$E2E_BIN" "$option" >&- 2> "$E2E_WORK/err" || got=$?
    [ "$got" = 3 ] || fail "$option with standard output closed: status $got"
    [ "$(cat "$E2E_WORK/err")" = "closewrite: the standard output cannot be written" ] ||
        fail "$option with standard output closed said '$(cat "$E2E_WORK/err")'"
    got=0; "$E2E_BIN" "$option" > /dev/full 2> /dev/null || got=$?
    [ "$got" = 3 ] || fail "$option with standard output full: status $got"
done

# "--printer -": standard output for a report; refused by the program, whose screen it is.
cd "$E2E_WORK"
env -u TERM "$E2E_BIN" report seller offer.net --printer - < /dev/null > stdout.prn ||
    fail "report to standard output failed"
env -u TERM "$E2E_BIN" report seller offer.net --printer file.prn < /dev/null ||
    fail "report to a file failed"
cmp -s stdout.prn file.prn || fail "the report on standard output differs from the file's"
got=0; env -u TERM "$E2E_BIN" report seller offer.net --printer - < /dev/null >&- 2> /dev/null ||
    got=$?
[ "$got" = 3 ] || fail "report to a closed standard output: status $got"
for how in option environment; do
    got=0
    if [ $how = option ]; then
        TERM=xterm "$E2E_BIN" --printer - > /dev/null 2> err < /dev/null || got=$?
    else
        TERM=xterm CLOSEWRITE_PRINTER=- "$E2E_BIN" > /dev/null 2> err < /dev/null || got=$?
    fi
    [ "$got" = 2 ] || fail "the program with the printer '-' by $how: status $got"
    [ "$(wc -l < err)" = 1 ] && grep -q "standard output" err ||
        fail "the program with the printer '-' by $how said '$(cat err)'"
done
[ ! -e "$E2E_WORK/-" ] || fail "a file named '-' was created"
cd - > /dev/null

# The processes of a process group still running (zombies aside).
running_in_group() {
    local pid
    for pid in $(pgrep -g "$1" 2> /dev/null || true); do
        [ "$(awk '{print $3}' "/proc/$pid/stat" 2> /dev/null)" = Z ] || echo "$pid"
    done
}
expect_groups_ended() {
    local group
    [ -s "$E2E_WORK/groups" ] || fail "$1: the printer command never ran"
    for group in $(cat "$E2E_WORK/groups"); do
        [ -z "$(running_in_group "$group")" ] ||
            fail "$1: the printer command's group $group still runs: $(running_in_group "$group")"
    done
}

# Prints the seller's page from the worksheet; the prompt must be back within LIMIT ms (after
# the screen showed MESSAGE, when given).
print_seller_within() {
    local limit=$1 message=${2:-} start
    send p Enter
    wait_for "◄S► Seller"
    start=$(now_ms)
    send s Enter
    wait_gone "◄S► Seller"
    [ -z "$message" ] || wait_for "$message"
    wait_for "$WORKSHEET_PROMPT"
    (($(now_ms) - start < limit)) || fail "the prompt came back after $(($(now_ms) - start)) ms"
}

open_worksheet() {
    wait_for "Press ◄ ENTER ►"
    send Enter
    wait_for "SALES / PURCHASE  WORKSHEET"
    send 1
    wait_for "$WORKSHEET_PROMPT"
}

quit_program() {
    leave_from_worksheet "$E2E_WORK"
    e2e_tmux kill-server 2> /dev/null || true
    rm -f "$E2E_WORK/status" "$E2E_WORK/stty.before" "$E2E_WORK/stty.after"
}

# A command that never reads and one that never ends: each report holds the screen up for a
# second at most, before the two seconds that say where it went, and nothing of them runs once
# the program has ended.
for command in 'exec sleep 30' 'exec yes' 'sleep 30 & exit 0'; do
    rm -f "$E2E_WORK/groups"
    start_program "$E2E_WORK" --printer "'|echo \$\$ >> groups; $command'"
    open_worksheet
    print_seller_within 4500 "Sent to the command echo"
    print_seller_within 4500 "Sent to the command echo"
    [ "$(wc -l < "$E2E_WORK/groups")" = 2 ] || fail "$command: not run once per report"
    [ -n "$(running_in_group "$(head -n1 "$E2E_WORK/groups")")" ] ||
        fail "$command: ended before the program did"
    quit_program
    expect_groups_ended "$command"
done

# The same for a report on the command line, which waits 10 s for the command to finish: one it
# has to end is a report that failed.
rm -f "$E2E_WORK/groups"
status=0
(cd "$E2E_WORK" && env -u TERM "$E2E_BIN" report seller offer.net \
    --printer '|echo $$ >> groups; exec yes' < /dev/null 2> report.err) || status=$?
[ "$status" = 3 ] || fail "report to '|yes': status $status, not 3"
[ "$(cat "$E2E_WORK/report.err")" = "closewrite: |echo \$\$ >> groups; exec yes: printer command: \
did not finish within 10 s and was ended" ] || fail "report to '|yes': $(cat "$E2E_WORK/report.err")"
rm -f "$E2E_WORK/report.err"
expect_groups_ended "closewrite report to |yes"

# A command that fails: one line on a row of its own, nothing of the print choice left on it.
start_program "$E2E_WORK" --printer "'|false'"
open_worksheet
send p Enter
wait_for "◄S► Seller"
send s Enter
wait_for "Not Printed"
[ "$(row 23 | sed 's/^ *//; s/ *$//')" = "Not Printed: false: exited with status 1" ] ||
    fail "row 23: $(row 23)"
wait_for "$WORKSHEET_PROMPT"
quit_program
# The next program on a server of its own: this one may take a moment to go.
e2e_restart

# A full disk as the destination: one message, and the prompt back after its pause.
start_program "$E2E_WORK" --printer /dev/full
open_worksheet
print_seller_within 5000 "Not Printed: cannot write /dev/full: No space left on device"
quit_program
echo ok
