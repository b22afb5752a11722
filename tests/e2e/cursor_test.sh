#!/usr/bin/env bash
# The real program in tmux under the terminal types of tmux, screen, xterm and the Linux console:
# wherever a line is typed the cursor is shown (tmux's cursor flag), also where the block cursor
# is asked for straight from a hidden one: the title rate editor, set-up options 3 and 4, the FHA
# screen's EDIT entries and a detail screen's EDIT pass.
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

    send q Enter
    wait_for "SALES / PURCHASE  WORKSHEET"
    send q
    wait_for_file "$E2E_WORK/status"
    [ "$(cat "$E2E_WORK/status")" = 0 ] || fail "TERM=$E2E_TERM: exit status $(cat "$E2E_WORK/status")"
    e2e_tmux kill-session -t e2e
    rm -rf "$E2E_WORK"
done
echo ok
