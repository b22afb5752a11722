#!/usr/bin/env bash
# The real program in tmux: the calculator from the worksheet shows its "=" result on row 22
# from column 40, and the result stays there through the commands after it that do not write
# over it; the amortization screen clears it. From the amortization screen the result stays too.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
make_work_dir Pat

cursor_at() { e2e_tmux display-message -p -t e2e '#{cursor_x},#{cursor_y}'; }

# Waits until the cursor is at COL,ROW (counted from 0; empty: anywhere) and row 22 holds TEXT
# from column 40 with blanks everywhere else (TEXT empty: a blank row).
expect_row22_at() {
    local cursor=$1 text=$2 want=""
    [ -n "$text" ] && want=$(printf '%39s%s' '' "$text")
    for _ in $(seq 1 200); do
        if { [ -z "$cursor" ] || [ "$(cursor_at)" = "$cursor" ]; } &&
            [ "$(row 22 | sed 's/ *$//')" = "$want" ]; then
            return 0
        fi
        sleep 0.05
    done
    fail "row 22 is not '$want' with the cursor at $cursor"
}

# At the worksheet's command prompt, with the prompt shown.
expect_result() {
    wait_for "$WORKSHEET_PROMPT"
    expect_row22_at 56,22 "$1"
}

# One sum: the first number, the operator key, the second number.
calculate() {
    send / Enter
    wait_for "Enter First Variable"
    send -l "$1"
    send Enter
    wait_for "Enter   +  -   /  *"
    send -l "$2"
    wait_for "Enter Second Variable"
    send -l "$3"
    send Enter
}

start_program "$E2E_WORK"
enter_worksheet

calculate 19.99 '*' 3
expect_result "=    59.97"
# An item's dialog and the file menu left with Q write rows 23 and 25 only.
send 12 Enter
wait_for "FHA Allowable Cost"
send Enter Enter
expect_result "=    59.97"
send f Enter
wait_for "Save File"
send q Enter
expect_result "=    59.97"

calculate 1234.5 - 34.25
expect_result "=  1200.25"
calculate '$1,250.50' + 49.5
expect_result "=  1300.00"
# A division by zero is reported and the last result shown again.
calculate 7 / 0
wait_for "Invalid Entry Try Again"
expect_result "=  1300.00"

# The amortization screen clears the screen; its own calculator leaves the result on row 22.
send a Enter
wait_for "AMORTIZATION"
send /
wait_for "Enter First Variable"
send -l 250
send Enter
wait_for "Enter   +  -   /  *"
send -l '*'
wait_for "Enter Second Variable"
send -l 12
send Enter
expect_row22_at "" "=  3000.00"
wait_gone "Enter Second Variable"
send Q
expect_result ""

leave_from_worksheet "$E2E_WORK"
echo ok
