#!/usr/bin/env bash
# The real program in tmux: amounts typed with a dollar sign and thousands separators on the
# detail screens and the monthly assessments are read as the worksheet's dialogs read them
# ("$182,500" is 182500), and the worksheet shows the sums.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
make_work_dir Pat

# Types each argument and ENTER once the screen holds "Current enter is" again.
detail_entries() {
    while (($#)); do
        wait_for "Current enter is"
        send -l "$1"
        send Enter
        shift
    done
}

start_program "$E2E_WORK"
enter_worksheet

# Item 15: the first mortgage's payoff on each side, the second mortgage's for the seller.
send 15 Enter
detail_entries '182,500' '$2,500.75' '$12,000' ''
wait_for "TAB , right"
expect_at 8 36 "  182500.00       2500.75"
expect_at 9 36 "   12000.00          0.00"
expect_at 15 36 "  194500.00       2500.75"
send Enter
wait_for "$WORKSHEET_PROMPT"
expect_at 12 1 "15►LOAN BALANCE... 194500.00    2500.75"

# Item 32: the monthly association fee.
send 32 Enter
detail_entries '$1,250.50' '' ''
wait_for "TAB , right"
expect_at 11 36 "    1250.50"
send Enter
wait_for "$WORKSHEET_PROMPT"

leave_from_worksheet "$E2E_WORK"
echo ok
