#!/usr/bin/env bash
# The real program in tmux: entries longer than their cells (and a long command) leave the
# worksheet form whole after their command. The screen after each, text and colours, equals the
# stored fixture, and equals the form drawn afresh with the same values: each worksheet is saved
# and opened in a second run of the program.
# E2E_SAVE_FORMS=DIR writes the screens to DIR instead of comparing them with the fixtures.
set -euo pipefail
E2E_BIN=$(realpath "$1")
fixtures="$(cd "$(dirname "$0")" && pwd)/fixtures/form"
source "$(dirname "$0")/lib.sh"
make_work_dir Pat

# The screen with its colours, the date masked, and the title bar's changed mark and file name
# (columns 1 to 28 of row 1), which tell the worksheet's state rather than its form.
screen_colours() {
    e2e_tmux capture-pane -p -e -t e2e |
        sed -e 's/[0-9][0-9]-[0-9][0-9]-[0-9]\{4\}/MM-DD-YYYY/' \
            -e '1s/^\(\(\x1b\[[0-9;]*m\)*\).\{28\}SALES/\1                            SALES/'
}

# Waits until the program waits for a command (cursor in the command cell, prompt shown) and the
# screen has stopped changing.
settle() {
    local before="" now
    for _ in $(seq 1 100); do
        now=$(screen_colours)
        if [ "$now" = "$before" ] &&
            [ "$(e2e_tmux display-message -p -t e2e '#{cursor_x},#{cursor_y}')" = 56,22 ] &&
            grep -qF "$WORKSHEET_PROMPT" <<< "$now"; then
            return 0
        fi
        before=$now
        sleep 0.1
    done
    fail "the worksheet did not settle at its command prompt"
}

# Types each argument followed by ENTER, waiting a moment between them.
answer() {
    while (($#)); do
        send -l "$1"
        send Enter
        sleep 0.1
        shift
    done
}

start_worksheet() {
    start_program "$E2E_WORK"
    wait_for "Press ◄ ENTER ►"
    send Enter
    wait_for "SALES / PURCHASE  WORKSHEET"
    send 1
    settle
}

cases=(buyer seller other_cost rate fee_financed refused_price long_command term)
run_case() {
    case $1 in
        buyer) answer 1 "$(printf 'B%.0s' $(seq 1 40))" ;;
        seller) answer 2 "$(printf 'S%.0s' $(seq 1 35))" ;;
        other_cost) answer 23 ABCDEFGHIJKLMNOPQRSTUVWXYZ12 10 20 ;;
        rate) answer 8 "$(printf '9%.0s' $(seq 1 30))" 30 ;;
        fee_financed) answer 9 maybe ;;
        refused_price) answer 5 "$(printf '9%.0s' $(seq 1 42))" ;;
        long_command) answer "$(printf 'x%.0s' $(seq 1 300))" ;;
        term) answer 8 7 100 && settle && answer 8 7 30 ;;
    esac
}

# First run: each entry in turn, the screen after it kept, the worksheet saved as the case name.
start_worksheet
for c in "${cases[@]}"; do
    run_case "$c"
    settle
    screen_colours > "$E2E_WORK/$c.after"
    answer f s "$c"
    wait_for_file "$E2E_WORK/$c.net"
    settle
done
answer q
wait_for "SALES / PURCHASE  WORKSHEET"
send q
wait_for_file "$E2E_WORK/status"
e2e_tmux kill-session -t e2e
rm -f "$E2E_WORK/status"

# Second run: each saved worksheet opened in turn (every field of the form comes from the file),
# the screen drawn afresh.
start_worksheet
for c in "${cases[@]}"; do
    answer f o
    wait_for "NET SHEET FILE NAMES"
    answer "$c"
    settle
    screen_colours > "$E2E_WORK/$c.fresh"
done
answer q
wait_for "SALES / PURCHASE  WORKSHEET"
send q
wait_for_file "$E2E_WORK/status"
[ "$(cat "$E2E_WORK/status")" = 0 ] || fail "exit status $(cat "$E2E_WORK/status")"

for c in "${cases[@]}"; do
    if [ -n "${E2E_SAVE_FORMS:-}" ]; then
        cp "$E2E_WORK/$c.after" "$E2E_SAVE_FORMS/$c.after"
        cp "$E2E_WORK/$c.fresh" "$E2E_SAVE_FORMS/$c.fresh"
        continue
    fi
    cmp -s "$E2E_WORK/$c.after" "$E2E_WORK/$c.fresh" ||
        fail "$c: the form after the entry differs from the form drawn afresh
$(diff "$E2E_WORK/$c.after" "$E2E_WORK/$c.fresh" | cat -v)"
    cmp -s "$E2E_WORK/$c.after" "$fixtures/$c.screen" ||
        fail "$c: the form differs from fixtures/form/$c.screen
$(diff "$E2E_WORK/$c.after" "$fixtures/$c.screen" | cat -v)"
done
echo ok
