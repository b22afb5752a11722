#!/usr/bin/env bash
# The real program in tmux under the terminal types of tmux, screen, xterm and the Linux console:
# wherever a line is typed the cursor is shown (tmux's cursor flag), also where the block cursor
# is asked for straight from a hidden one: the title rate editor, set-up options 3 and 4, the FHA
# screen's EDIT entries and a detail screen's EDIT pass. Then, under tmux's and xterm's types,
# the cursor stands where the next character goes at every prompt that hid it before: the menus'
# choices, the command line under the New banner, the FHA screen's choice, the print choice, the
# calculator's entries and operator, the amortization worksheet's choices and options 1 to 3, the
# file menu, the file name and the "File Exists" question.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

cursor_flag() { e2e_tmux display-message -p -t e2e '#{cursor_flag}'; }

# Waits (up to 2 s) for the cursor to show, after the screen holds TEXT.
expect_cursor_shown() {
    wait_for "$1"
    for _ in $(seq 1 40); do
        [ "$(cursor_flag)" = 1 ] && return 0
        sleep 0.05
    done
    fail "TERM=$E2E_TERM: the cursor is hidden at: $1"
}

# Presses ENTER, each time waiting until the program has taken it, until the screen holds TEXT.
enter_until() {
    for _ in $(seq 1 40); do
        screen_text | grep -qF -- "$1" && return 0
        send_and_wait_change Enter
    done
    fail "never reached: $1"
}

# Waits (up to 2 s) for the cursor to show at COL,ROW (counted from 0), after the screen holds
# TEXT.
expect_cursor_at() {
    wait_for "$1"
    for _ in $(seq 1 40); do
        [ "$(e2e_tmux display-message -p -t e2e '#{cursor_flag} #{cursor_x},#{cursor_y}')" = "1 $2" ] &&
            return 0
        sleep 0.05
    done
    fail "TERM=$E2E_TERM: the cursor is not shown at $2 at: $1 ($(e2e_tmux display-message -p -t e2e '#{cursor_flag} #{cursor_x},#{cursor_y}'))"
}

for E2E_TERM in tmux-256color screen-256color xterm-256color linux; do
    make_work_dir Pat
    start_program "$E2E_WORK"
    wait_for "Press ◄ ENTER ►"
    send Enter
    wait_for "SALES / PURCHASE  WORKSHEET"

    # The title rate editor: moving between the cells and typing in one.
    send 2
    wait_for "SET UP SYSTEM DATA FILES"
    send 1
    expect_cursor_shown "TITLE INSURANCE"
    send_and_wait_change Right
    expect_cursor_shown "TITLE INSURANCE"
    send_and_wait_change Enter
    expect_cursor_shown "TITLE INSURANCE"
    send -l 4
    send Enter Escape
    wait_for "SET UP SYSTEM DATA FILES"

    # Set-up options 3 and 4.
    send 3
    expect_cursor_shown "for MONOCHROME"
    send -l 0
    send Enter
    wait_for "SET UP SYSTEM DATA FILES"
    send 4
    expect_cursor_shown "LASERJET"
    send -l 1
    send Enter
    wait_for "SET UP SYSTEM DATA FILES"
    send q
    wait_for "SALES / PURCHASE  WORKSHEET"

    # The FHA screen's EDIT entries.
    send 1
    wait_for "$WORKSHEET_PROMPT"
    send -l fha
    send Enter
    wait_for "to EXIT Worksheet"
    send Tab
    wait_for "to EDIT Appraisal and Additional Down Payment"
    send Enter
    expect_cursor_shown "The Current entry  Amount is"
    send_and_wait_change Enter
    expect_cursor_shown "The Current entry  Amount is"
    send Enter
    wait_gone "The Current entry  Amount is"
    send Escape
    wait_for "$WORKSHEET_PROMPT"

    # A detail screen's second (EDIT) pass.
    send -l 26
    send Enter
    enter_until "TAB , right"
    send Tab Enter
    expect_cursor_shown "Current enter is"
    enter_until "TAB , right"
    send Enter
    wait_for "$WORKSHEET_PROMPT"

    to_main_menu
    send q
    wait_for_file "$E2E_WORK/status"
    [ "$(cat "$E2E_WORK/status")" = 0 ] || fail "TERM=$E2E_TERM: exit status $(cat "$E2E_WORK/status")"
    e2e_tmux kill-session -t e2e
    rm -rf "$E2E_WORK"
done

for E2E_TERM in tmux-256color xterm-256color; do
    make_work_dir Pat
    start_program "$E2E_WORK" --printer "'$E2E_WORK/out.prn'"
    wait_for "Press ◄ ENTER ►"
    send Enter
    expect_cursor_at "Your Selection Please" 51,19
    send 2
    expect_cursor_at "SET UP SYSTEM DATA FILES" 51,19
    send q
    expect_cursor_at "Your Selection Please" 51,19
    # From the first moment, under the New banner too, the cursor stands on the command line.
    send 1
    expect_cursor_at "NEW = FILL OUT ALL THE ENTRY BLANKS" 56,22
    expect_cursor_at "$WORKSHEET_PROMPT" 56,22

    # The FHA screen's choice: the cursor on the word ENTER chooses.
    send -l fha
    send Enter
    expect_cursor_at "to EXIT Worksheet" 45,23
    send Tab
    expect_cursor_at "to EDIT Appraisal" 29,23
    send Escape
    expect_cursor_at "$WORKSHEET_PROMPT" 56,22

    # The print choice, answered with a key that prints nothing.
    send p Enter
    expect_cursor_at "◄B► Buyer ◄S► Seller ◄W► FHA Worksheet" 58,22
    send x Enter
    expect_cursor_at "$WORKSHEET_PROMPT" 56,22

    # The calculator: its first entry, the operator box, its second entry.
    send / Enter
    expect_cursor_at "Enter First Variable" 4,21
    send -l 12
    expect_cursor_at "Enter First Variable" 6,21
    send Enter
    expect_cursor_at "Enter   +  -   /  *" 19,21
    send -l '*'
    expect_cursor_at "Enter Second Variable" 24,21
    send -l 4
    send Enter
    expect_cursor_at "$WORKSHEET_PROMPT" 56,22

    # The amortization worksheet's choices and its options 1 to 3.
    send a Enter
    expect_cursor_at "REGULAR LOAN CALCULATIONS" 77,24
    for option in 1 2 3; do
        send "$option"
        expect_cursor_at "REGULAR LOAN CALCULATIONS" "63,$((option + 3))"
        send Enter
        expect_cursor_at "REGULAR LOAN CALCULATIONS" 77,24
    done
    send A
    expect_cursor_at "View Amortization schedule" 76,24
    send Q
    expect_cursor_at "REGULAR LOAN CALCULATIONS" 77,24
    send Q
    expect_cursor_at "$WORKSHEET_PROMPT" 56,22

    # The file menu, the file name and the question before a file is replaced.
    for _ in 1 2; do
        send f Enter
        expect_cursor_at "◄S► Save File" 59,22
        send s Enter
        expect_cursor_at "Enter File Name" 52,22
        send -l twice
        send Enter
    done
    expect_cursor_at "File Exists" 62,22
    send q
    expect_cursor_at "$WORKSHEET_PROMPT" 56,22

    leave_from_worksheet "$E2E_WORK"
    e2e_tmux kill-session -t e2e
    rm -rf "$E2E_WORK"
done
echo ok
